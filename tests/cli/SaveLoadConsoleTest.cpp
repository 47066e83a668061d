// The console's saveload, save and load against a folder of the test's own.

#include <filesystem>
#include <fstream>
#include <random>

#include "Harness.h"

namespace canopia::cli::test {
namespace {

namespace fs = std::filesystem;

struct GameDir {
    fs::path path;
    GameDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("canopia-cli-save-" + std::to_string(rd()) + std::to_string(rd()));
    }
    ~GameDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::vector<std::string> args() const { return {"--seed", "7", "--game-dir", path.string()}; }
};

TEST(SaveLoadConsole, TheChooserStartsADefaultGameWhenNoneRuns) {
    GameDir dir;
    auto out = runScript("saveload\nshow\n", dir.args());
    const Json s = out.state();
    EXPECT_EQ(s["level"], 2);
    EXPECT_EQ(s["budget"], "200.00");
    EXPECT_EQ(s["personal"], "2");
    EXPECT_EQ(s["open"], Json::array({"Form82"}));
    EXPECT_TRUE(out.tagged("error").empty());
}

TEST(SaveLoadConsole, ASavedGameLoadsIntoANewGameWithItsTitle) {
    GameDir dir;
    auto out = runScript(kStocked +
                             "set title \"Good Grower\"\n"
                             "set p1 171.5\n"
                             "save\n"
                             "new 250 2 expert\n"
                             "show\n"
                             "load\n"
                             "show\n",
                         dir.args());
    EXPECT_TRUE(out.tagged("error").empty());
    const auto states = out.states();
    ASSERT_EQ(states.size(), 2u);
    const Json& loaded = states[1];
    EXPECT_EQ(states[0]["budget"], "250.00");
    EXPECT_NE(loaded["budget"], "250.00");
    EXPECT_EQ(loaded["title"], "Good Grower");
    EXPECT_EQ(loaded["p1"], 171.5);
    EXPECT_EQ(loaded["seedStock"][0]["strain"], "Master Kush");
    EXPECT_EQ(loaded["lights"][0], "250w HPS");
    EXPECT_EQ(loaded["level"], 3);
    EXPECT_EQ(loaded["history"].back(), "You have been promoted to Good Grower.");
    EXPECT_EQ(out.tagged("box").back(), "You have been promoted to Good Grower.");
    EXPECT_EQ(loaded["open"].back(), "Form83");
}

TEST(SaveLoadConsole, LoadingWithNoSavedGameIsRefusedAndChangesNothing) {
    GameDir dir;
    auto out = runScript(kGame + "show\nload\nshow\n", dir.args());
    EXPECT_EQ(out.tagged("error"), std::vector<std::string>{"There is no saved game to load."});
    const auto states = out.tagged("state");
    ASSERT_EQ(states.size(), 2u);
    Json diff = changes("state: " + states[0], "state: " + states[1]);
    for (const auto& op : diff) EXPECT_EQ(op["path"].get<std::string>().rfind("/open", 0), 0u) << op.dump();
    EXPECT_FALSE(fs::exists(dir.path / "tavo.txt"));
}

TEST(SaveLoadConsole, ASaveThatCannotBeWrittenIsAnError) {
    GameDir dir;
    fs::create_directories(dir.path);
    std::ofstream(dir.path / "file") << "x";
    auto out = runScript(kGame + "save\n", {"--game-dir", (dir.path / "file").string()});
    ASSERT_EQ(out.tagged("error").size(), 1u);
    EXPECT_EQ(out.tagged("error")[0].rfind("The game could not be saved: ", 0), 0u);
}

} // namespace
} // namespace canopia::cli::test
