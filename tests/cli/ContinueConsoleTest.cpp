// The console keeps its game when it ends and `continue` takes it up again in a new console.

#include <filesystem>
#include <fstream>
#include <random>

#include "Harness.h"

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
    EXPECT_EQ(out.lines, same.lines);
    EXPECT_GT(out.state()["ref"].get<int>(), 4);
    EXPECT_TRUE(fs::is_regular_file(dir.path));
}

} // namespace
} // namespace canopia::cli::test
