// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>

namespace canopia {

namespace fs = std::filesystem;

// Closing the descriptor lets go of the lock; the locks handed out by folderLock sit in a static
// map, so this runs only as the program exits.
FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string FolderLock::take() {
    // A repeat take while the lock is held returns at once and leaves swept_ alone, so leftovers
    // are still looked for once per name per hold.
    if (fd_ >= 0) return "";
    elsewhere_ = false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot make the folder " + folder_.string() + ": " + ec.message();
    const fs::path path = folder_ / kFolderLockFile;
    // O_NOFOLLOW refuses a lock file that is a symbolic link; there is no O_TRUNC, so the holder's
    // process number stays readable to a copy that fails to lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return "cannot lock the folder " + folder_.string() + ": " + std::strerror(errno);
    int locked = 0;
    // LOCK_NB makes a second copy fail at once instead of waiting; only an interrupted call is
    // tried again.
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        std::string who;
        if (error == EWOULDBLOCK) {
            // The holder wrote its process number into the file when it took the lock.
            char text[32] = {};
            // A holder's "4321\n" yields " (process 4321)"; unreadable text, or a number of 0 or
            // less, leaves the reason without it.
            const long got = ::pread(fd, text, sizeof text - 1, 0);
            long pid = 0;
            if (got > 0 && std::from_chars(text, text + got, pid).ec == std::errc() && pid > 0)
                who = " (process " + std::to_string(pid) + ")";
        }
        ::close(fd);
        if (error != EWOULDBLOCK) return "cannot lock the folder " + folder_.string() + ": " + std::strerror(error);
        elsewhere_ = true;
        return "another copy of Canopia" + who + " keeps its games in " + folder_.string();
    }
    // Who holds it, for the other copies to tell; the lock itself needs no contents.
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool told =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<long>(pid.size());
    // The descriptor stays open for the life of the lock, and swept_ starts empty for each new
    // hold.
    fd_ = fd;
    swept_.clear();
    return "";
}

FolderLock& folderLock(const fs::path& folder) {
    static std::map<fs::path, std::unique_ptr<FolderLock>> locks;
    // Keyed by the lexically normal path, so "a/./b" and "a/b" share one lock.
    std::unique_ptr<FolderLock>& lock = locks[folder.lexically_normal()];
    if (!lock) lock = std::make_unique<FolderLock>(folder);
    return *lock;
}

} // namespace canopia
