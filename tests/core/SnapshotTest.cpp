// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot behind "Continue Last Game": every field of the record comes back exactly, a bad
// snapshot is refused whole, the file is replaced in one step, and a process killed while it
// writes leaves the previous snapshot whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "economy/Cash.h"
#include "engine/CommandGate.h"
#include "savegame/FolderLock.h"
#include "savegame/SaveWindows.h"
#include "savegame/SaveFolder.h"
#include "savegame/Snapshot.h"
#include "state/Fields.h"
#include "turn/Turn.h"

namespace canopia::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("canopia-snapshot-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    std::string read(const fs::path& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const fs::path& name, const std::string& bytes) const { std::ofstream(path / name, std::ios::binary) << bytes; }
};

// A value other than `now` that the field takes, tried in order.
std::vector<FieldValue> otherValues(const Field& f, const FieldValue& now) {
    if (std::holds_alternative<FieldList>(now)) {
        if (f.key == "open") return {FieldList{"Dialog9", "form3"}};
        if (f.key == "history") return {FieldList{"first", "second \"quoted\"\r\nline"}};
        return {FieldList(kSavedValues, "v")};
    }
    switch (f.accepts.kind) {
    case Accepts::Kind::Flag: return {!std::get<bool>(now)};
    case Accepts::Kind::Text: return {std::string("dirty \xc3\xa9"), std::string("7")};
    case Accepts::Kind::Words: {
        std::vector<FieldValue> out;
        for (const auto& w : f.accepts.words) out.emplace_back(w);
        return out;
    }
    case Accepts::Kind::Number: {
        if (std::holds_alternative<std::string>(now) && f.accepts.words.empty())   // kept as its text
            return {std::string("18"), std::string("12"), std::string("30")};
        std::vector<FieldValue> out{0.1 + 2, 3.0, 1.0, 2.0};
        if (f.accepts.lo > -1e9) out.emplace_back(f.accepts.lo);
        if (f.accepts.hi < 1e9) out.emplace_back(f.accepts.hi);
        for (const auto& w : f.accepts.words) out.emplace_back(w);
        return out;
    }
    case Accepts::Kind::Nothing: break;
    }
    return {};
}

class SnapshotTest : public GameTest {
protected:
    // A game two days in, a few chart samples, and every field the snapshot restores moved off
    // its present value.
    void playAndDirty() {
        startGame("300", "1.1", 1);
        chooseTimeStep(g, TimeStep::Day);
        for (int i = 0; i < 2; ++i) pressDone(g);   // each turn keeps its chart sample
        played = g.s;
        // Twice: a field whose check reads another (the humidity needs the humidifier on)
        // moves once the other has.
        for (int pass = 0; pass < 2; ++pass)
            for (const Field& f : fields()) {
                // The title options are one group: the last one moved holds the selection.
                if (!f.restore || f.key == "titleOptions.10") continue;
                const FieldValue before = f.read(g.s);
                if (pass == 1 && !(before == f.read(played))) continue;
                for (const FieldValue& v : otherValues(f, before))
                    if (f.restore(g.s, v).empty() && !(f.read(g.s) == before)) break;
            }
    }
    GameState played;
};

TEST_F(SnapshotTest, ReadBackEveryFieldAndChartSampleIsAsItWas) {
    playAndDirty();
    const std::string text = snapshotText(g);
    SnapshotRead r = parseSnapshot(text);
    ASSERT_TRUE(r.snapshot) << r.why;

    Game back;
    applySnapshot(back, std::move(*r.snapshot));
    for (const Field& f : fields()) EXPECT_TRUE(f.read(back.s) == f.read(g.s)) << f.key;
    ASSERT_EQ(back.history.samples().size(), 8u);
    EXPECT_EQ(back.history.samples()[1].dayref, g.history.samples()[1].dayref);
    EXPECT_EQ(back.history.samples()[1].cash, g.history.samples()[1].cash);
    EXPECT_EQ(snapshotText(back, g.rng.draws()), text);
    EXPECT_EQ(back.s.main.budgetText, g.s.main.budgetText);
    EXPECT_EQ(back.s.progress.titleEnabled, g.s.progress.titleEnabled);
}

