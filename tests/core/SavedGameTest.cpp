// The saved game: the record's order and quoting, the cipher, the safe file handling and the
// load's reactions, driven through the chooser, save and load windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "Fixture.h"
#include "engine/DataFiles.h"
#include "engine/Windows.h"
#include "progress/FieldWrites.h"
#include "progress/Objectives.h"
#include "savegame/SaveWindows.h"
#include "state/Fields.h"

namespace canopia::test {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("canopia-save-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string fileBytes(const char* name = kSavedGameFile) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeFile(const std::string& bytes) const {
        std::ofstream(path / kSavedGameFile, std::ios::binary) << bytes;
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(path), {})); }
};

// The last step of a save fails, as when the program is stopped before the rename.
class InterruptedStore : public FolderStore {
public:
    using FolderStore::FolderStore;

protected:
    bool replace(const fs::path&, const fs::path&, std::string& why) override {
        why = "interrupted";
        return false;
    }
};

class SavedGameTest : public GameTest {
protected:
    // A game with something in every part the record carries.
    void stockTheGame() {
        startGame("300", "2", 2);
        const std::pair<const char*, const char*> writes[] = {
            {"budget", "1234.5"}, {"time", "18"}, {"dayref", "3"}, {"ref", "41"}, {"p1", "172.25"},
            {"lights.1", "250w HPS"}, {"lights.3", "600w HPS"},
            {"seedStock.1.strain", "Master Kush"}, {"seedStock.1.quantity", "7"},
            {"seedStock.4.strain", "Kaya"}, {"seedStock.4.quantity", "2"},
            {"compost.1.type", "Multipurpose compost"}, {"compost.1.litres", "37.5"},
            {"compost.2.type", "Bio compost"}, {"compost.2.litres", "50"},
            {"pots.1", "9"}, {"pots.4", "2"}, {"vermiculiteOwned", "true"},
            {"stashRows.1.hstrain", "Afghan"}, {"stashRows.1.oz", "2.5"}, {"stashRows.1.value", "400"},
            {"stashRows.6.hstrain", "Bought Stash"}, {"stashRows.6.oz", "1"}, {"stashRows.6.value", "160"},
            {"humidifier", "On"}, {"fan", "Slow"}, {"heater", "Low"},
            {"humidityUsable", "true"}, {"humidity", "55"}, {"temperature", "9"},
            {"tasks.Check1", "true"}, {"tasks.Check4", "true"},
            {"strainsGrown.afghan", "true"}, {"strainsGrown.kaya", "true"},
            {"title", "Average Grower"},
            {"harvesting.weight.2", "3.5"},
        };
        for (auto [key, value] : writes) ASSERT_EQ(writeField(g, key, value), "") << key;
        ui.clear();
    }

    bool save(SaveStore& into, std::string_view key = kDefaultCipherKey) {
        openSaveLoadChooser(g);
        fireAutoStart(g);
        chooserSaveGame(g);
        return pressSave(g, into, key);
    }
    bool load(SaveStore& from, std::string_view key = kDefaultCipherKey) {
        openSaveLoadChooser(g);
        fireAutoStart(g);
        chooserLoadGame(g);
        bool loaded = pressLoad(g, from, key);
        fireResave(g, from, key);
        return loaded;
    }

    TempFolder folder;
    FolderStore store{folder.path};
};

// A saved game keeps no plants: after a load the harvesting window's plant options and yields
// are the slots' own, whatever the file remembered of them.
std::vector<std::string> withTheSlotsAsTheyAre(std::vector<std::string> saved, const GameState& s) {
    const std::vector<std::string> now = recordValues(s);
    for (const Field& f : fields())
        if (f.saved && (f.key.rfind("harvesting.plants.", 0) == 0 || f.key.rfind("harvesting.weight.", 0) == 0))
            saved[static_cast<size_t>(f.savedAt - 1)] = now[static_cast<size_t>(f.savedAt - 1)];
    return saved;
}

