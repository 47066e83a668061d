// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One program at a time keeps its games in a per-user folder. Two copies of the game writing
// the same saved game and the same kept game would replace each other's files, and the clean-up
// of one would take away the other's file in mid-write. The first copy holds a lock on the
// folder for as long as it runs (an advisory lock on a file in the folder, which the system
// lets go of when the program ends, however it ends); a later copy plays on without saving or
// keeping its game, and says so, until it can take the lock itself.

#include <filesystem>
#include <set>
#include <string>

namespace canopia {

inline constexpr const char* kFolderLockFile = "canopia.lock";

class FolderLock {
public:
    explicit FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock unless it is held already; the folder is made when missing. Returns ""
    // when held, otherwise why not (heldElsewhere() says whether another program holds it).
    std::string take();
    bool held() const { return fd_ >= 0; }
    // The last take found the folder held by another program.
    bool heldElsewhere() const { return elsewhere_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Whether `name` is written for the first time since the lock was taken. Only then can the
    // folder hold a temporary file of that name that is nobody's (a writer killed in mid-write):
    // while this program holds the lock, no other writes there, and its own failed writes take
    // their temporary files away.
    bool firstWriteOf(const std::string& name) { return swept_.insert(name).second; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    bool elsewhere_ = false;
    std::set<std::string> swept_;
};

// This program's lock on a folder, shared by everything in it that writes there (the saved
// game and the kept game), kept until the program ends.
FolderLock& folderLock(const std::filesystem::path& folder);

} // namespace canopia