// Every restorable field must have been moved by playAndDirty, or the round trip above proves
// nothing about it.
TEST_F(SnapshotTest, EveryRestoredFieldCanBeMovedOffItsValue) {
    playAndDirty();
    std::vector<std::string> unmoved;
    for (const Field& f : fields())
        if (f.restore && f.read(g.s) == f.read(played)) unmoved.push_back(f.key);
    // The humidity is set only with the humidifier on, which this game has not (the next test
    // has). The title options are one group: selecting each in turn leaves only the ninth.
    std::vector<std::string> expected{"humidity", "humidityUsable"};
    for (int k = 1; k <= 8; ++k) expected.push_back("titleOptions." + std::to_string(k));
    EXPECT_EQ(unmoved, expected);
}

// The humidity comes before the humidifier in the table, and is taken only with it on.
TEST_F(SnapshotTest, AHumidifierThatIsOnComesBackWithItsHumidity) {
    startGame();
    s.main.menus.humid = false;
    s.main.menus.humidOn = false;
    s.main.menus.humidOff = true;
    ASSERT_EQ(humidifierSetting(s), HumidifierSetting::On);
    ASSERT_EQ(findField("humidity")->restore(s, FieldValue(60.0)), "");
    ASSERT_EQ(findField("humidityUsable")->restore(s, FieldValue(true)), "");
    SnapshotRead r = parseSnapshot(snapshotText(g));
    ASSERT_TRUE(r.snapshot) << r.why;
    EXPECT_EQ(r.snapshot->s.main.humidity, 60);
    EXPECT_TRUE(r.snapshot->s.main.humidityUsable);
    EXPECT_EQ(humidifierSetting(r.snapshot->s), HumidifierSetting::On);
}

// A field whose storage no restorable field carries would be lost on the way back.
TEST_F(SnapshotTest, FieldsThatAreNotRestoredFollowFromOnesThatAre) {
    playAndDirty();
    SnapshotRead r = parseSnapshot(snapshotText(g));
    ASSERT_TRUE(r.snapshot) << r.why;
    for (const Field& f : fields())
        if (!f.restore) {
            EXPECT_TRUE(f.read(r.snapshot->s) == f.read(g.s)) << f.key;
        }
}

TEST_F(SnapshotTest, DamagedForeignAndNewerSnapshotsAreRefusedWithAReason) {
    startGame();
    const Json good = Json::parse(snapshotText(g));
    auto with = [&](auto change) {
        Json j = good;
        change(j);
        return j.dump();
    };
    const std::string text = good.dump();
    std::string notFinite = with([](Json& j) { j["fields"]["cash"] = 12345.5; });
    notFinite.replace(notFinite.find("12345.5"), 7, "1e999");
    struct Case { std::string name, text, because; };
    const std::vector<Case> cases{
        {"empty file", "", "damaged"},
        {"cut short", text.substr(0, text.size() / 2), "damaged"},
        {"another program's JSON", R"({"name":"x"})", "not a Canopia snapshot"},
        {"a list", "[1,2]", "not a Canopia snapshot"},
        {"newer", with([](Json& j) { j["version"] = kSnapshotVersion + 1; }), "newer"},
        {"older", with([](Json& j) { j["version"] = 0; }), "is not one this Canopia reads"},
        {"no version", with([](Json& j) { j.erase("version"); }), "no format version"},
        {"value missing", with([](Json& j) { j["fields"].erase("slots.3.health"); }), "slots.3.health is missing"},
        {"unknown value", with([](Json& j) { j["fields"]["slots.6.health"] = 1; }), "unknown value: slots.6.health"},
        {"unknown part", with([](Json& j) { j["extra"] = 1; }), "unknown part"},
        {"out of range", with([](Json& j) { j["fields"]["slots.1.bar"] = 101; }), "slots.1.bar is refused"},
        {"wrong kind", with([](Json& j) { j["fields"]["level"] = "2"; }), "level is refused"},
        {"flag as number", with([](Json& j) { j["fields"]["gameOver"] = 0; }), "gameOver is refused"},
        {"not finite", notFinite, ""},   // refused as damaged or as out of range
        {"bad window", with([](Json& j) { j["fields"]["open"] = Json::array({"../x"}); }), "open is refused"},
        {"bad word", with([](Json& j) { j["fields"]["slots.1.status"] = "Dancing"; }), "slots.1.status is refused"},
        {"chart row short", with([](Json& j) { j["chart"] = Json::array({Json::array({1, 2})}); }), "chart sample 1"},
        {"chart not finite", with([](Json& j) { j["chart"] = Json::array({Json::array({1, 1, "x"})}); }), "chart sample 1"},
        {"draws", with([](Json& j) { j["draws"] = -1; }), "draws"},
    };
    for (const Case& c : cases) {
        const SnapshotRead r = parseSnapshot(c.text);
        EXPECT_EQ(r.outcome, SnapshotRead::Outcome::Refused) << c.name;
        EXPECT_FALSE(r.snapshot) << c.name;
        EXPECT_NE(r.why.find(c.because), std::string::npos) << c.name << ": " << r.why;
    }
}

