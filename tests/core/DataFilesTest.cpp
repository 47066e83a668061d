#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST_F(DataFiles, DataFolderComesBeforeTheWorkingFolder) {
    touch("data/tips.txt");
    touch("tips.txt");
    touch("only-here.txt");
    EXPECT_EQ(findDataFile("tips.txt"), std::optional<std::string>("data/tips.txt"));
    EXPECT_EQ(findDataFile("only-here.txt"), std::optional<std::string>("./only-here.txt"));
    EXPECT_EQ(findDataFile("absent.txt"), std::nullopt);
    fs::create_directories("data/folder.txt");
    EXPECT_EQ(findDataFile("folder.txt"), std::nullopt);   // a folder is not a file
}

TEST_F(DataFiles, PathsOutsideTheDataFoldersAreNeverLookedUp) {
    touch(root_ / "secret.txt");
    touch(root_ / "work" / "data" / "secret.txt");
    const std::string outside[] = {"../secret.txt", "data/../../secret.txt", (root_ / "secret.txt").string(), ""};
    for (const auto& rel : outside)
        EXPECT_EQ(findDataFile(rel), std::nullopt) << rel;
}

TEST_F(DataFiles, StrainNamesThatCouldLeaveThePictureFolderAreRefused) {
    touch("data/pictures/Kaya.jpg");
    touch("data/pictures/TOP 44.jpg");
    touch(root_ / "work" / "data" / "secret.jpg");
    touch(root_ / "work" / "data" / "pictures" / ".hidden.jpg");
    touch(root_ / "work" / "data" / "pictures" / "a..b.jpg");
    touch(root_ / "evil.jpg");
    EXPECT_EQ(strainPicturePath("Kaya"), std::optional<std::string>("data/pictures/Kaya.jpg"));
    EXPECT_EQ(strainPicturePath("TOP 44"), std::optional<std::string>("data/pictures/TOP 44.jpg"));
    const std::string refused[] = {"", "/", "\\", "..", "../secret", "../../../evil", "sub/Kaya",
                                   "..\\secret", ".hidden", "a..b", "Kaya\n", std::string("Ka\0ya", 5),
                                   "Ka\x01ya", "Kaya\x7f", (root_ / "evil").string(), "C:evil"};
    for (const auto& name : refused) EXPECT_EQ(strainPicturePath(name), std::nullopt) << name;
    EXPECT_EQ(strainPicturePath("Haze"), std::nullopt);   // missing: no picture, no error
}

TEST_F(DataFiles, EveryStrainOnSaleHasAPictureInTheGamesData) {
    fs::current_path(before_);   // the source folder, where the tests run
    for (const auto& entry : catalogue(ShopId::Seeds)) {
        if (entry.isHeader()) continue;
        EXPECT_TRUE(strainPicturePath(entry.text).has_value()) << entry.text;
    }
}

} // namespace
} // namespace canopia::test
