// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game of a long grow: the history keeps its newest entries with a note at the top,
// keeping the game after a turn writes only what the turn added, a continue gives back exactly
// the game that was kept, whatever a crash left after the lines the record names, and a game
// kept before the journal (format 1) still continues.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "engine/Feed.h"
#include "savegame/Journal.h"
#include "savegame/Snapshot.h"
#include "turn/Turn.h"

namespace canopia::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Folder {
    fs::path path;
    Folder() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("canopia-journal-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::vector<fs::path> journalFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(path))
            if (isJournalName(e.path().filename().string())) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // The record log files among them.
    std::vector<fs::path> recordLogs() const {
        std::vector<fs::path> out;
        for (const fs::path& p : journalFiles())
            if (p.filename().string().find(".records.") != std::string::npos) out.push_back(p);
        return out;
    }
    // continue.json as JSON.
    Json record() const {
        std::ifstream in(path / kSnapshotFile);
        return Json::parse(in);
    }
    std::uintmax_t bytes() const {
        std::uintmax_t n = 0;
        for (const auto& e : fs::directory_iterator(path)) n += e.file_size();
        return n;
    }
};

// The one journal file of a kind ("history" or "chart") in a folder of a short game.
fs::path journalFile(const Folder& d, const char* kind) {
    for (const fs::path& p : d.journalFiles())
        if (p.filename().string().find(std::string(".") + kind + ".") != std::string::npos) return p;
    return {};
}

std::string entry(std::size_t i) { return "Message " + std::to_string(i) + " with \"quotes\"\nand a second line"; }

// A snapshot read back as the text of the game it holds, as snapshotText writes a running game.
std::string gameText(Snapshot&& kept) {
    Game back;
    const long draws = kept.draws;
    applySnapshot(back, std::move(kept));
    return snapshotText(back, draws - back.rng.draws());
}

ChartSample sampleAt(std::int32_t ref) {
    ChartSample c;
    c.ref = ref;
    c.dayref = ref % 4 + 1;
    c.price = 160 + ref * 0.01;
    c.cash = 300 - ref * 0.5;
    c.plants[1].status = 3;
    c.plants[1].days = static_cast<std::int16_t>(ref % 1000);
    c.plants[1].height = static_cast<float>(ref % 97) * 0.25f;
    c.plants[1].bar = 77;
    return c;
}

TEST(HistoryList, KeepsItsNewestEntriesWithANoteAtTheTop) {
    HistoryList h;
    const std::size_t total = HistoryList::kMaxEntries + 2500;
    for (std::size_t i = 0; i < total; ++i) {
        h.push_back(entry(i));
        ASSERT_LE(h.size(), HistoryList::kMaxEntries);
    }
    EXPECT_EQ(h.front(), HistoryList::kDroppedNote);
    EXPECT_EQ(h.back(), entry(total - 1));
    // After the note, the newest entries in order, none missing.
    for (std::size_t k = 1; k < h.size(); ++k) ASSERT_EQ(h[k], entry(total - h.size() + k)) << k;
    // A list given whole keeps within the bound the same way.
    std::vector<std::string> many(HistoryList::kMaxEntries + 10);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = entry(i);
    h = many;
    ASSERT_EQ(h.size(), HistoryList::kMaxEntries);
    EXPECT_EQ(h.front(), HistoryList::kDroppedNote);
    EXPECT_EQ(h[1], entry(11));
    EXPECT_EQ(h.back(), many.back());
    h.clear();
    EXPECT_TRUE(h.empty());
}

class JournalTest : public GameTest {
protected:
    // Reads the kept game back and compares it with the running one.
    void expectKeptAsRunning(const SnapshotFile& file, const char* when) {
        SCOPED_TRACE(when);
        SnapshotRead r = file.read();
        ASSERT_TRUE(r.snapshot) << r.why;
        EXPECT_EQ(r.snapshot->s.feed.history, g.s.feed.history);
        const auto& want = g.history.samples();
        const auto& have = r.snapshot->samples;
        ASSERT_EQ(have.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            ASSERT_EQ(have[k].ref, want[k].ref) << k;
            ASSERT_EQ(have[k].cash, want[k].cash) << k;
            ASSERT_EQ(have[k].plants[1].height, want[k].plants[1].height) << k;
        }
        EXPECT_EQ(gameText(std::move(*r.snapshot)), snapshotText(g));
    }
};

// A long game in fast motion: many entries and samples between keeps, past the history's bound,
// the chart's thinning and the writing of new chart files. Every keep writes little, and what
// is read back is always the game as it was kept.
TEST_F(JournalTest, ALongGameIsKeptInSmallWritesAndReadsBackExactly) {
    Folder dir;
    SnapshotFile file(dir.path);
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    std::size_t next = 0;
    std::int32_t ref = 0;
    const int keeps = 420;
    for (int k = 0; k < keeps; ++k) {
        for (int i = 0; i < 100; ++i) feed::postUnmarked(g.s.feed, entry(next++));
        for (int i = 0; i < 50; ++i) g.history.add(sampleAt(++ref));
        if (k == 200) g.history.add(sampleAt(ref));   // the last turn recorded again
        const std::uintmax_t before = dir.bytes();
        ASSERT_EQ(file.keep(g), "") << k;
        // The record and what the turn added, never the whole history or chart again.
        const std::uintmax_t record = fs::file_size(dir.path / kSnapshotFile);
        EXPECT_LT(record, 64u << 10);
        if (k > 0 && dir.bytes() > before) {
            EXPECT_LT(dir.bytes() - before, 64u << 10) << k;
        }
        if (k % 60 == 59 || k == keeps - 1) expectKeptAsRunning(file, "during the game");
    }
    ASSERT_EQ(g.s.feed.history.front(), HistoryList::kDroppedNote);
    ASSERT_EQ(g.history.samples().front().ref, 1);   // thinned, the first turn kept
    // Old files go once no record names them: a few history files and one or two chart files.
    EXPECT_LE(dir.journalFiles().size(), 8u);

    // A clear, then a continue in another program, which goes on with a journal of its own.
    g.s.feed.history.clear();
    feed::post(g.s.feed, "after the clear");
    ASSERT_EQ(file.keep(g), "");
    expectKeptAsRunning(file, "after a clear");
    for (int i = 0; i < 40; ++i) feed::postUnmarked(g.s.feed, entry(next++));
    ASSERT_EQ(file.keep(g), "");
    const std::string id = dir.record()["journal"];
    SnapshotFile other(dir.path);
    SnapshotRead r = other.read();
    ASSERT_TRUE(r.snapshot) << r.why;
    const long earlier = r.snapshot->draws - g.rng.draws();
    other.takeUp(g, std::move(*r.snapshot));
    // A turn of the continued game appends to the journal it was read from.
    g.played = true;
    feed::postUnmarked(g.s.feed, "after the continue");
    g.history.add(sampleAt(++ref));
    ASSERT_EQ(other.keep(g, earlier), "");
    EXPECT_EQ(dir.record()["journal"], id);
    expectKeptAsRunning(other, "continued");
    // The history's file, the chart's, maybe the chart's next one being written, and the record
    // log the continued game began.
    EXPECT_LE(dir.journalFiles().size(), 4u);
}

// What a crash or a failed write leaves after the lines the record names is never read; what
// the record names and cannot be found or read is refused with the reason.
TEST_F(JournalTest, TornTailsAreIgnoredAndMissingOrDamagedJournalsRefused) {
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    for (int i = 0; i < 30; ++i) {
        pressDone(g);
        g.history.record(g.s);
    }
    struct Case {
        const char* name;
        void (*harm)(const Folder&);
        const char* refusal;   // nullptr: read as kept
        bool gone;             // the files the running game appends to are gone: its next keep writes them anew
    };
    const Case cases[] = {
        {"a torn history line", [](const Folder& d) { std::ofstream(journalFile(d, "history"), std::ios::app) << "\"half a li"; }, nullptr, false},
        {"a torn chart row", [](const Folder& d) { std::ofstream(journalFile(d, "chart"), std::ios::app) << "[1,2,"; }, nullptr, false},
        {"whole lines of a turn never named", [](const Folder& d) {
             std::ofstream(journalFile(d, "history"), std::ios::app) << "\"later\"\n";
             std::ofstream(journalFile(d, "chart"), std::ios::app) << "[99,1,1,1,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0]\n";
         }, nullptr, false},
        {"history file gone", [](const Folder& d) { fs::remove(journalFile(d, "history")); }, "the history's file continue.", true},
        {"chart file gone", [](const Folder& d) { fs::remove(journalFile(d, "chart")); }, "the chart's file continue.", true},
        {"history cut short", [](const Folder& d) { fs::resize_file(journalFile(d, "history"), 10); }, "the history's file continue.", true},
        {"chart cut short", [](const Folder& d) { fs::resize_file(journalFile(d, "chart"), 10); }, "the chart's file continue.", true},
        {"history line damaged", [](const Folder& d) {
             std::fstream f(journalFile(d, "history"), std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f << "x";
         }, "the history's file continue.", false},
        {"chart row damaged", [](const Folder& d) {
             std::fstream f(journalFile(d, "chart"), std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(1);
             f << "\"";
         }, "chart sample 1 is damaged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        SnapshotFile kept(dir.path);
        ASSERT_EQ(kept.keep(g), "");
        c.harm(dir);
        const SnapshotRead r = SnapshotFile(dir.path).read();
        if (!c.refusal) {
            ASSERT_TRUE(r.snapshot) << r.why;
            EXPECT_EQ(r.snapshot->s.feed.history, g.s.feed.history);
            EXPECT_EQ(r.snapshot->samples.size(), g.history.samples().size());
            continue;
        }
        EXPECT_FALSE(r.snapshot);
        EXPECT_EQ(r.why.rfind(c.refusal, 0), 0u) << r.why;
        if (!c.gone) continue;
        pressDone(g);
        ASSERT_EQ(kept.keep(g), "");
        const SnapshotRead again = SnapshotFile(dir.path).read();
        ASSERT_TRUE(again.snapshot) << again.why;
        EXPECT_EQ(again.snapshot->s.feed.history, g.s.feed.history);
    }
}

// A record of format 2 is read only with its journal, and its journal's names are checked.
TEST_F(JournalTest, ARecordIsReadOnlyWithTheJournalItNames) {
    Folder dir;
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    SnapshotFile file(dir.path);
    ASSERT_EQ(file.keep(g), "");
    const Json good = dir.record();
    EXPECT_EQ(good["version"], kSnapshotVersion);
    EXPECT_FALSE(good["fields"].contains("history"));
    EXPECT_EQ(parseSnapshot(good.dump()).why, "its history and chart are not at hand");
    struct Case {
        const char* name;
        void (*change)(Json&);
        const char* refusal;
    };
    const Case cases[] = {
        {"no journal name", [](Json& j) { j.erase("journal"); }, "the value of journal is missing"},
        {"a path for a name", [](Json& j) { j["journal"] = "../../etc/passwd"; }, "its journal's name is damaged"},
        {"negative lines", [](Json& j) { j["historyLines"] = -1; }, "the value of historyLines is damaged"},
        {"note as a number", [](Json& j) { j["historyNote"] = 1; }, "the value of historyNote is damaged"},
        {"too many lines", [](Json& j) { j["historyLines"] = 40000; }, "the history is too long"},
        {"another chart file", [](Json& j) { j["chartFile"] = 7; }, "the chart's file continue."},
        {"history among the fields", [](Json& j) { j["fields"]["history"] = Json::array(); }, "it holds an unknown value: history"},
        {"a chart of format 1 too", [](Json& j) { j["chart"] = Json::array(); }, "it holds an unknown part: chart"},
        {"no record log", [](Json& j) { j.erase("records"); }, "the value of records is missing"},
        {"a record log by name", [](Json& j) { j["records"] = "1"; }, "the value of records is damaged"},
        {"format 2 naming a record log", [](Json& j) { j["version"] = 2; }, "it holds an unknown part: records"},
    };
    for (const Case& c : cases) {
        Json j = good;
        c.change(j);
        const SnapshotRead r = parseSnapshot(j.dump(), dir.path);
        EXPECT_FALSE(r.snapshot) << c.name;
        EXPECT_EQ(r.why.rfind(c.refusal, 0), 0u) << c.name << ": " << r.why;
    }
    // Format 1 does not name a journal.
    Json whole = Json::parse(snapshotText(g));
    whole["journal"] = good["journal"];
    EXPECT_EQ(parseSnapshot(whole.dump()).why, "it holds an unknown part: journal");
}

// A game kept by a program before the journal (format 1, one file) continues, and the next keep
// turns it into a record and its journal.
TEST_F(JournalTest, AGameKeptInFormatOneContinues) {
    Folder dir;
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    for (int i = 0; i < 12; ++i) {
        pressDone(g);
        g.history.record(g.s);
    }
    const std::string whole = snapshotText(g);
    ASSERT_NE(whole.find("\"version\":1"), std::string::npos);
    std::ofstream(dir.path / kSnapshotFile) << whole;
    SnapshotFile file(dir.path);
    SnapshotRead r = file.read();
    ASSERT_TRUE(r.snapshot) << r.why;
    Game back;
    applySnapshot(back, std::move(*r.snapshot));
    back.played = true;
    EXPECT_EQ(snapshotText(back, g.rng.draws() - back.rng.draws()), whole);
    ASSERT_EQ(file.keep(back, g.rng.draws() - back.rng.draws()), "");
    expectKeptAsRunning(file, "rewritten");
}

// The game never writes what it could not read back: a record past the reader's limit is not
// written, the game kept before stays, and the failure is told.
TEST_F(JournalTest, ARecordTooLargeToReadIsNotWritten) {
    Folder dir;
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    ASSERT_EQ(SnapshotFile(dir.path).keep(g), "");
    SnapshotFile small(dir.path, 1000);
    pressDone(g);
    const std::string why = small.keep(g);
    EXPECT_EQ(why.rfind("the game is too large to keep", 0), 0u) << why;
    EXPECT_EQ(small.read().why, "the file is too large");
    EXPECT_TRUE(SnapshotFile(dir.path).read().snapshot);
}

// The keeps after the first append the record to a log and sync that alone; continue.json stays
// as the first keep wrote it, and a continue takes the newest record. A continued game begins a
// log of its own, and the one it was read from goes.
TEST_F(JournalTest, KeepsAfterTheFirstAppendTheRecordToALog) {
    Folder dir;
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    SnapshotFile file(dir.path);
    ASSERT_EQ(file.keep(g), "");
    const Json first = dir.record();
    EXPECT_EQ(first["records"], 1);
    const std::string id = first["journal"];
    const fs::path log = dir.path / ("continue." + id + ".records.1");
    for (int i = 0; i < 5; ++i) {
        pressDone(g);
        g.history.record(g.s);
        ASSERT_EQ(file.keep(g), "") << i;
        EXPECT_EQ(dir.record(), first) << i;
        expectKeptAsRunning(file, "after a keep");
    }
    std::ifstream in(log);
    const std::string lines{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5);

    SnapshotFile other(dir.path);
    SnapshotRead r = other.read();
    ASSERT_TRUE(r.snapshot) << r.why;
    EXPECT_EQ(r.snapshot->recordLog, 1u);
    const long earlier = r.snapshot->draws - g.rng.draws();
    other.takeUp(g, std::move(*r.snapshot));
    g.played = true;
    pressDone(g);
    g.history.record(g.s);
    ASSERT_EQ(other.keep(g, earlier), "");
    EXPECT_EQ(dir.record()["journal"], id);   // the same journal goes on
    EXPECT_EQ(dir.record()["records"], 2);
    EXPECT_FALSE(fs::exists(log));
    EXPECT_TRUE(fs::exists(dir.path / ("continue." + id + ".records.2")));
    expectKeptAsRunning(other, "continued");
}

// Whatever a crash or a fault leaves in the record log, a continue takes the newest record that
// reads back whole, else continue.json; a log that cannot be read at all is refused.
TEST_F(JournalTest, TheNewestWholeRecordOfTheLogIsTaken) {
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    struct Case {
        const char* name;
        void (*harm)(const fs::path& log);
        int taken;                // the keep read back: 0 the first (continue.json), 2 the newest
        const char* refusal;      // or this
    };
    const Case cases[] = {
        {"untouched", [](const fs::path&) {}, 2, nullptr},
        {"a torn record after the last", [](const fs::path& log) { std::ofstream(log, std::ios::app) << "{\"chartBase\":0,"; }, 2, nullptr},
        {"the last record damaged", [](const fs::path& log) {
             std::fstream f(log, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(fs::file_size(log) - 40));
             f << "\"";
         }, 1, nullptr},
        {"a record of another log after the last", [](const fs::path& log) {
             std::ifstream in(log);
             std::string line;
             std::getline(in, line);
             Json j = Json::parse(line);
             j["records"] = 7;
             std::ofstream(log, std::ios::app) << j.dump() << '\n';
         }, 2, nullptr},
        {"every record damaged", [](const fs::path& log) { std::ofstream(log, std::ios::trunc) << "x\n{}\n"; }, 0, nullptr},
        {"the log gone", [](const fs::path& log) { fs::remove(log); }, 0, nullptr},
        {"a folder for a log", [](const fs::path& log) {
             fs::remove(log);
             fs::create_directory(log);
         }, 0, "the records' file continue."},
        {"a log too large", [](const fs::path& log) { fs::resize_file(log, kRecordLogMaxBytes + 1); }, 0, "the records' file continue."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        SnapshotFile kept(dir.path);
        std::vector<std::string> texts;
        for (int k = 0; k < 3; ++k) {
            if (k > 0) {
                pressDone(g);
                g.history.record(g.s);
            }
            ASSERT_EQ(kept.keep(g), "");
            texts.push_back(snapshotText(g));
        }
        const std::string id = dir.record()["journal"];
        c.harm(dir.path / ("continue." + id + ".records.1"));
        SnapshotRead r = SnapshotFile(dir.path).read();
        if (c.refusal) {
            EXPECT_FALSE(r.snapshot);
            EXPECT_EQ(r.why.rfind(c.refusal, 0), 0u) << r.why;
            continue;
        }
        ASSERT_TRUE(r.snapshot) << r.why;
        EXPECT_EQ(gameText(std::move(*r.snapshot)), texts[static_cast<std::size_t>(c.taken)]);
    }
}

// A program killed at any instant of its keeps leaves a game that a continue takes whole, and
// the continued game is kept and read back as it plays on.
TEST_F(JournalTest, AProgramKilledWhileItKeepsLeavesAGameThatContinues) {
    startGame();
    g.s.main.budget = 1e6;   // the weekly personal use never ends the game
    chooseTimeStep(g, TimeStep::SixHours);
    g.played = true;   // a game the player has acted in: only such a game is kept
    std::mt19937 gen(23);
    int taken = 0;
    int appended = 0;   // rounds killed after keeps that appended to the record log
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Folder dir;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SnapshotFile file(dir.path);
            for (;;) {
                pressDone(g);
                g.history.record(g.s);
                (void)file.keep(g);
            }
        }
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(5000, 80000)(gen)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const fs::path& p : dir.recordLogs())
            if (fs::file_size(p) > 0) ++appended;
        SnapshotFile file(dir.path);
        SnapshotRead r = file.read();
        if (r.outcome == SnapshotRead::Outcome::Missing) continue;   // killed before its first keep
        ASSERT_TRUE(r.snapshot) << r.why;
        EXPECT_GT(r.snapshot->s.main.ref, g.s.main.ref);
        ++taken;
        RecordingFrontend quiet;
        Game back{&quiet, 2};
        startProgram(back);
        const long draws = r.snapshot->draws;
        file.takeUp(back, std::move(*r.snapshot));
        const long earlier = draws - back.rng.draws();
        back.played = true;
        for (int i = 0; i < 3; ++i) {
            pressDone(back);
            back.history.record(back.s);
            ASSERT_EQ(file.keep(back, earlier), "");
        }
        SnapshotRead again = SnapshotFile(dir.path).read();
        ASSERT_TRUE(again.snapshot) << again.why;
        EXPECT_EQ(gameText(std::move(*again.snapshot)), snapshotText(back, earlier));
    }
    EXPECT_GE(taken, 6);
    EXPECT_GE(appended, 3);
}

// A log never grows past its bound: the record that would not fit is written as continue.json,
// a new log begins, and the full one goes.
TEST_F(JournalTest, AFullRecordLogBeginsAnother) {
    Folder dir;
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    const std::size_t record = recordText(g, 0, JournalPlace{}).size();
    const std::size_t bound = 4 * record;
    SnapshotFile file(dir.path, bound);
    std::string before;
    int begun = 0;
    for (int k = 0; k < 12; ++k) {
        feed::post(g.s.feed, "turn " + std::to_string(k));
        ASSERT_EQ(file.keep(g), "") << k;
        std::ifstream in(dir.path / kSnapshotFile);
        const std::string now{std::istreambuf_iterator<char>(in), {}};
        if (now != before) ++begun;
        before = now;
        const std::vector<fs::path> logs = dir.recordLogs();
        EXPECT_EQ(logs.size(), 1u) << k;
        for (const fs::path& p : logs) EXPECT_LE(fs::file_size(p), bound);
        expectKeptAsRunning(file, "kept");
    }
    EXPECT_GE(begun, 3);
    EXPECT_LE(begun, 6);
}

} // namespace
} // namespace canopia::test