// What is refused and why, to the letter, where the JSON itself is odd: keys given twice (the
// last one counts), several unknown keys (the first in key order is named), numbers of every
// kind where a whole number is wanted, nesting where a plain value is wanted.
TEST_F(SnapshotTest, OddJsonIsReadToTheLetter) {
    startGame();
    const std::string text = Json::parse(snapshotText(g)).dump();
    const std::string fieldsAt = "\"fields\":{";
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    auto inFields = [&](const std::string& entries) { return replaced(fieldsAt, fieldsAt + entries); };
    auto atFieldsEnd = [&](const std::string& entries) { return replaced("},\"format\"", entries + "},\"format\""); };
    auto atEnd = [&](const std::string& parts) { return text.substr(0, text.size() - 1) + parts + "}"; };
    auto chart = [&](const std::string& rows) { return replaced("\"chart\":[]", "\"chart\":" + rows); };
    std::string row = "[1,1,160.5,300";
    for (int n = 0; n < 5; ++n) row += ",0,-1,0,0";
    row += "]";
    std::string tooLong = "[";
    for (std::size_t k = 0; k <= 4 * ChartHistory::kMaxSamples; ++k) tooLong += k ? ",[1]" : "[1]";
    tooLong += "]";
    std::string deep = "1";
    for (int k = 0; k < 500; ++k) deep = "[{\"a\":" + deep + "}]";
    std::string firstRestored;
    for (const Field& f : fields())
        if (f.restore && firstRestored.empty()) firstRestored = f.key;
    ASSERT_NE(text.find("\"chart\":[]"), std::string::npos);
    ASSERT_NE(text.find("\"version\":1"), std::string::npos);

    struct Case { std::string name, text, why; };
    const std::vector<Case> cases{
        {"as written", text, ""},
        {"a bad format given first", "{\"format\":5," + text.substr(1), ""},
        {"a bad format given last", atEnd(",\"format\":\"canopia\""), "it is not a Canopia snapshot"},
        {"format in a list", replaced("\"format\":\"canopia-continue\"", "\"format\":[\"canopia-continue\"]"),
         "it is not a Canopia snapshot"},
        {"an empty object", "{}", "it is not a Canopia snapshot"},
        {"a text", "\"canopia-continue\"", "it is not a Canopia snapshot"},
        {"version as -0", replaced("\"version\":1", "\"version\":-0"), "its format 0 is not one this Canopia reads"},
        {"version beyond signed", replaced("\"version\":1", "\"version\":9223372036854775808"),
         "its format 9223372036854775808 is not one this Canopia reads"},
        {"version at the largest", replaced("\"version\":1", "\"version\":9223372036854775807"),
         "it was written by a newer Canopia (format 9223372036854775807, this one reads " + std::to_string(kSnapshotVersion) + ")"},
        {"version as 1.0", replaced("\"version\":1", "\"version\":1.0"), "it has no format version"},
        {"version as an object", replaced("\"version\":1", "\"version\":{\"v\":1}"), "it has no format version"},
        {"version given twice", replaced("\"version\":1", "\"version\":1,\"version\":" + std::to_string(kSnapshotVersion + 1)),
         "it was written by a newer Canopia (format " + std::to_string(kSnapshotVersion + 1) + ", this one reads " +
             std::to_string(kSnapshotVersion) + ")"},
        {"version only", "{\"format\":\"canopia-continue\",\"version\":1}", "it holds no game"},
        {"fields as a list", "{\"fields\":[],\"format\":\"canopia-continue\",\"version\":1}", "it holds no game"},
        {"unknown parts", atEnd(",\"zeta\":1,\"alpha\":" + deep), "it holds an unknown part: alpha"},
        {"fields given again, empty", atEnd(",\"fields\":{}"), "the value of " + firstRestored + " is missing"},
        {"a value given twice, the last good", inFields("\"level\":null,"), ""},
        {"a value given twice, the last bad", atFieldsEnd(",\"level\":null"),
         "the value of level is refused: not a value of this field"},
        {"a value as an object", atFieldsEnd(",\"level\":{\"a\":2}"),
         "the value of level is refused: not a value of this field"},
        {"a list holding a number", atFieldsEnd(",\"open\":[\"Dialog9\",1]"),
         "the value of open is refused: not a value of this field"},
        {"a list holding a list", atFieldsEnd(",\"open\":[[\"Dialog9\"]]"),
         "the value of open is refused: not a value of this field"},
        {"a whole number written with a point", atFieldsEnd(",\"level\":2.0"), ""},
        {"unknown values", inFields("\"zz.unknown\":1,\"aa.unknown\":[[]],\"\":{},"),
         "it holds an unknown value: "},
        {"unknown values, named", inFields("\"zz.unknown\":1,\"aa.unknown\":[[]],"),
         "it holds an unknown value: aa.unknown"},
        {"chart as an object", chart("{}"), "the chart history is not a list"},
        {"chart given again", atEnd(",\"chart\":[" + row + ",[1]]"), "chart sample 2 is damaged"},
        {"chart given first, then right", "{\"chart\":[5]," + text.substr(1), ""},
        {"chart rows", chart("[" + row + "," + row + "]"), ""},
        {"a chart row as an object", chart("[" + row + ",{}]"), "chart sample 2 is damaged"},
        {"a chart row holding a list", chart("[" + row + ",[[1]," + row.substr(3) + "]"), "chart sample 2 is damaged"},
        {"a chart row too long", chart("[" + row.substr(0, row.size() - 1) + ",0]]"), "chart sample 1 is damaged"},
        {"a chart row with a fraction of a turn", chart("[[1.5" + row.substr(2) + "]"), "chart sample 1 is damaged"},
        {"chart too long", chart(tooLong), "the chart history is too long"},
        {"an unknown part beside bad draws", replaced("\"draws\":", "\"draws\":3.0,\"x\":"), "it holds an unknown part: x"},
        {"draws as a fraction", atEnd(",\"draws\":3.0"), "the count of draws is damaged"},
        {"draws beyond signed", atEnd(",\"draws\":18446744073709551615"), "the count of draws is damaged"},
        {"draws as a list", atEnd(",\"draws\":[3]"), "the count of draws is damaged"},
        {"draws at the largest", atEnd(",\"draws\":9223372036854775807"), ""},
        {"more after the object", text + " x", "the file is damaged (not whole JSON)"},
        {"a lone surrogate", inFields("\"zz\":\"\\ud800\","), "the file is damaged (not whole JSON)"},
        {"a byte that is not UTF-8", inFields("\"zz\":\"\xff\","), "the file is damaged (not whole JSON)"},
        {"a number too large", inFields("\"zz\":1e999,"), "the file is damaged (not whole JSON)"},
    };
    for (const Case& c : cases) {
        const SnapshotRead r = parseSnapshot(c.text);
        EXPECT_EQ(r.why, c.why) << c.name;
        EXPECT_EQ(bool(r.snapshot), c.why.empty()) << c.name;
        EXPECT_EQ(r.outcome, c.why.empty() ? SnapshotRead::Outcome::Read : SnapshotRead::Outcome::Refused) << c.name;
    }
}

