// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: the record's order and quoting, the cipher, the safe file handling and the
// load's reactions, driven through the chooser, save and load windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "Fixture.h"
#include "engine/DataFiles.h"
#include "engine/Windows.h"
#include "progress/FieldWrites.h"
#include "progress/Objectives.h"
#include "savegame/FolderLock.h"
#include "savegame/SaveWindows.h"
#include "state/Fields.h"
#include "state/Text.h"
#include "turn/Turn.h"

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
    // The files in the folder besides the lock the program holds on it.
    size_t entries() const {
        return static_cast<size_t>(std::count_if(fs::directory_iterator(path), fs::directory_iterator(),
                                                 [](const fs::directory_entry& e) { return e.path().filename() != kFolderLockFile; }));
    }
};

// The system's calls, with one of them failing on purpose: the `nth` call of kind `failing`
// fails with `error`. Every call is counted, so a test also sees what a save asked for.
class FaultyCalls : public FileCalls {
public:
    enum Call { Open, Read, Write, Fsync, Close, Rename, Unlink, Calls };

    FaultyCalls() = default;
    FaultyCalls(Call failing, int nth, int error) : failing_(failing), nth_(nth), error_(error) {}

    int open(const char* path, int flags, unsigned mode) override {
        return hit(Open) ? fail() : FileCalls::open(path, flags, mode);
    }
    long read(int fd, void* buffer, std::size_t size) override {
        return hit(Read) ? fail() : FileCalls::read(fd, buffer, size);
    }
    long write(int fd, const void* data, std::size_t size) override {
        // A few bytes at a time, as a pipe or a full disk may take them.
        return hit(Write) ? fail() : FileCalls::write(fd, data, std::min<std::size_t>(size, 97));
    }
    int fsync(int fd) override { return hit(Fsync) ? fail() : FileCalls::fsync(fd); }
    int close(int fd) override {
        // Linux frees the descriptor even when close fails.
        if (hit(Close)) {
            FileCalls::close(fd);
            return fail();
        }
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        return hit(Rename) ? fail() : FileCalls::rename(from, to);
    }
    int unlink(const char* path) override {
        unlinked.emplace_back(fs::path(path).filename().string());
        return hit(Unlink) ? fail() : FileCalls::unlink(path);
    }

    int count(Call c) const { return counts_[c]; }
    std::vector<std::string> unlinked;

private:
    bool hit(Call c) { return ++counts_[c] == nth_ && c == failing_; }
    int fail() const {
        errno = error_;
        return -1;
    }

    Call failing_ = Calls;
    int nth_ = 0;
    int error_ = 0;
    int counts_[Calls] = {};
};

