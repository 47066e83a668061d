// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game on one per-user folder: the one that holds the folder keeps its games
// there, the other writes nothing and takes away nothing, not even a temporary file the first
// is writing, until the first has ended.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "savegame/FolderLock.h"
#include "savegame/SaveFolder.h"
#include "savegame/Snapshot.h"

namespace canopia::test {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("canopia-lock-" + std::to_string(std::random_device{}()) +
                                                 std::to_string(std::random_device{}()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void write(const std::string& name, const std::string& bytes) const { std::ofstream(path / name) << bytes; }
    bool has(const std::string& name) const { return fs::exists(path / name); }
};

TEST(FolderLock, TheSecondCopyKeepsNothingAndTakesNoFileOfTheFirst) {
    Folder folder;
    std::string first = "{\"the first copy's game\":1}";
    folder.write(kSnapshotFile, first);
    {
        FolderLock other(folder.path);   // the first copy, another open of the lock file
        ASSERT_EQ(other.take(), "");
        // Its writes in progress.
        folder.write("tavo.txt.123.tmp", "half a save");
        folder.write("continue.json.456.tmp", "half a snapshot");

        FolderStore store(folder.path);
        SnapshotFile snapshot(folder.path);
        for (const std::string& why : {store.write("a save"), snapshot.write("{}")}) {
            EXPECT_NE(why.find("another copy of Canopia (process " + std::to_string(::getpid()) + ") keeps its games in " +
                               folder.path.string()),
                      std::string::npos)
                << why;
        }
        EXPECT_TRUE(folderLock(folder.path).heldElsewhere());
        EXPECT_TRUE(folder.has("tavo.txt.123.tmp"));
        EXPECT_TRUE(folder.has("continue.json.456.tmp"));
        EXPECT_FALSE(folder.has(kSavedGameFile));
        EXPECT_EQ(snapshot.read().why, parseSnapshot(first).why);   // untouched
    }
    // The first copy has ended: its leftovers are nobody's now, and the folder is this one's.
    FolderStore store(folder.path);
    SnapshotFile snapshot(folder.path);
    EXPECT_EQ(store.write("a save"), "");
    EXPECT_EQ(snapshot.write("{}"), "");
    EXPECT_TRUE(folderLock(folder.path).held());
    EXPECT_FALSE(folder.has("tavo.txt.123.tmp"));
    EXPECT_FALSE(folder.has("continue.json.456.tmp"));
}

// The lock goes with the program however it ends: a copy killed while it holds the folder leaves
// it free for the next.
TEST(FolderLock, IsFreedWhenItsHolderIsKilled) {
    Folder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock mine(folder.path);
        const char ok = mine.take().empty() ? 'y' : 'n';
        [[maybe_unused]] const auto n = ::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    FolderLock mine(folder.path);
    const std::string why = mine.take();
    EXPECT_NE(why.find("(process " + std::to_string(child) + ")"), std::string::npos) << why;
    EXPECT_TRUE(mine.heldElsewhere());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(mine.take(), "");
    EXPECT_TRUE(mine.held());
    EXPECT_FALSE(mine.heldElsewhere());
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
} // namespace canopia::test