// The snapshot is written as the JSON library writes the same content: keys in order, numbers
// in their shortest exact form, texts escaped, bytes that are not UTF-8 replaced.
TEST_F(SnapshotTest, TheTextIsTheLibrarysOwnFormOfItsContent) {
    playAndDirty();
    std::vector<ChartSample> samples(3);
    samples[1].price = 0.1;
    samples[1].cash = -1e300;
    samples[2].plants[4].height = 0.1f;
    samples[2].plants[4].bar = 1e30f;
    g.history.restore(std::move(samples));
    for (const Field& f : fields())
        if (f.restore && f.accepts.kind == Accepts::Kind::Text && f.restore(g.s, std::string("bad \xff byte")).empty())
            break;
    const std::string text = snapshotText(g, 5);
    const Json j = Json::parse(text);
    EXPECT_EQ(text, j.dump() + "\n");
    EXPECT_NE(text.find("bad \xef\xbf\xbd byte"), std::string::npos);
    EXPECT_EQ(j["chart"].size(), 3u);
}

// ---- the file ---------------------------------------------------------------------------------

TEST_F(SnapshotTest, AProgramClosedWithoutAGameKeepsTheGameBefore) {
    TempFolder dir;
    SnapshotFile file(dir.path);
    Game idle;
    startProgram(idle);
    startGame();
    g.played = true;
    ASSERT_EQ(file.writeGame(g), "");
    const std::string kept = dir.read(kSnapshotFile);
    EXPECT_EQ(file.writeGame(idle), "");
    EXPECT_EQ(dir.read(kSnapshotFile), kept);
    EXPECT_TRUE(file.offers());
}

