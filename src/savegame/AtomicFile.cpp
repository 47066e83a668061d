// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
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
    // another live program's file in mid-write.
    if (std::string why = folderLock(folder).take(); !why.empty()) return why;

    removeLeftovers(folder, name);
    const fs::path file = folder / name;
    // A name of our own beside the file, so the rename stays within one file system and two
    // programs writing at once never share a temporary file.
    std::random_device rd;
    const fs::path temp = folder / (name + "." + std::to_string(rd()) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            const std::string why = std::strerror(errno);
            fs::remove(temp, ec);
            return "cannot write " + temp.string() + ": " + why;
        }
    }
    // The data reaches the disk before the name does, so a crash never leaves a file that is
    // named but empty.
    if (!syncPath(temp, false)) {
        const std::string why = "cannot sync " + temp.string() + ": " + std::strerror(errno);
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