// The last step of a save fails, as when the program is stopped before the rename.
class InterruptedStore : public FolderStore {
public:
    explicit InterruptedStore(const fs::path& folder) : FolderStore(folder, calls_) {}

private:
    FaultyCalls calls_{FaultyCalls::Rename, 1, EINTR};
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
    // The game it started is empty: the chooser offers the load first, not its saving.
    EXPECT_TRUE(chooserOffersLoad(g.s));
    chooserLoadGame(g);
    EXPECT_FALSE(g.s.isOpen(win::SaveLoad));
    ASSERT_TRUE(pressLoad(g, store));
    EXPECT_EQ(g.s.main.budgetText, "1,234.50");
    EXPECT_EQ(g.s.main.level, 2);
    // With a game running it offers the save first.
    openSaveLoadChooser(g);
    EXPECT_FALSE(chooserOffersLoad(g.s));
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

// Every call a save makes is checked. A failure before the rename leaves the old game as it
// was and no temporary file; each says the save failed, with the system's reason.
TEST_F(SavedGameTest, AFailingCallAnywhereInASaveIsReportedAndKeepsTheOldGame) {
    stockTheGame();
    ASSERT_TRUE(save(store));
    const std::string old = folder.fileBytes();
    ASSERT_TRUE(writeField(g, "budget", "5").empty());
    const std::string newer = savedFileBytes(recordValues(g.s), kDefaultCipherKey);

    using C = FaultyCalls;
    // In order: open the temporary file, write it, sync it, close it, rename it over the
    // game, open the folder, sync the folder, close the folder.
    struct Case { const char* step; C::Call call; int nth; int error; const char* left; bool saved; };
    const Case cases[] = {
        {"open the temporary file", C::Open, 1, EACCES, "old", false},
        {"write (disk full)", C::Write, 1, ENOSPC, "old", false},
        {"write, part way", C::Write, 3, EIO, "old", false},
        {"sync the file", C::Fsync, 1, EIO, "old", false},
        {"close the file", C::Close, 1, EIO, "old", false},
        {"rename", C::Rename, 1, EISDIR, "old", false},
        {"open the folder", C::Open, 2, EACCES, "new", false},
        {"sync the folder", C::Fsync, 2, EIO, "new", false},
        // Closing the folder after its sync writes nothing: a failure there loses nothing.
        {"close the folder", C::Close, 2, EIO, "new", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        folder.writeFile(old);
        FaultyCalls calls(c.call, c.nth, c.error);
        FolderStore faulty(folder.path, calls);
        openSaveWindow(g);
        EXPECT_EQ(pressSave(g, faulty), c.saved);
        if (c.saved) {
            EXPECT_EQ(g.s.saveLoad.saveStatus, "Game Saved Successfully");
        } else {
            EXPECT_EQ(g.s.saveLoad.saveStatus.rfind("The game could not be saved: ", 0), 0u);
            EXPECT_NE(g.s.saveLoad.saveStatus.find(std::strerror(c.error)), std::string::npos) << g.s.saveLoad.saveStatus;
            EXPECT_TRUE(g.s.saveLoad.saveEnabled);
        }
        EXPECT_EQ(folder.fileBytes(), std::string(c.left) == "old" ? old : newer);
        EXPECT_EQ(folder.entries(), 1u);
    }

    // A save that fails nowhere syncs the file before the rename and the folder after it, and
    // gets the whole file out however the system splits the writes.
    folder.writeFile(old);
    FaultyCalls counting;
    FolderStore counted(folder.path, counting);
    openSaveWindow(g);
    ASSERT_TRUE(pressSave(g, counted));
    EXPECT_EQ(counting.count(C::Fsync), 2);
    EXPECT_EQ(counting.count(C::Rename), 1);
    EXPECT_GT(counting.count(C::Write), 1);
    EXPECT_EQ(folder.fileBytes(), newer);
}

TEST_F(SavedGameTest, AFailingReadLoadsNothing) {
    stockTheGame();
    ASSERT_TRUE(save(store));
    const std::string saved = folder.fileBytes();
    startGame("250", "2", 2);
    FaultyCalls calls(FaultyCalls::Read, 1, EIO);
    FolderStore faulty(folder.path, calls);
    EXPECT_FALSE(load(faulty));
    EXPECT_EQ(g.s.saveLoad.loadStatus.rfind("The saved game could not be read: ", 0), 0u);
    EXPECT_FALSE(g.s.saveLoad.resaveArmed);
    EXPECT_EQ(g.s.main.budgetText, "250.00");
    EXPECT_EQ(folder.fileBytes(), saved);
}

// The temporary files of saves that never finished (the program stopped between writing and
// renaming) are removed by the next save; no other file of the folder is touched.
TEST_F(SavedGameTest, TheNextSaveRemovesWhatInterruptedSavesLeft) {
    startGame();
    struct Name { const char* name; bool removed; };
    const Name names[] = {
        {"tavo.txt.1234567890.tmp", true},
        {"tavo.txt.0.tmp", true},
        {"tavo.txt.bak", false},
        {"tavo.txt.tmp", false},
        {"tavo.txt.12a.tmp", false},
        {"tavo.txt.123.tmp.keep", false},
        {"other.txt.123.tmp", false},
        {"notes.tmp", false},
        {"Tavo.txt.123.tmp", false},
    };
    for (const Name& n : names) std::ofstream(folder.path / n.name) << "x";
    fs::create_directory(folder.path / "tavo.txt.99.tmp");   // not a file of ours
    FaultyCalls counting;
    FolderStore counted(folder.path, counting);
    ASSERT_TRUE(save(counted));
    for (const Name& n : names) EXPECT_EQ(fs::exists(folder.path / n.name), !n.removed) << n.name;
    EXPECT_TRUE(fs::is_directory(folder.path / "tavo.txt.99.tmp"));
    std::sort(counting.unlinked.begin(), counting.unlinked.end());
    EXPECT_EQ(counting.unlinked, (std::vector<std::string>{"tavo.txt.0.tmp", "tavo.txt.1234567890.tmp"}));
    // The save itself leaves none behind, even when it fails.
    InterruptedStore interrupted(folder.path);
    openSaveWindow(g);
    EXPECT_FALSE(pressSave(g, interrupted));
    for (const auto& entry : fs::directory_iterator(folder.path))
        EXPECT_FALSE(FolderStore::isTemporaryName(entry.path().filename().string()) && entry.is_regular_file())
            << entry.path();
}

// The folder of the saved game comes from the environment; with none named there is nowhere to
// keep a game, and both the save and the load say so instead of using the working folder.
TEST(GameFolder, ComesFromTheEnvironmentOrIsRefused) {
    struct Saved {
        std::optional<std::string> home, data;
        Saved() {
            if (const char* h = std::getenv("HOME")) home = h;
            if (const char* d = std::getenv("XDG_DATA_HOME")) data = d;
        }
        ~Saved() {
            restore("HOME", home);
            restore("XDG_DATA_HOME", data);
        }
        static void restore(const char* name, const std::optional<std::string>& v) {
            if (v) setenv(name, v->c_str(), 1);
            else unsetenv(name);
        }
    } saved;
    struct Case { const char* home; const char* data; const char* folder; };
    const Case cases[] = {
        {"/home/grower", nullptr, "/home/grower/.local/share/Canopia/canopia"},
        {"/home/grower", "/data", "/data/Canopia/canopia"},
        {nullptr, "/data", "/data/Canopia/canopia"},
        {"/home/grower", "relative", "/home/grower/.local/share/Canopia/canopia"},
        {"/home/grower", "", "/home/grower/.local/share/Canopia/canopia"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {"relative", nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        Saved::restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        Saved::restore("XDG_DATA_HOME", c.data ? std::optional<std::string>(c.data) : std::nullopt);
        EXPECT_EQ(defaultGameFolder().string(), c.folder) << (c.home ? c.home : "(unset)") << " "
                                                          << (c.data ? c.data : "(unset)");
    }

    Game g(nullptr, 1);
    startProgram(g);
    openSaveLoadChooser(g);
    fireAutoStart(g);
    FolderStore nowhere{fs::path()};
    chooserSaveGame(g);
    EXPECT_FALSE(pressSave(g, nowhere));
    EXPECT_EQ(g.s.saveLoad.saveStatus, std::string("The game could not be saved: ") + kNoGameFolder);
    openLoadWindow(g);
    EXPECT_FALSE(pressLoad(g, nowhere));
    EXPECT_EQ(g.s.saveLoad.loadStatus, std::string("The saved game could not be read: ") + kNoGameFolder);
    EXPECT_FALSE(g.s.saveLoad.resaveArmed);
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

    // What the load makes of each: nothing (the file stays as it was, no re-save), part of the
    // game (the re-save keeps the file as it was in tavo.txt.bak first), or all of it.
    enum class Loads { Nothing, Part, Whole };
    struct Case { const char* name; std::string plain; Loads loads; bool cashBack; };
    const Case cases[] = {
        {"empty", "", Loads::Nothing, false},
        {"truncated", good.substr(0, good.size() / 3), Loads::Part, true},
        {"binary", binary, Loads::Nothing, false},
        {"open quote", "\"1,234.50\",\"18\",\"2\",\"250w HPS\r\n\"1\",\"400\"", Loads::Part, true},
        {"one line", good.substr(0, good.find('\r')), Loads::Part, true},
        {"enormous", good + std::string(3u << 20, 'x'), Loads::Whole, true},
        {"wrong kinds", wrongKinds, Loads::Part, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame("200", "2", 2);
        fs::remove(folder.path / kSavedGameCopy);
        const std::string bytes = cipher(c.plain, kDefaultCipherKey) + "\r\n";
        folder.writeFile(bytes);
        EXPECT_EQ(load(store), c.loads != Loads::Nothing);
        EXPECT_EQ(g.s.main.budgetText, c.cashBack ? "1,234.50" : "200.00");
        EXPECT_FALSE(g.s.saveLoad.resaveArmed);
        switch (c.loads) {
        case Loads::Nothing:
            EXPECT_EQ(g.s.saveLoad.loadStatus, kNothingToLoad);
            EXPECT_EQ(folder.fileBytes(), bytes);
            EXPECT_FALSE(fs::exists(folder.path / kSavedGameCopy));
            break;
        case Loads::Part:
            EXPECT_EQ(g.s.saveLoad.loadStatus, "Game Loaded Successfully");
            EXPECT_EQ(folder.fileBytes(kSavedGameCopy), bytes);
            EXPECT_EQ(folder.fileBytes(), savedFileBytes(recordValues(g.s), kDefaultCipherKey));
            break;
        case Loads::Whole:
            EXPECT_EQ(g.s.saveLoad.loadStatus, "Game Loaded Successfully");
            EXPECT_FALSE(fs::exists(folder.path / kSavedGameCopy));
            EXPECT_EQ(folder.fileBytes(), savedFileBytes(recordValues(g.s), kDefaultCipherKey));
            break;
        }
    }
    // The kinds that were wrong were skipped and the rest restored.
    EXPECT_EQ(g.s.seeds[0].quantity, 0);
    EXPECT_EQ(g.s.seeds[3].quantity, 2);
    EXPECT_EQ(g.s.main.time, 18);
    EXPECT_EQ(g.s.seeds[0].strain, "../../etc/passwd");
    EXPECT_EQ(strainPicturePath(g.s.seeds[0].strain), std::nullopt);
    EXPECT_EQ(folder.entries(), 2u);   // tavo.txt and tavo.txt.bak; no temporary left
}

// A file that holds no game this program saved with this key restores nothing: it says so,
// leaves the running game and the file as they are, and arms no re-save that would put the
// running game over the player's only saved game.
TEST_F(SavedGameTest, AFileThatHoldsNoGameLoadsNothingAndIsLeftAlone) {
    stockTheGame();
    ASSERT_TRUE(save(store));
    const std::string saved = folder.fileBytes();
    std::string prose;
    for (int i = 0; i < 40; ++i) prose += "Grow notes, day " + std::to_string(i) + ": watered. All fine. ";

    struct Case { const char* name; std::string bytes; std::string key; };
    const Case cases[] = {
        {"another cipher key", saved, "a longer key text"},
        {"another key of a length that turns quotes into commas", saved, "ab"},
        {"a text file", prose, std::string(kDefaultCipherKey)},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(300, '\x7f'), std::string(kDefaultCipherKey)},
        {"only texts where the record has them", cipher("\"Afghan\",\"x\",\"y\"\r\n", kDefaultCipherKey), std::string(kDefaultCipherKey)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame("250", "2", 2);
        folder.writeFile(c.bytes);
        const std::vector<std::string> before = recordValues(g.s);
        EXPECT_FALSE(load(store, c.key));
        EXPECT_EQ(g.s.saveLoad.loadStatus, kNothingToLoad);
        EXPECT_NE(g.s.saveLoad.loadStatus.find("could not be read"), std::string::npos);
        EXPECT_TRUE(g.s.saveLoad.loadEnabled);
        EXPECT_FALSE(g.s.saveLoad.resaveArmed);
        EXPECT_EQ(recordValues(g.s), before);
        EXPECT_TRUE(ui.boxes().empty());
        EXPECT_EQ(folder.fileBytes(), c.bytes);
        EXPECT_EQ(folder.entries(), 1u);
    }
}

// A load over turns played since the player last saved asks first; "No" changes nothing, the
// saved game included.
TEST_F(SavedGameTest, ALoadOverTurnsPlayedSinceTheLastSaveAsksFirst) {
    struct Case {
        const char* name;
        bool turn, saveAgain;
        std::deque<bool> answers;
        bool asks, loads;
    };
    const Case cases[] = {
        {"nothing played since the save", false, false, {}, false, true},
        {"a turn since the save, answered no", true, false, {false}, true, false},
        {"a turn since the save, no answer given", true, false, {}, true, false},
        {"a turn since the save, answered yes", true, false, {true}, true, true},
        {"a turn, then saved again", true, true, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        ASSERT_TRUE(save(store));
        if (c.turn) {
            chooseTimeStep(g, TimeStep::SixHours);
            pressDone(g);
        }
        if (c.saveAgain) {
            ASSERT_TRUE(save(store));
        }
        const std::string file = folder.fileBytes();
        const int ref = s.main.ref;
        ui.clear();
        ui.answers = c.answers;
        EXPECT_EQ(load(store), c.loads);
        EXPECT_EQ(ui.texts("ask"), c.asks ? std::vector<std::string>{kLoadOverTurns} : std::vector<std::string>{});
        if (c.loads) continue;
        EXPECT_EQ(s.main.ref, ref);
        EXPECT_EQ(folder.fileBytes(), file);
        EXPECT_TRUE(s.saveLoad.loadEnabled);
        // Asked again, the player may still load.
        ui.answers = {true};
        EXPECT_TRUE(load(store));
        EXPECT_EQ(s.main.ref, 0);
    }
    // A loaded game is as saved: a turn played on it is what the next load asks about.
    chooseTimeStep(g, TimeStep::SixHours);
    pressDone(g);
    ui.clear();
    EXPECT_FALSE(load(store));
    EXPECT_EQ(ui.texts("ask").size(), 1u);
}

// A re-save that must keep a copy first and cannot does not replace the file either.
TEST_F(SavedGameTest, AReSaveThatCannotKeepTheCopyLeavesTheFile) {
    stockTheGame();
    const std::string good = plainRecord(recordValues(g.s));
    const std::string bytes = cipher(good.substr(0, good.size() / 2), kDefaultCipherKey) + "\r\n";
    for (auto failing : {FaultyCalls::Open, FaultyCalls::Read, FaultyCalls::Write, FaultyCalls::Rename}) {
        SCOPED_TRACE(failing);
        folder.writeFile(bytes);
        // The load reads with the system's calls; only the re-save's calls fail.
        startGame();
        openSaveLoadChooser(g);
        fireAutoStart(g);
        chooserLoadGame(g);
        ASSERT_TRUE(pressLoad(g, store));
        // The first open is the saved game's for the copy, then the temporary file's.
        FaultyCalls calls(failing, failing == FaultyCalls::Open ? 2 : 1, EIO);
        FolderStore faulty(folder.path, calls);
        EXPECT_FALSE(fireResave(g, faulty));
        EXPECT_EQ(s.saveLoad.loadStatus.rfind(fill(kResaveFailed, {""}), 0), 0u) << s.saveLoad.loadStatus;
        EXPECT_EQ(folder.fileBytes(), bytes);
        EXPECT_FALSE(fs::exists(folder.path / kSavedGameCopy));
        EXPECT_EQ(folder.entries(), 1u);
    }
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