TEST_F(SnapshotTest, ALostGameIsWrittenButNotOffered) {
    TempFolder dir;
    SnapshotFile file(dir.path);
    startGame();
    g.played = true;
    ASSERT_EQ(file.writeGame(g), "");
    EXPECT_TRUE(file.offers());
    loseGame(g);
    ASSERT_EQ(file.writeGame(g), "");
    const SnapshotRead r = file.read();
    ASSERT_TRUE(r.snapshot) << r.why;
    EXPECT_TRUE(r.snapshot->lost());
    EXPECT_FALSE(file.offers());
}

TEST_F(SnapshotTest, TheWriteLeavesOnlyTheSnapshotAndTheSavedGameUntouched) {
    TempFolder dir;
    dir.write(kSavedGameFile, "saved game bytes");
    // What a writer killed mid-write leaves goes at the next write; look-alikes of other
    // names stay.
    dir.write(std::string(kSnapshotFile) + ".123456.tmp", "half a snapshot");
    dir.write(std::string(kSnapshotFile) + ".notours.tmp", "kept");
    SnapshotFile file(dir.path);
    startGame();
    g.played = true;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(file.writeGame(g), "");
    std::vector<std::string> names;
    std::size_t journal = 0;   // the history's file, the chart's and the record log
    for (const auto& e : fs::directory_iterator(dir.path)) {
        if (isJournalName(e.path().filename().string())) ++journal;
        else names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{kFolderLockFile, kSnapshotFile, std::string(kSnapshotFile) + ".notours.tmp",
                                               kSavedGameFile}));
    EXPECT_EQ(journal, 3u);
    EXPECT_EQ(dir.read(kSavedGameFile), "saved game bytes");
}

