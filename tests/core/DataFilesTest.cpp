// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "economy/Shops.h"
#include "engine/DataFiles.h"

namespace canopia::test {
namespace {

namespace fs = std::filesystem;

// Runs the test in a fresh folder of its own and goes back afterwards.
class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("canopia-datafiles-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "work" / "data" / "pictures");
        fs::current_path(root_ / "work");
    }
    void TearDown() override {
        fs::current_path(before_);
        fs::remove_all(root_);
    }
    static void touch(const fs::path& p) {
        if (p.has_parent_path()) fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }

    fs::path before_, root_;
};

TEST_F(DataFiles, FoldersAreSearchedInOrderAndOnlyForFiles) {
    const std::vector<std::string> folders{(root_ / "first").string(), (root_ / "second").string()};
    touch(root_ / "first" / "tips.txt");
    touch(root_ / "second" / "tips.txt");
    touch(root_ / "second" / "only-here.txt");
    fs::create_directories(root_ / "first" / "folder.txt");
    EXPECT_EQ(findDataFileIn(folders, "tips.txt"), (root_ / "first" / "tips.txt").string());
    EXPECT_EQ(findDataFileIn(folders, "only-here.txt"), (root_ / "second" / "only-here.txt").string());
    EXPECT_EQ(findDataFileIn(folders, "absent.txt"), std::nullopt);
    EXPECT_EQ(findDataFileIn(folders, "folder.txt"), std::nullopt);   // a folder is not a file
}

// A data folder that cannot be looked in is told with the system's reason; a file simply absent
// has none, and a file found in a later folder is found whatever the earlier one said.
TEST_F(DataFiles, AFolderThatCannotBeLookedInSaysWhy) {
    fs::create_directory_symlink(root_ / "loop", root_ / "loop");   // stat fails with ELOOP
    touch(root_ / "second" / "here.txt");
    const std::vector<std::string> folders{(root_ / "loop").string(), (root_ / "second").string()};
    std::string why = "stale";
    EXPECT_EQ(findDataFileIn(folders, "tips.txt", why), std::nullopt);
    EXPECT_EQ(why, (root_ / "loop" / "tips.txt").string() + ": " + std::strerror(ELOOP));
    EXPECT_EQ(findDataFileIn(folders, "here.txt", why), (root_ / "second" / "here.txt").string());
    EXPECT_EQ(why, "");
    EXPECT_EQ(findDataFileIn({(root_ / "second").string()}, "absent.txt", why), std::nullopt);
    EXPECT_EQ(why, "");
}

// A file dropped where the program happens to start must not change what the game shows.
TEST_F(DataFiles, TheWorkingFolderIsNeverSearched) {
    touch("data/stray-tips.txt");
    touch("stray-tips.txt");
    EXPECT_EQ(findDataFile("stray-tips.txt"), std::nullopt);
    EXPECT_EQ(findDataFileIn({"data", "."}, "stray-tips.txt"), std::nullopt);
    for (const auto& folder : dataFolders()) EXPECT_TRUE(fs::path(folder).is_absolute()) << folder;
}

TEST_F(DataFiles, PathsOutsideTheDataFoldersAreNeverLookedUp) {
    const std::vector<std::string> folders{(root_ / "work" / "data").string()};
    touch(root_ / "secret.txt");
    touch(root_ / "work" / "secret.txt");
    const std::string outside[] = {"../secret.txt", "../../secret.txt", "pictures/../../secret.txt",
                                   (root_ / "secret.txt").string(), ""};
    for (const auto& rel : outside)
        EXPECT_EQ(findDataFileIn(folders, rel), std::nullopt) << rel;
}

TEST_F(DataFiles, StrainNamesThatCouldLeaveThePictureFolderAreRefused) {
    EXPECT_EQ(strainPictureFile("Kaya"), std::optional<std::string>("pictures/Kaya.jpg"));
    EXPECT_EQ(strainPictureFile("TOP 44"), std::optional<std::string>("pictures/TOP 44.jpg"));
    const std::string refused[] = {"", "/", "\\", "..", "../secret", "../../../evil", "sub/Kaya",
                                   "..\\secret", ".hidden", "a..b", "Kaya\n", std::string("Ka\0ya", 5),
                                   "Ka\x01ya", "Kaya\x7f", (root_ / "evil").string(), "C:evil"};
    for (const auto& name : refused) {
        EXPECT_EQ(strainPictureFile(name), std::nullopt) << name;
        EXPECT_EQ(strainPicturePath(name), std::nullopt) << name;
    }
    EXPECT_EQ(strainPicturePath("No Such Strain"), std::nullopt);   // missing: no picture, no error
}

TEST_F(DataFiles, EveryStrainOnSaleHasAPictureInTheGamesData) {
    for (const auto& entry : catalogue(ShopId::Seeds)) {
        if (entry.isHeader()) continue;
        EXPECT_TRUE(strainPicturePath(entry.text).has_value()) << entry.text;
    }
}

} // namespace
} // namespace canopia::test

namespace canopia::test {
namespace {

// The window program's language picks the translated help and tips where the data folder has
// them and the English file where it has not; a language that could leave the folder is no
// language at all, and the console, which sets none, reads English.
TEST(LocalizedDataFiles, TranslatedFirstThenEnglish) {
    struct Reset {
        ~Reset() { setDataLanguage(""); }
    } reset;
    const auto english = findLocalizedDataFile("help/intro.txt");
    ASSERT_TRUE(english);
    EXPECT_EQ(fs::path(*english).parent_path().parent_path().filename(), "data");

    setDataLanguage("de");
    const auto german = findLocalizedDataFile("help/intro.txt");
    ASSERT_TRUE(german);
    EXPECT_EQ(fs::path(*german).parent_path().parent_path().filename(), "de");
    EXPECT_EQ(findLocalizedDataFile("pictures/Kaya.jpg"), findDataFile("pictures/Kaya.jpg"));   // no German copy

    for (const char* bad : {"../help", "de/..", "/de", ".."}) {
        SCOPED_TRACE(bad);
        setDataLanguage(bad);
        EXPECT_EQ(findLocalizedDataFile("help/intro.txt"), english);
    }
}

} // namespace
} // namespace canopia::test
