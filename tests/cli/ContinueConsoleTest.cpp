// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console keeps its game when it ends and `continue` takes it up again in a new console.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>

#include "Harness.h"
#include "savegame/SaveWindows.h"

namespace canopia::cli::test {
namespace {

namespace fs = std::filesystem;


// A grow well under way: two plants germinated, potted and lit, a few days gone by.
const std::string kMidGrow = kStocked +
    "germinate 1\ngerminate 1\nstep day\ndone\ndone\ndone\nselect 1 on\nselect 2 on\npot bag=1 size=3.5\n"
    "done\ndone\nlight 1\ncycle 1 18/6\nstep 6h\nwater watering A=3\ndone\ndone\n";

TEST(ContinueConsole, AGameEndedMidGrowContinuesWithTheSameShow) {
    struct Case { const char* name; std::string ending; };
    for (const Case& c : {Case{"quit", "quit\n"}, Case{"end of input", ""}, Case{"strict refusal", "fly\n"}}) {
        GameDir dir;
        std::vector<std::string> args = dir.args();
        const bool strict = c.ending == "fly\n";
        if (strict) args.push_back("--strict");
        // With --strict the first refusal ends the console, so its grow has none before.
        const std::string grow = strict ? kGame + "step 6h\ndone\ndone\ndone\ndone\ndone\n" : kMidGrow;
        const Output first = runScript(grow + "show\n" + c.ending, args);
        ASSERT_FALSE(first.tagged("state").empty()) << c.name;
        const std::string last = first.tagged("state").back();
        // Another seed: the game taken up is the one kept, whatever the new console draws.
        const Output second = runScript("continue\nshow\n", dir.args("99"));
        EXPECT_TRUE(second.tagged("error").empty()) << c.name;
        ASSERT_EQ(second.tagged("state").size(), 1u) << c.name;
        EXPECT_EQ(second.tagged("state").front(), last) << c.name;
        const Json s = second.state();
        EXPECT_GT(s["ref"].get<int>(), 4) << c.name;
    }
}

TEST(ContinueConsole, ThePlayGoesOnFromTheKeptGameAndTheSavedGameIsUntouched) {
    GameDir dir;
    const Output first = runScript(kMidGrow + "save\nshow\n", dir.args());
    const std::string saved = dir.read("tavo.txt");
    ASSERT_FALSE(saved.empty());
    const Output more = runScript("continue\ndone\nshow\n", dir.args());
    EXPECT_TRUE(more.tagged("error").empty());
    EXPECT_EQ(dir.read("tavo.txt"), saved);   // only `save` writes the saved game
    EXPECT_EQ(more.state()["ref"], first.state()["ref"].get<int>() + 1);
    EXPECT_EQ(more.state()["slots"][0]["strain"], first.state()["slots"][0]["strain"]);
}

TEST(ContinueConsole, WithoutAKeptGameOrWithABadOneNothingChanges) {
    struct Case { const char* name; std::string file; const char* says; };
    const Case cases[] = {
        {"none", "", "there is no game to continue"},
        {"damaged", "{\"format\":\"canopia-continue\",\"version\":1,\"fie", "the last game cannot be continued: the file is damaged"},
        {"foreign", "{\"some\":\"thing\"}", "the last game cannot be continued: it is not a Canopia snapshot"},
        {"newer", "{\"format\":\"canopia-continue\",\"version\":99}", "the last game cannot be continued: it was written by a newer Canopia"},
    };
    for (const Case& c : cases) {
        GameDir dir;
        fs::create_directories(dir.path);
        if (!c.file.empty()) std::ofstream(dir.path / "continue.json") << c.file;
        const Output out = runScript(kGame + "show\ncontinue\nshow\n", dir.args());
        const auto errors = out.tagged("error");
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors.front().rfind(c.says, 0), 0u) << c.name << ": " << errors.front();
        const auto states = out.tagged("state");
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states[0], states[1]) << c.name;
    }
}