TEST(Cipher, IsItsOwnInverseOverEveryByteAndUsesOnlyTheKeyLength) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string once = cipher(all, kDefaultCipherKey);
    EXPECT_EQ(cipher(once, kDefaultCipherKey), all);
    EXPECT_EQ(cipher("\"A\"\r\n", kDefaultCipherKey), std::string("\x2e\x4d\x2e\x01\x06"));
    EXPECT_EQ(cipher("abc", "lanternfig48"), cipher("abc", "twelve chars"));
    EXPECT_EQ(cipher("abc", ""), "abc");
    EXPECT_EQ(cipher("abc", std::string(256 + 12, 'k')), cipher("abc", kDefaultCipherKey));
}

// The exact file of a known game: the order, the kinds and the quoting of every value.
TEST_F(SavedGameTest, TheFileOfAKnownGameIsExactlyTheRecord) {
    stockTheGame();
    ASSERT_TRUE(save(store));
    const std::string plain =
        R"("1,234.50","18","2","250w HPS","","600w HPS","","","False","True","False","False","False","False","False","False","False","False","False","False","False","False","True","1","0","0","1","","0","0","False","False","False","False","False","False","True","False","False","False","Master Kush","","","Kaya","","","","","","","7","0","0","2","0","0","0","0","0","0","True","False","False","True","False","False","False","False","False","False","Multipurpose compost","Bio compost","","","","True","False","False","True","True","Plenty Left","Full","N/A","N/A","N/A","True","True","False","False","False","False","False","False","True","False","9","0","0","2","True","False","0","37.5","50","0","0","0","Multipurpose compost","Bio compost","","","","False","False","False","False","False","","","","","","","3.5","","","","","Afghan","","","","","Bought Stash","2.5","0","0","0","0")"
        "\r\n"
        R"("1","400","0","0","0","0","160","False","False","False","False","False","False","172.25","True","True","False","True","True","True","False","True","True","True","False","True","True","False","9","55","True","False","True","False","False","3","41")"
        "\r\n";
    EXPECT_EQ(plainRecord(g.s.saveLoad.saveCopy), plain);
    EXPECT_EQ(folder.fileBytes(), cipher(plain, "lanternfig48") + "\r\n");
    EXPECT_EQ(g.s.saveLoad.saveStatus, "Game Saved Successfully");
    EXPECT_EQ(folder.entries(), 1u);   // no temporary file left beside it
}

