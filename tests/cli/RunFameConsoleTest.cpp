// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `run` and `fame` at the console: what they print, what they refuse, and a hall of fame that
// outlives the console and survives a damaged file.

#include <fstream>

#include "Harness.h"

namespace canopia::cli::test {
namespace {

// Each of these is refused with one error, prints no run line, and leaves ref, the turn count, at
// 0.
TEST(RunConsoleTest, BadDayCountsAreRefusedAndChangeNothing) {
    for (const char* bad : {"0", "366", "-3", "2.5", "week", "7 8"}) {
        SCOPED_TRACE(bad);
        const Output out = runScript(kGame + "step 6h\nrun " + bad + "\nshow\n");
        ASSERT_EQ(out.tagged("error").size(), 1u);
        EXPECT_TRUE(out.tagged("run").empty());
        EXPECT_EQ(out.state()["ref"], 0);
    }
}

// With no game started, run is refused with the same text that done gets.
TEST(RunConsoleTest, BeforeAGameTheGateRefusesRunAsItRefusesDone) {
    const Output out = runScript("run\ndone\n");
    const auto errors = out.tagged("error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], errors[1]);
}

// Two days of six-hour turns make 2 × 4 = 8 turns, so ref ends at 8. On failure the count of box
// lines shows whether a message stopped the run.
TEST(RunConsoleTest, AnEmptyRoomRunsTheDaysAskedAndSaysSo) {
    const Output out = runScript(kGame + "step 6h\nrng always 0.99\nrun 2\nshow\n");
    const auto runs = out.tagged("run");
    ASSERT_EQ(runs.size(), 1u) << out.tagged("box").size();
    EXPECT_EQ(runs[0], "8 turns, stopped: 2 days passed");
    EXPECT_EQ(out.state()["ref"], 8);
}

// No time step is chosen, so a message box stops the run before its first turn.
TEST(RunConsoleTest, WithoutATimeStepTheGamesMessageStopsTheRun) {
    const Output out = runScript(kGame + "run\n");
    const auto runs = out.tagged("run");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], "0 turns, stopped: a message box");
    EXPECT_EQ(out.tagged("box").size(), 1u);
}

// Both scripts share one game folder, so the second console reads the hall of fame the first one
// wrote.
TEST(FameConsoleTest, ALostGameIsKeptAndListedAfterARestart) {
    GameDir dir;
    // Cash at zero with the countdown at its last turn: the next turn loses the game.
    runScript(kGame + "step 6h\nrng always 0.99\nset budget 0\nset gameover 55\nset ref 100\ndone\n", dir.args());
    const Output out = runScript("fame\n", dir.args());
    // With ref at 100 the game is listed as 25 days, at four six-hour turns a day.
    const auto lines = out.tagged("fame");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("intermediate"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("bankrupt"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("25 days"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("(newest)"), std::string::npos) << lines[0];
}

// There is only one entry, for the top title; the short game left for a novice one adds none.
TEST(FameConsoleTest, TheTopTitleIsKeptOnceAndAShortGameLeftForANewOneIsNot) {
    GameDir dir;
    runScript(kGame + "set title \"Ultimate Canopia Grower\"\nshow\nstep 6h\ndone\nnew 200 2 novice\n", dir.args());
    const auto lines = runScript("fame\n", dir.args()).tagged("fame");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Ultimate Canopia Grower, title"), std::string::npos) << lines[0];
}

TEST(FameConsoleTest, AGameOfAWeekLeftForANewOneIsKept) {
    GameDir dir;
    // A game at ref 28, which is seven days of four turns, is kept when it is left for a new one.
    // The next game, at ref 27, falls short and is not kept.
    runScript(kGame + "set ref 28\nnew 200 2 novice\nset ref 27\nnewgame\n", dir.args());
    const auto lines = runScript("fame\n", dir.args()).tagged("fame");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("7 days"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("new game"), std::string::npos) << lines[0];
}

// A broken file, a foreign format, an unknown version and a game entry holding only a date and a
// level are each refused. Each gives one note, no fame lines and no error, and its exact bytes are
// moved to halloffame.json.bad.
TEST(FameConsoleTest, ARefusedFileIsKeptAsideWithANoteAndAFreshHallStarts) {
    const char* files[] = {
        "{ not json",
        R"({"format":"something-else","version":1,"games":[]})",
        R"({"format":"canopia-hall-of-fame","version":99,"games":[]})",
        R"({"format":"canopia-hall-of-fame","version":1,"games":[{"date":"2026-01-01","level":7}]})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        GameDir dir;
        // GameDir only picks a path, so the folder must exist before the file is written into it.
        std::filesystem::create_directories(dir.path);
        std::ofstream(dir.path / "halloffame.json") << text;
        const Output out = runScript(kGame + "fame\n", dir.args());
        ASSERT_EQ(out.tagged("note").size(), 1u);
        EXPECT_TRUE(out.tagged("fame").empty());
        EXPECT_EQ(dir.read("halloffame.json.bad"), text);
        EXPECT_TRUE(out.tagged("error").empty());
    }
}

} // namespace
} // namespace canopia::cli::test