TEST(ContinueConsole, ALostGameIsNotOfferedAndAnIdleConsoleKeepsTheGameBefore) {
    GameDir dir;
    runScript(kMidGrow, dir.args());
    const std::string kept = dir.read("continue.json");
    ASSERT_FALSE(kept.empty());
    runScript("show\ntip\n", dir.args());   // no game started: the kept one stays
    EXPECT_EQ(dir.read("continue.json"), kept);

    // Cash at zero for two weeks loses the game.
    runScript(kGame + "set cash 0\nstep day\n" +
                  "done\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\ndone\n",
              dir.args());
    const Output out = runScript("continue\n", dir.args());
    ASSERT_EQ(out.tagged("error").size(), 1u);
    EXPECT_EQ(out.tagged("error").front(), "the last game was lost; there is no game to continue");
}

TEST(ContinueConsole, AFolderThatCannotBeWrittenLeavesTheGameGoingOn) {
    GameDir dir;
    fs::create_directories(dir.path.parent_path());
    std::ofstream(dir.path) << "a file where the folder should be";
    const Output out = runScript(kMidGrow + "show\n", dir.args());
    GameDir good;
    const Output same = runScript(kMidGrow + "show\n", good.args());
    // The same game, told once that it cannot be kept while the reason stays the same.
    std::vector<std::string> played;
    for (const std::string& line : out.lines)
        if (line.rfind("note: ", 0) != 0) played.push_back(line);
    EXPECT_EQ(played, same.lines);
    ASSERT_EQ(out.tagged("note").size(), 1u);
    EXPECT_EQ(out.tagged("note").front().rfind("the game cannot be kept for \"continue\": ", 0), 0u);
    EXPECT_TRUE(same.tagged("note").empty());
    EXPECT_EQ(out.status, 0);
    EXPECT_GT(out.state()["ref"].get<int>(), 4);
    EXPECT_TRUE(fs::is_regular_file(dir.path));
}

// Keeping the game is told after the command each time it starts failing and when it works
// again.
TEST(ContinueConsole, KeepingThatFailsAndWorksAgainIsToldEachTime) {
    GameDir dir;
    std::ostringstream out;
    std::string error;
    auto session = Session::start(out, dir.args(), error);
    ASSERT_TRUE(session) << error;
    // The `note:` lines a line printed.
    auto run = [&](const std::string& line) {
        out.str("");
        EXPECT_EQ(session->runLine(line), Session::Outcome::Go) << line;
        std::vector<std::string> notes;
        std::istringstream printed(out.str());
        for (std::string l; std::getline(printed, l);)
            if (l.rfind("note: ", 0) == 0) notes.push_back(l.substr(6));
        return notes;
    };
    run("new 200 2 intermediate");
    run("step 6h");
    EXPECT_TRUE(run("done").empty());
    fs::remove_all(dir.path);
    std::ofstream(dir.path) << "a file where the folder should be";
    for (int round = 0; round < 2; ++round) {
        const auto failing = run("done");
        ASSERT_EQ(failing.size(), 1u);
        EXPECT_EQ(failing.front().rfind("the game cannot be kept for \"continue\": ", 0), 0u) << failing.front();
        EXPECT_TRUE(run("done").empty());
        fs::remove(dir.path);
        EXPECT_EQ(run("done"), std::vector<std::string>{"the game is kept for \"continue\" again"});
        EXPECT_TRUE(run("done").empty());
        fs::remove_all(dir.path);
        std::ofstream(dir.path) << "a file again";
    }
    fs::remove(dir.path);
}