TEST_F(SavedGameTest, SaveThenLoadRestoresTheRecordButNotThePlants) {
    stockTheGame();
    ASSERT_TRUE(writeField(g, "slots.1.strain", "Haze").empty());
    ASSERT_TRUE(save(store));
    const std::vector<std::string> saved = recordValues(g.s);

    startGame("200", "2", 3);
    ASSERT_TRUE(load(store));
    EXPECT_EQ(g.s.saveLoad.loadStatus, "Game Loaded Successfully");
    EXPECT_EQ(recordValues(g.s), withTheSlotsAsTheyAre(saved, g.s));
    // The file's harvesting window showed a yield of a plant the load does not bring back.
    EXPECT_EQ(g.s.harvest.weight, (std::array<std::string, kSlots>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(g.s.harvest.plantEnabled, (std::array<bool, kSlots>{}));
    EXPECT_EQ(g.s.main.budgetText, "1,234.50");
    EXPECT_EQ(g.s.main.budget, 1234.5);
    EXPECT_EQ(g.s.seeds[3].strain, "Kaya");
    EXPECT_EQ(g.s.pots.bags[0].litres, 37.5);
    EXPECT_EQ(g.s.harvest.stash[5].value, 160);
    EXPECT_EQ(g.s.market.p1, 172.25);
    EXPECT_EQ(fanSetting(g.s), FanSetting::Slow);
    EXPECT_EQ(g.s.main.humidity, 55);
    EXPECT_EQ(g.s.main.ref, 41);
    EXPECT_EQ(currentRank(g.s), 7);
    EXPECT_TRUE(g.s.progress.strainsGrown[19]);
    // The plants, the level and the titles' enabled flags are the running game's.
    EXPECT_EQ(g.s.slot(1).strain, "");
    EXPECT_EQ(g.s.main.level, 3);
    EXPECT_FALSE(g.s.progress.titleEnabled[6]);
    // The file was deciphered in memory only and is enciphered again with the restored game.
    EXPECT_EQ(folder.fileBytes(), savedFileBytes(withTheSlotsAsTheyAre(saved, g.s), kDefaultCipherKey));
}

// An installation whose setting names another key keeps its games under that key, the
// re-save after a load included.
TEST_F(SavedGameTest, AnotherCipherKeyFromTheSettingIsUsedThroughout) {
    const std::string key = "short";
    stockTheGame();
    ASSERT_TRUE(save(store, key));
    const std::vector<std::string> saved = recordValues(g.s);
    EXPECT_EQ(folder.fileBytes(), savedFileBytes(saved, key));
    EXPECT_NE(folder.fileBytes(), savedFileBytes(saved, kDefaultCipherKey));

    startGame("200", "2", 3);
    ASSERT_TRUE(load(store, key));
    EXPECT_EQ(g.s.saveLoad.loadStatus, "Game Loaded Successfully");
    EXPECT_EQ(recordValues(g.s), withTheSlotsAsTheyAre(saved, g.s));
    EXPECT_EQ(folder.fileBytes(), savedFileBytes(withTheSlotsAsTheyAre(saved, g.s), key));
}

TEST_F(SavedGameTest, LoadingRunsTheSavedTitlesReactionOnce) {
    stockTheGame();
    ASSERT_TRUE(save(store));
    startGame();
    ASSERT_TRUE(load(store));
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You have been promoted to Average Grower."});
    EXPECT_EQ(g.s.feed.history.back(), "You have been promoted to Average Grower.");

    // A game saved at "Clueless" loads without a word.
    startGame();
    ASSERT_TRUE(save(store));
    startGame();
    ASSERT_TRUE(load(store));
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SavedGameTest, TheChooserStartsADefaultGameBeforeALoad) {
    stockTheGame();
    ASSERT_TRUE(save(store));
    GameState fresh;
    g.s = fresh;
    startProgram(g);
    ASSERT_EQ(g.s.main.level, 0);
    openSaveLoadChooser(g);
    fireAutoStart(g);
    EXPECT_EQ(g.s.main.level, 2);
    EXPECT_EQ(g.s.main.budgetText, "200.00");
    chooserLoadGame(g);
    EXPECT_FALSE(g.s.isOpen(win::SaveLoad));
    ASSERT_TRUE(pressLoad(g, store));
    EXPECT_EQ(g.s.main.budgetText, "1,234.50");
    EXPECT_EQ(g.s.main.level, 2);
}

TEST_F(SavedGameTest, TheSaveWritesTheCopyTakenWhenItsWindowOpened) {
    startGame("300", "2", 2);
    openSaveWindow(g);
    ASSERT_TRUE(writeField(g, "budget", "999").empty());
    ASSERT_TRUE(pressSave(g, store));
    EXPECT_FALSE(pressSave(g, store));   // "Save" is disabled until the window opens again
    startGame();
    ASSERT_TRUE(load(store));
    EXPECT_EQ(g.s.main.budgetText, "300.00");
}

TEST_F(SavedGameTest, ALoadWithNoSavedGameSaysSoAndChangesNothing) {
    stockTheGame();
    openLoadWindow(g);
    const GameState before = g.s;
    EXPECT_FALSE(pressLoad(g, store));
    EXPECT_EQ(g.s.saveLoad.loadStatus, "There is no saved game to load.");
    EXPECT_EQ(recordValues(g.s), recordValues(before));
    EXPECT_FALSE(g.s.saveLoad.resaveArmed);
    EXPECT_FALSE(fs::exists(folder.path / kSavedGameFile));
}

TEST_F(SavedGameTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldGame) {
    stockTheGame();
    {
        std::ofstream(folder.path / "not-a-folder") << "x";
        FolderStore blocked(folder.path / "not-a-folder" / "games");
        openSaveWindow(g);
        EXPECT_FALSE(pressSave(g, blocked));
        EXPECT_NE(g.s.saveLoad.saveStatus, "Game Saved Successfully");
        EXPECT_TRUE(g.s.saveLoad.saveEnabled);
    }
    ASSERT_TRUE(save(store));
    const std::string old = folder.fileBytes();
    ASSERT_TRUE(writeField(g, "budget", "5").empty());
    InterruptedStore interrupted(folder.path);
    openSaveWindow(g);
    EXPECT_FALSE(pressSave(g, interrupted));
    EXPECT_NE(g.s.saveLoad.saveStatus, "Game Saved Successfully");
    EXPECT_EQ(folder.fileBytes(), old);
    EXPECT_EQ(folder.entries(), 2u);   // tavo.txt and the file made above; no temporary left
    startGame();
    ASSERT_TRUE(load(store));
    EXPECT_EQ(g.s.main.budgetText, "1,234.50");
}

// Whatever the file holds, the load restores what it can read and never fails.
TEST_F(SavedGameTest, DamagedFilesLoadWhatTheyCan) {
    stockTheGame();
    const std::string good = plainRecord(recordValues(g.s));
    std::string binary;
    std::mt19937 gen(5);
    for (int i = 0; i < 5000; ++i) binary += static_cast<char>(gen() & 0xFF);
    std::string wrongKinds = good;
    auto swap = [&](const std::string& from, const std::string& to) {
        auto at = wrongKinds.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        wrongKinds.replace(at, from.size(), to);
    };
    swap("\"1,234.50\"", "\"lots\"");                     // cash that is not a number
    swap("\"7\"", "\"-7\"");                              // a negative seed count
    swap("\"True\",\"1\"", "\"Yes\",\"1\"");              // a flag that is not one
    swap("\"Master Kush\"", "\"../../etc/passwd\"");      // a path as a strain name

    struct Case { const char* name; std::string plain; bool cashBack; };
    const Case cases[] = {
        {"empty", "", false},
        {"truncated", good.substr(0, good.size() / 3), true},
        {"binary", binary, false},
        {"open quote", "\"1,234.50\",\"18\",\"2\",\"250w HPS\r\n\"1\",\"400\"", true},
        {"one line", good.substr(0, good.find('\r')), true},
        {"enormous", good + std::string(3u << 20, 'x'), true},
        {"wrong kinds", wrongKinds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame("200", "2", 2);
        folder.writeFile(cipher(c.plain, kDefaultCipherKey) + "\r\n");
        ASSERT_TRUE(load(store));
        EXPECT_EQ(g.s.saveLoad.loadStatus, "Game Loaded Successfully");
        EXPECT_EQ(g.s.main.budgetText, c.cashBack ? "1,234.50" : "200.00");
    }
    // The kinds that were wrong were skipped and the rest restored.
    EXPECT_EQ(g.s.seeds[0].quantity, 0);
    EXPECT_EQ(g.s.seeds[3].quantity, 2);
    EXPECT_EQ(g.s.main.time, 18);
    EXPECT_EQ(g.s.seeds[0].strain, "../../etc/passwd");
    EXPECT_EQ(strainPicturePath(g.s.seeds[0].strain), std::nullopt);
    EXPECT_EQ(folder.entries(), 1u);
}

TEST(SavedRecord, ParsesQuotedBareAndMissingValues) {
    auto v = parseRecord("\"a,b\" , bare ,\"\",\"x\"junk,\"y\"\r\n\"z\"\r\n");
    EXPECT_EQ(v[0], "a,b");
    EXPECT_EQ(v[1], "bare");
    EXPECT_EQ(v[2], "");
    EXPECT_EQ(v[3], "x");
    EXPECT_EQ(v[4], "y");
    EXPECT_EQ(v[5], std::nullopt);
    EXPECT_EQ(v[kSavedFirstLine], "z");
    EXPECT_EQ(v[kSavedFirstLine + 1], std::nullopt);
}

TEST(SavedRecord, AQuoteOrLineBreakInAValueNeverShiftsTheOthers) {
    std::vector<std::string> values(kSavedValues, "v");
    values[40] = "Big \"Bud\"\r\nx";
    auto back = parseRecord(plainRecord(values));
    EXPECT_EQ(back[40], "Big 'Bud'  x");
    EXPECT_EQ(back[41], "v");
    EXPECT_EQ(back[kSavedValues - 1], "v");
}

TEST(SavedRecord, PositionTwentyEightIsWrittenEmptyAndNeverRead) {
    GameState s;
    EXPECT_EQ(recordValues(s)[kSavedAlwaysEmpty - 1], "");
    int places = 0;
    for (const Field& f : fields()) places += (f.savedAt ? 1 : 0) + (f.savedAgainAt ? 1 : 0);
    EXPECT_EQ(places, kSavedValues - 1);
}

} // namespace
} // namespace canopia::test
