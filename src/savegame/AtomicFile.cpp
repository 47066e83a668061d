// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "savegame/FolderLock.h"
#include "savegame/SaveFolder.h"

namespace canopia {

namespace fs = std::filesystem;

namespace {

void removeLeftovers(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryNameOf(name, it->path().filename().string())) continue;
        std::error_code kind;
        if (fs::is_regular_file(it->symlink_status(kind)) && !kind) fs::remove(it->path(), kind);
    }
}

} // namespace

bool syncPath(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), folder ? O_RDONLY | O_DIRECTORY : O_WRONLY);
    if (fd < 0) return false;
    // Some file systems report a failed write only when the file is closed.
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (synced) return closed;
    errno = syncError;
    return false;
}

std::string replaceFileAtomically(const fs::path& folder, const std::string& name, const std::string& text) {
    // Without a per-user folder nothing is written, least of all in whatever folder the
    // program was started in.
    if (folder.empty()) return "there is no per-user data folder to keep it in";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot make the folder " + folder.string() + ": " + ec.message();
    // Only the program that holds the folder writes there; so a leftover temporary file is never
    // another live program's file in mid-write. Looked for once per name while the lock is held,
    // not at every keep after a turn.
    FolderLock& lock = folderLock(folder);
    if (std::string why = lock.take(); !why.empty()) return why;
    if (lock.firstWriteOf(name)) removeLeftovers(folder, name);

    const fs::path file = folder / name;
    // A name of our own beside the file, so the rename stays within one file system and two
    // programs writing at once never share a temporary file.
    std::random_device rd;
    const fs::path temp = folder / (name + "." + std::to_string(rd()) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
    // Written, synced and closed through one descriptor. The data reaches the disk before the
    // name does, so a crash never leaves a file that is named but empty; some file systems
    // report a failed write only when the file is closed.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = n < 0 ? std::strerror(errno) : "nothing was written";
            ::close(fd);
            fs::remove(temp, ec);
            return "cannot write " + temp.string() + ": " + why;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        const std::string why = "cannot sync " + temp.string() + ": " + std::strerror(synced ? errno : syncError);
        fs::remove(temp, ec);
        return why;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(temp, ec);
        return "cannot replace " + file.string() + ": " + why;
    }
    syncPath(folder, true);   // the rename itself; a folder that cannot be synced still holds it
    return "";
}

} // namespace canopia