// Output that cannot be written (canopia-cli > /dev/full) or input that cannot be read ends the
// console with a failing status, never 0.
TEST(ContinueConsole, OutputOrInputThatFailsEndsWithAFailingStatus) {
    struct Full : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
    };
    struct Broken : std::streambuf {
        int underflow() override { throw std::ios_base::failure("the disk went away"); }
    };
    GameDir dir;
    std::vector<std::string> args = dir.args();
    args.insert(args.begin(), "canopia-cli");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    {
        Full full;
        std::ostream out(&full);
        std::istringstream in(kGame + "show\nquit\n");
        EXPECT_EQ(runConsole(in, out, static_cast<int>(argv.size()), argv.data()), 1);
    }
    {
        Broken broken;
        std::istream in(&broken);
        std::ostringstream out;
        EXPECT_EQ(runConsole(in, out, static_cast<int>(argv.size()), argv.data()), 1);
    }
    std::istringstream in(kGame + "show\n");
    std::ostringstream out;
    EXPECT_EQ(runConsole(in, out, static_cast<int>(argv.size()), argv.data()), 0);
}

// Only a game the player played replaces the kept one: the chooser's default game, a load
// (whole or of nothing), a new game or a continue left untouched keep it, to be continued.
TEST(ContinueConsole, AGameThePlayerNeverPlayedLeavesTheKeptGame) {
    struct Case { const char* name; std::string script; bool replaces; };
    const Case cases[] = {
        {"the chooser, then Exit", "saveload\nquit\n", false},
        {"the chooser, then the end of input", "saveload\nshow\n", false},
        {"a load of the saved game", "saveload\nload\nquit\n", false},
        {"a load that restores nothing", "!damaged\nload\nquit\n", false},
        {"New Game's OK", kGame + "quit\n", false},
        {"a continue", "continue\nquit\n", false},
        {"the chooser's game, played", "saveload\nstep 6h\ndone\nquit\n", true},
        {"a loaded game, played", "load\nbuy seeds \"Master Kush\"\nquit\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDir dir;
        runScript(kMidGrow + "save\ndone\n", dir.args());
        const std::string kept = dir.read("continue.json");
        ASSERT_FALSE(kept.empty());
        std::string script = c.script;
        if (script.rfind("!damaged\n", 0) == 0) {
            std::ofstream(dir.path / "tavo.txt") << "not a saved game";
            script.erase(0, 9);
        }
        const Output out = runScript(script, dir.args("11"));
        EXPECT_EQ(dir.read("continue.json") == kept, !c.replaces);
        const Output again = runScript("continue\nshow\n", dir.args());
        EXPECT_TRUE(again.tagged("error").empty());
        if (!c.replaces) {
            EXPECT_GT(again.state()["ref"].get<int>(), 4);
        }
    }
}

// A load over turns played since the last save asks first, answered from the `answer` queue;
// "no" (also with the queue empty) changes nothing.
TEST(ContinueConsole, ALoadOverUnsavedTurnsAsksFirst) {
    GameDir dir;
    const std::string played = kStocked + "save\nstep 6h\ndone\nshow\n";
    for (const std::string answer : {"", "answer no\n"}) {
        const Output out = runScript(played + answer + "load\nshow\n", dir.args());
        EXPECT_EQ(out.tagged("ask"), std::vector<std::string>{kLoadOverTurns});
        EXPECT_EQ(out.tagged("answer"), std::vector<std::string>{"no"});
        EXPECT_TRUE(out.tagged("error").empty());
        auto states = out.states();
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states[1]["open"].back(), "Form83");   // the load window shows, and that is all
        for (Json& s : states) s.erase("open");
        EXPECT_EQ(states[0], states[1]);
        EXPECT_EQ(states[1]["ref"], 1);
    }
    const Output out = runScript(played + "answer yes\nload\nshow\n", dir.args());
    EXPECT_EQ(out.tagged("answer"), std::vector<std::string>{"yes"});
    EXPECT_EQ(out.state()["ref"], 0);
    // Nothing played since the save: no question.
    const Output quiet = runScript(kStocked + "save\nload\nshow\n", dir.args());
    EXPECT_TRUE(quiet.tagged("ask").empty());
}

} // namespace
} // namespace canopia::cli::test
