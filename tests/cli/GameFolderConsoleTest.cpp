// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's game folder. Two copies on one folder, as two programs: the first keeps its
// games there; the second says so at its start, saves nothing and keeps nothing while the first
// runs, and takes the folder over once the first has ended. No folder at all: every refusal
// names the real cause.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "Harness.h"

namespace canopia::cli::test {
namespace {

namespace fs = std::filesystem;

bool waitFor(const fs::path& file) {
    for (int i = 0; i < 300 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return fs::exists(file);
}

TEST(TwoCopies, TheSecondOnAFolderKeepsNothingUntilTheFirstHasEnded) {
    GameDir dir;
    fs::create_directories(dir.path);
    const std::string firstOutput = (dir.path / "first.out").string();
    const std::string command = std::string(CANOPIA_CLI_PATH) + " --seed 3 --game-dir '" + dir.path.string() + "' > '" +
                                firstOutput + "'";
    FILE* first = ::popen(command.c_str(), "w");
    ASSERT_NE(first, nullptr);
    std::fputs("new 300 1.1 novice\nsaveload\nsave\nstep 6h\ndone\n", first);
    std::fflush(first);
    ASSERT_TRUE(waitFor(dir.path / "continue.json"));   // written after its turn
    const std::string firstSave = dir.read("tavo.txt");
    const std::string firstKept = dir.read("continue.json");
    ASSERT_FALSE(firstSave.empty());

    const Output second = runScript("new 200 2 intermediate\nstep day\ndone\nsaveload\nsave\nquit\n", dir.args());
    const auto notes = second.tagged("note");
    // The folder's note at the start, then the game that cannot be kept after its turn.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[1].find("the game cannot be kept for \"continue\": another copy of Canopia"), std::string::npos)
        << notes[1];
    EXPECT_NE(notes[0].find("another copy of Canopia (process "), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find(dir.path.string()), std::string::npos) << notes[0];
    ASSERT_EQ(second.tagged("error").size(), 1u);
    EXPECT_NE(second.tagged("error")[0].find("The game could not be saved: another copy of Canopia"), std::string::npos)
        << second.tagged("error")[0];
    EXPECT_EQ(dir.read("tavo.txt"), firstSave);
    EXPECT_EQ(dir.read("continue.json"), firstKept);

    // The first plays on and ends; its games are its own.
    std::fputs("done\nquit\n", first);
    EXPECT_EQ(::pclose(first), 0);
    EXPECT_EQ(dir.read("tavo.txt"), firstSave);
    const Output third = runScript("continue\nshow\nsaveload\nsave\n", dir.args());
    EXPECT_TRUE(third.tagged("note").empty());
    EXPECT_TRUE(third.tagged("error").empty());
    EXPECT_EQ(third.state()["ref"], 2);
    EXPECT_EQ(third.state()["cash"], 300);
}

// A copy that started second takes the folder over as soon as the first has ended, and says so.
TEST(TwoCopies, TheSecondTakesTheFolderOverOnceTheFirstHasEnded) {
    GameDir dir;
    fs::create_directories(dir.path);
    const std::string command = std::string(CANOPIA_CLI_PATH) + " --game-dir '" + dir.path.string() + "' > /dev/null";
    FILE* first = ::popen(command.c_str(), "w");
    ASSERT_NE(first, nullptr);
    std::fputs("new 300 1.1 novice\nsaveload\nsave\n", first);
    std::fflush(first);
    ASSERT_TRUE(waitFor(dir.path / "tavo.txt"));

    std::string error;
    std::ostringstream printed;
    const auto session = Session::start(printed, dir.args(), error);
    ASSERT_TRUE(session) << error;
    EXPECT_NE(printed.str().find("note: another copy of Canopia"), std::string::npos) << printed.str();
    session->runLine("new 200 2 intermediate");
    std::fputs("quit\n", first);
    EXPECT_EQ(::pclose(first), 0);
    printed.str("");
    session->runLine("step 6h");
    session->runLine("done");
    EXPECT_NE(printed.str().find("note: the other copy has ended"), std::string::npos) << printed.str();
    session->finish();
    EXPECT_NE(dir.read("continue.json").find("\"ref\":1"), std::string::npos);
}

// With `--game-dir ""` the save, the continue and the note about the kept game all name
// the empty --game-dir, not a missing per-user folder.
TEST(NoGameFolder, EveryRefusalNamesTheEmptyGameDir) {
    std::ostringstream warned;
    std::streambuf* const stderrWas = std::cerr.rdbuf(warned.rdbuf());
    const Output r = runScript("new 200 2 intermediate\nstep 6h\ndone\nsaveload\nsave\nload\ncontinue\n",
                               {"--seed", "7", "--game-dir", ""});
    std::cerr.rdbuf(stderrWas);
    const auto errors = r.tagged("error");
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& e : errors) EXPECT_NE(e.find("--game-dir is empty"), std::string::npos) << e;
    // The kept game's failure is told once, after the turn, in a note.
    const auto notes = r.tagged("note");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("--game-dir is empty"), std::string::npos) << notes[0];
    EXPECT_EQ(notes[0].find("per-user"), std::string::npos) << notes[0];
    EXPECT_EQ(warned.str(), "");
}

} // namespace
} // namespace canopia::cli::test
