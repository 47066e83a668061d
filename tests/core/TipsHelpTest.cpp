// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tip of the day (the lines of the tip file, the draw, the missing file) and the help
// topics.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Fixture.h"
#include "economy/Cash.h"
#include "engine/DataFiles.h"
#include "engine/Windows.h"
#include "progress/Help.h"
#include "progress/Tips.h"

namespace canopia::test {
namespace {

TEST(TipLines, OneTipPerLine) {
    struct Case { const char* content; std::vector<std::string> tips; };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},                       // the final line break starts no tip
        {"one\ntwo\nthree\n", {"one", "two", "three"}},
        {"one\r\ntwo\r\n", {"one", "two"}},       // written on another system
        {"one\n\nthree", {"one", "", "three"}},   // an empty line inside is a tip
        {"\n", {""}},
        {"one\n\n", {"one", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitTips(c.content), c.tips) << '"' << c.content << '"';
}

class TipTest : public GameTest {
protected:
    TipFile file(std::vector<std::string> tips) { return TipFile{true, std::move(tips), "", ""}; }
    TipWindow w;
};

// Each of three tips is equally likely: u in thirds picks them in order, on opening and on
// every "Next Tip"; each draw takes one number.
TEST_F(TipTest, ThreeTipsEquallyLikely) {
    const TipFile three = file({"a", "b", "c"});
    struct Draw { double u; const char* tip; };
    for (Draw d : {Draw{0.0, "a"}, Draw{0.333, "a"}, Draw{0.334, "b"}, Draw{0.666, "b"}, Draw{0.667, "c"},
                   Draw{0.999, "c"}}) {
        g.rng.push(d.u);
        const long before = g.rng.draws();
        ASSERT_TRUE(openTipWindow(g, w, three));
        EXPECT_EQ(w.text, d.tip) << d.u;
        EXPECT_EQ(g.rng.draws(), before + 1);
    }
    for (double u : {0.9, 0.1, 0.5}) g.rng.push(u);
    openTipWindow(g, w, three);
    EXPECT_EQ(w.text, "c");
    nextTip(g, w);
    EXPECT_EQ(w.text, "a");
    nextTip(g, w);
    EXPECT_EQ(w.text, "b");
    EXPECT_TRUE(s.isOpen(win::Tip));
    closeTipWindow(g);
    EXPECT_FALSE(s.isOpen(win::Tip));
}

TEST_F(TipTest, EmptyFileShowsNothingAndDrawsNothing) {
    const long before = g.rng.draws();
    ASSERT_TRUE(openTipWindow(g, w, file({})));
    EXPECT_EQ(w.text, "");
    nextTip(g, w);
    EXPECT_EQ(w.text, "");
    EXPECT_EQ(g.rng.draws(), before);
}

// The message names the folder the game reads the file from, not the program's own folder.
TEST_F(TipTest, MissingFileShowsTheMessage) {
    ASSERT_TRUE(openTipWindow(g, w, readTipFile(std::nullopt, "/usr/share/canopia")));
    EXPECT_EQ(w.text,
              "That the tipofday.txt file was not found? \r\n\r\nCreate a text file named tipofday.txt using NotePad "
              "with 1 tip per line. Then place it in the folder /usr/share/canopia. ");
    EXPECT_FALSE(readTipFile(std::string("/nonexistent/tipofday.txt")).found);
}

TEST(TipFolder, IsTheFirstDataFolderThatExists) {
    namespace fs = std::filesystem;
    const fs::path here = fs::temp_directory_path() / "canopia-tip-folder";
    fs::create_directories(here / "b");
    fs::create_directories(here / "c");
    const std::string a = (here / "a").string(), b = (here / "b").string(), c = (here / "c").string();
    struct Case { std::vector<std::string> folders; std::string named; };
    const Case cases[] = {
        {{a, b, c}, b},
        {{c, b}, c},
        {{a}, a},          // none there: the first, where an installed game reads it
        {{}, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(tipFolder(k.folders), k.named);
    fs::remove_all(here);

    // With no folder at all the message still tells the player where, in words.
    const std::string text = tipFileMissingText("");
    EXPECT_NE(text.find("Then place it in the game's data folder. "), std::string::npos);
    EXPECT_EQ(text.find("same directory as the application"), std::string::npos);
}

TEST_F(TipTest, SettingZeroShowsNoTipWindow) {
    g.settings.showTipsAtStartup = 0;
    EXPECT_FALSE(openTipWindow(g, w, file({"a"})));
    EXPECT_EQ(w.text, "");
    EXPECT_FALSE(s.isOpen(win::Tip));

    // The picture screen after a lost game then leads straight back to the grow room.
    startGame();
    loseGame(g);
    ui.clear();
    ASSERT_TRUE(pictureScreenClicked(g));
    EXPECT_TRUE(ui.opened().empty());
    EXPECT_FALSE(s.isOpen(win::Tip));
    EXPECT_TRUE(s.mainWindowShown);
}

// The game's own tip file: found from the source tree, every line a tip, none empty; the folder
// a missing file's message would name is the one it was read from.
TEST(TipFileShipped, ReadsAllItsLines) {
    TipFile f = loadTips();
    ASSERT_TRUE(f.found);
    const auto path = findDataFile(kTipFileName);
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(f.folder), std::filesystem::path(*path).parent_path());
    EXPECT_GE(f.tips.size(), 30u);
    for (const auto& tip : f.tips) EXPECT_FALSE(tip.empty());

    const auto written = std::filesystem::temp_directory_path() / "canopia_tips_test.txt";
    {
        std::ofstream out(written, std::ios::binary);
        out << "first\r\nsecond\r\n";
    }
    EXPECT_EQ(readTipFile(written.string()).tips, (std::vector<std::string>{"first", "second"}));
    std::filesystem::remove(written);
}

// ---- help -----------------------------------------------------------------------------------

TEST(HelpTopics, FileTopicsShowTheirFilesAndFixedTextsAreExact) {
    const auto& topics = helpTopics();
    ASSERT_EQ(topics.size(), 8u);
    for (int i = 0; i < 6; ++i) {
        const HelpTopic& t = topics[static_cast<size_t>(i)];
        ASSERT_NE(t.file, nullptr) << t.option;
        const std::string text = helpTopicText(t);
        EXPECT_GT(text.size(), 200u) << t.file;
        EXPECT_EQ(text.find("could not be found"), std::string::npos) << t.file;
    }
    EXPECT_STREQ(topics[2].caption, "The Basics ");
    EXPECT_STREQ(topics[6].caption, "Where can I buy read seeds?");
    EXPECT_EQ(helpTopicText(topics[6]),
              "Most of the seeds available in this program are available to buy on our website priced at "
              "£10/$15/15 EUROS. Feel free to visit us at http://www.marrowby.example.com - We distribute to most "
              "countries.");
    EXPECT_EQ(helpTopicText(topics[7]),
              "If you are having problems with your canopia please visit our online forum on our website and a "
              "member of our team will assist you.");
}

TEST(HelpTopics, MissingFileSaysSo) {
    const HelpTopic gone{"Option1", "Introduction", "no-such-topic.txt"};
    const std::string text = helpTopicText(gone);
    EXPECT_NE(text.find("\"no-such-topic.txt\" could not be found"), std::string::npos) << text;
}

} // namespace
} // namespace canopia::test