TEST_F(SnapshotTest, AFolderThatCannotBeWrittenIsReportedAndNothingThrows) {
    TempFolder dir;
    startGame();
    g.played = true;
    dir.write("plainfile", "x");
    EXPECT_NE(SnapshotFile(dir.path / "plainfile").writeGame(g), "");          // a file where the folder should be
    EXPECT_NE(SnapshotFile(dir.path / "plainfile" / "deeper").writeGame(g), "");
    if (::geteuid() != 0) {   // root writes anywhere
        fs::create_directories(dir.path / "locked");
        fs::permissions(dir.path / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NE(SnapshotFile(dir.path / "locked").writeGame(g), "");
    }
    EXPECT_EQ(SnapshotFile(dir.path / "none").read().outcome, SnapshotRead::Outcome::Missing);
    // No per-user folder: nothing is written, not even beside the program.
    EXPECT_NE(SnapshotFile(fs::path()).writeGame(g), "");
    EXPECT_FALSE(fs::exists(kSnapshotFile));
    EXPECT_EQ(SnapshotFile(fs::path()).read().outcome, SnapshotRead::Outcome::Refused);
    dir.write(kSnapshotFile, "{\"format\":");
    EXPECT_EQ(SnapshotFile(dir.path).read().outcome, SnapshotRead::Outcome::Refused);
    EXPECT_FALSE(SnapshotFile(dir.path).offers());
}

// Only a game the player played since it began replaces the kept one: the chooser's default
// game, a game just begun, loaded or taken up again leave it as it was, and stay offered.
TEST_F(SnapshotTest, OnlyAGamePlayedSinceItBeganReplacesTheKeptGame) {
    TempFolder dir;
    SnapshotFile file(dir.path);
    startGame("300", "1.1", 1);
    chooseTimeStep(g, TimeStep::Day);
    for (int i = 0; i < 5; ++i) pressDone(g);
    ASSERT_TRUE(g.played);
    ASSERT_EQ(file.writeGame(g), "");
    const std::string kept = dir.read(kSnapshotFile);
    FolderStore store(dir.path);
    openSaveWindow(g);
    ASSERT_TRUE(pressSave(g, store));

    auto chooser = [](Game& other) {
        openSaveLoadChooser(other);
        fireAutoStart(other);
    };
    auto load = [&store](Game& other) {
        chooserLoadGame(other);
        pressLoad(other, store);
        fireResave(other, store);
    };
    auto newGame = [](Game& other) {
        newGameCommand(other);
        settingsOk(other);
    };
    auto turn = [](Game& other) {
        chooseTimeStep(other, TimeStep::SixHours);
        pressDone(other);
    };
    struct Case {
        const char* name;
        std::vector<std::function<void(Game&)>> steps;
        bool replaces;
    };
    // A load over a played game asks first; the player says yes.
    RecordingFrontend yes;
    const Case cases[] = {
        {"the chooser's default game", {chooser}, false},
        {"a load over the default game", {chooser, load}, false},
        {"a load that restores nothing", {chooser, [&](Game& other) {
             dir.write(kSavedGameFile, "not a saved game");
             load(other);
         }}, false},
        {"New Game's OK", {newGame}, false},
        {"a continue", {[&](Game& other) { applySnapshot(other, std::move(*file.read().snapshot)); }}, false},
        {"a look at the objectives", {newGame, [](Game& other) { noteCommand(other, Command::ObjectivesMenu); }}, false},
        {"a played game, then a load", {newGame, turn, chooser, load}, false},
        {"the default game and a turn", {chooser, turn}, true},
        {"a loaded game and a purchase", {chooser, load, [](Game& other) { noteCommand(other, Command::Shop); }}, true},
        {"a new game and a turn", {newGame, turn}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(kSnapshotFile, kept);
        openSaveWindow(g);
        ASSERT_TRUE(pressSave(g, store));
        yes.answers = {true};
        Game other(&yes, 3);
        startProgram(other);
        for (const auto& step : c.steps) step(other);
        ASSERT_EQ(file.writeGame(other), "");
        EXPECT_EQ(dir.read(kSnapshotFile) == kept, !c.replaces);
        EXPECT_TRUE(file.offers());
    }
}

// A kept game that cannot be continued may be all that is left of a grow: the first write over
// it keeps it whole in continue.json.bak; a kept game that can be continued is replaced alone.
TEST_F(SnapshotTest, AKeptGameThatCannotBeContinuedIsCopiedBeforeItIsReplaced) {
    startGame();
    g.played = true;
    const std::string readable = snapshotText(g);
    const std::string cases[] = {"{\"format\":\"canopia-continue\",\"version\":1,\"fie", "{\"some\":\"thing\"}",
                                 "{\"format\":\"canopia-continue\",\"version\":99}", std::string(3, '\0')};
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        TempFolder dir;
        dir.write(kSnapshotFile, damaged);
        SnapshotFile file(dir.path);
        ASSERT_EQ(file.read().outcome, SnapshotRead::Outcome::Refused);
        ASSERT_EQ(file.writeGame(g), "");
        EXPECT_EQ(dir.read(kSnapshotCopy), damaged);
        EXPECT_TRUE(file.offers());
        // The copy is of the player's file, not of the game's own that replaced it.
        chooseTimeStep(g, TimeStep::SixHours);
        pressDone(g);
        ASSERT_EQ(file.writeGame(g), "");
        EXPECT_EQ(dir.read(kSnapshotCopy), damaged);
        EXPECT_EQ(SnapshotFile(dir.path).writeGame(g), "");
        EXPECT_EQ(dir.read(kSnapshotCopy), damaged);
    }
    TempFolder dir;
    dir.write(kSnapshotFile, readable);
    ASSERT_EQ(SnapshotFile(dir.path).writeGame(g), "");
    EXPECT_FALSE(fs::exists(dir.path / kSnapshotCopy));

    // No copy, no write: the damaged file stays as it was.
    TempFolder blocked;
    blocked.write(kSnapshotFile, cases[0]);
    fs::create_directories(blocked.path / kSnapshotCopy / "inside");
    const std::string why = SnapshotFile(blocked.path).writeGame(g);
    EXPECT_NE(why.find("cannot keep a copy"), std::string::npos) << why;
    EXPECT_EQ(blocked.read(kSnapshotFile), cases[0]);
}

// Why a kept game cannot be read is the real reason, not a guess.
TEST_F(SnapshotTest, AKeptGameThatCannotBeLookedAtSaysWhy) {
    TempFolder dir;
    fs::create_symlink(kSnapshotFile, dir.path / kSnapshotFile);   // a loop: stat fails with ELOOP
    SnapshotRead r = SnapshotFile(dir.path).read();
    EXPECT_EQ(r.outcome, SnapshotRead::Outcome::Refused);
    EXPECT_EQ(r.why, std::strerror(ELOOP));
    dir.write("plainfile", "x");
    r = SnapshotFile(dir.path / "plainfile").read();
    EXPECT_EQ(r.outcome, SnapshotRead::Outcome::Refused);
    EXPECT_EQ(r.why, (dir.path / "plainfile").string() + " is not a folder");
    fs::create_directories(dir.path / "folder" / kSnapshotFile);
    EXPECT_EQ(SnapshotFile(dir.path / "folder").read().why, "it is not a file");
}

// A child writes two different games in turn as fast as it can and is killed at a random
// instant; what is on disk is always one of the two, whole.
TEST_F(SnapshotTest, AWriterKilledAtAnyInstantLeavesTheLastSnapshotWhole) {
    TempFolder dir;
    startGame("300", "1.1", 1);
    const std::string first = snapshotText(g);
    chooseTimeStep(g, TimeStep::SixHours);
    for (int i = 0; i < 30; ++i) {
        pressDone(g);
        g.history.record(g.s);
    }
    const std::string second = snapshotText(g);
    ASSERT_NE(first, second);
    SnapshotFile file(dir.path);
    ASSERT_EQ(file.write(first), "");

    std::mt19937 gen(15);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned k = 0;; ++k) (void)file.write(k % 2 ? first : second);
        }
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 20000)(gen)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = dir.read(kSnapshotFile);
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
        EXPECT_TRUE(file.read().snapshot) << "round " << round;
        // The killed writer's temporary file may stay behind; it is never read.
        for (const auto& e : fs::directory_iterator(dir.path))
            if (e.path().filename() != kSnapshotFile) fs::remove(e.path());
    }
}

