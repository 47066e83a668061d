// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's saveload, save and load against a folder of the test's own.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>

#include "Harness.h"
#include "savegame/SaveWindows.h"

namespace canopia::cli::test {
namespace {

namespace fs = std::filesystem;


// With no game running, saveload first starts the default game: level 2, a budget of 200.00, and
// Form82 open.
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
    // The first show is the expert game at 250.00. Load then replaces it with the saved game,
    // which brings back its budget, title, prices and stock. The load also announces the Good
    // Grower promotion, with level 3 and Form83 opened last.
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
    // The two state lines get their tag back so that changes can diff them. Every change must sit
    // under /open, because only the windows may differ.
    Json diff = changes("state: " + states[0], "state: " + states[1]);
    for (const auto& op : diff) EXPECT_EQ(op["path"].get<std::string>().rfind("/open", 0), 0u) << op.dump();
    // A refused load creates no save file either.
    EXPECT_FALSE(fs::exists(dir.path / "tavo.txt"));
}

// --game-dir names a plain file, so no save can be written inside it. Giving --game-dir also keeps
// runScript from adding a folder of its own.
TEST(SaveLoadConsole, ASaveThatCannotBeWrittenIsAnError) {
    GameDir dir;
    fs::create_directories(dir.path);
    std::ofstream(dir.path / "file") << "x";
    auto out = runScript(kGame + "save\n", {"--game-dir", (dir.path / "file").string()});
    ASSERT_EQ(out.tagged("error").size(), 1u);
    EXPECT_EQ(out.tagged("error")[0].rfind("The game could not be saved: ", 0), 0u);
}

// Sets environment variables for one test and puts them back afterwards.
class Environment {
public:
    // Only the first set of a name records its old value, or nullopt if it was unset, so the
    // destructor brings back what was there before the test. A null value unsets the variable.
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// With nowhere named to keep the game, the console refuses to save or load rather than use the
// folder it was started in.
TEST(SaveLoadConsole, WithNoGameFolderSaveAndLoadAreRefused) {
    // The Environment is declared before the cases so that HOME and XDG_DATA_HOME come back when
    // the test ends, whichever case unset them.
    Environment env;
    struct Case { const char* name; std::vector<std::string> args; bool unsetEnvironment; const char* why; };
    const Case cases[] = {
        {"an empty --game-dir", {"--game-dir", ""}, false, "there is no folder to keep it in: --game-dir is empty"},
        {"neither HOME nor XDG_DATA_HOME", {}, true, "there is no folder to keep it in: neither HOME nor XDG_DATA_HOME names one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With both variables unset, runScript adds no folder of its own, so the console is left
        // with none.
        if (c.unsetEnvironment) {
            env.set("HOME", nullptr);
            env.set("XDG_DATA_HOME", nullptr);
        }
        // A tavo.txt may already be in the working folder. The check is only that the run neither
        // makes nor removes one, and makes no .local folder.
        const bool before = fs::exists("tavo.txt");
        auto out = runScript(kGame + "save\nload\n", c.args);
        EXPECT_EQ(out.tagged("error"), (std::vector<std::string>{std::string("The game could not be saved: ") + c.why,
                                                                 std::string("The saved game could not be read: ") + c.why}));
        EXPECT_EQ(fs::exists("tavo.txt"), before);
        EXPECT_FALSE(fs::exists(fs::path(".local")));
    }
}

// A file the console cannot make a game of (another key from the setting, a foreign file) is
// an error, and the file stays as it was.
TEST(SaveLoadConsole, LoadingAFileThatHoldsNoGameIsRefusedAndKeepsIt) {
    GameDir dir;
    Environment env;
    // The game is saved under the key in force now. The key is changed only afterwards, so the
    // load below meets a file it cannot make a game of.
    auto saved = runScript(kStocked + "save\n", dir.args());
    ASSERT_TRUE(saved.tagged("error").empty());
    // The lambda reads the save's bytes afresh on each call, so the file can be compared before
    // and after the load.
    auto bytes = [&] {
        std::ifstream in(dir.path / "tavo.txt", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    const std::string file = bytes();
    env.set("CANOPIA_CIPHER_KEY", "a much longer key");
    auto out = runScript(kGame + "load\nshow\n", dir.args());
    // The fresh game stays at 200.00, the file keeps its bytes, and no .bak copy is made.
    EXPECT_EQ(out.tagged("error"), std::vector<std::string>{kNothingToLoad});
    EXPECT_EQ(out.state()["budget"], "200.00");
    EXPECT_EQ(bytes(), file);
    EXPECT_FALSE(fs::exists(dir.path / "tavo.txt.bak"));
}

} // namespace
} // namespace canopia::cli::test