// Rows written for one snapshot are reused by the next; whatever happened to the history in
// between (a new turn, the last turn recorded again, a thinning, another game), the snapshot
// must read back as the history is now.
TEST(SnapshotChartRows, EveryWriteReadsBackAsTheHistoryIsNow) {
    auto samples = [](int n, double cashFrom) {
        std::vector<ChartSample> v(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            auto& c = v[static_cast<std::size_t>(k)];
            c.ref = k + 1;
            c.dayref = k % 4 + 1;
            c.price = 160 + k * 0.25;
            c.cash = cashFrom - k;
            c.plants[2].status = 3;
            c.plants[2].days = static_cast<std::int16_t>(k / 4);
            c.plants[2].height = static_cast<float>(k) * 0.5f;
            c.plants[2].bar = 90;
        }
        return v;
    };
    Game a, b;
    const auto check = [](const Game& g) {
        SnapshotRead r = parseSnapshot(snapshotText(g));
        ASSERT_TRUE(r.snapshot) << r.why;
        ASSERT_EQ(r.snapshot->samples.size(), g.history.samples().size());
        for (std::size_t k = 0; k < g.history.samples().size(); ++k) {
            EXPECT_EQ(r.snapshot->samples[k].cash, g.history.samples()[k].cash) << k;
            EXPECT_EQ(r.snapshot->samples[k].plants[2].height, g.history.samples()[k].plants[2].height) << k;
        }
    };
    a.history.restore(samples(50, 300));
    check(a);
    a.history.restore(samples(51, 300));            // one more turn
    check(a);
    auto changed = samples(51, 300);
    changed[20].cash = -5;                           // a change in the middle
    a.history.restore(changed);
    check(a);
    a.history.restore(samples(30, 300));            // fewer rows
    check(a);
    b.history.restore(samples(40, 99));             // another game in between
    check(b);
    check(a);
    a.history.restore({});
    check(a);
}

} // namespace
} // namespace canopia::test
