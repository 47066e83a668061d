// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/SaveFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

#include "savegame/FolderLock.h"

namespace canopia {

namespace fs = std::filesystem;

// ---- the system's calls ------------------------------------------------------------------

int FileCalls::open(const char* path, int flags, unsigned mode) { return ::open(path, flags, mode); }
long FileCalls::read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
long FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }

// One FileCalls shared by every caller, made on first use; it hands each call straight to the
// system, and code that is given a FileCalls can be given another in its place.
FileCalls& systemFileCalls() {
    static FileCalls calls;
    return calls;
}

namespace {

// The message is copied into a string, so a later strerror call cannot change text already
// returned.
std::string errorText(int error) { return std::strerror(error); }

// Reads to the end of the file, at most `limit` bytes; false with errno set on a failing read.
bool readAll(FileCalls& calls, int fd, std::string& out, std::size_t limit) {
    // A 64 KiB stack buffer is refilled each turn, and no read asks for more than is left below
    // `limit`.
    char buffer[65536];
    while (out.size() < limit) {
        // With limit 100,000 and 65,536 bytes already read, want is min(65,536, 34,464) = 34,464.
        const std::size_t want = std::min(sizeof buffer, limit - out.size());
        const long got = calls.read(fd, buffer, want);
        if (got < 0) {
            // A read broken off by a signal is tried again rather than reported.
            if (errno == EINTR) continue;
            return false;
        }
        // A zero read is the file's end. Reaching `limit` also ends the loop and returns true, so
        // a longer file comes back as its first `limit` bytes.
        if (got == 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// Writes every byte, however the system splits the writes; false with errno set on failure.
bool writeAll(FileCalls& calls, int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const long put = calls.write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that puts nothing would loop forever, so it fails with EIO.
        if (put == 0) {
            errno = EIO;
            return false;
        }
        // A short write moves on past what was put: 10 bytes with 4 put leaves 6 for the next
        // call.
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace

// ---- the folder store ----------------------------------------------------------------------

FolderStore::FolderStore(fs::path folder, FileCalls& calls, std::string whyNoFolder)
    : folder_(std::move(folder)), calls_(calls), whyNoFolder_(std::move(whyNoFolder)) {}

// An empty reason falls back to kNoGameFolder.
std::string FolderStore::noFolder() const { return whyNoFolder_.empty() ? kNoGameFolder : whyNoFolder_; }

bool isTemporaryNameOf(const std::string& file, const std::string& name) {
    const std::string head = file + ".";
    const std::string tail = ".tmp";
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    for (std::size_t i = head.size(); i < name.size() - tail.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

SaveRead FolderStore::read() {
    SaveRead r;
    if (folder_.empty()) {
        r.outcome = SaveRead::Outcome::Failed;
        r.why = noFolder();
        return r;
    }
    const fs::path path = file();
    const int fd = calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        // Only ENOENT counts as Missing, so a caller can tell "no saved game" from "a saved game
        // that cannot be read".
        r.outcome = errno == ENOENT ? SaveRead::Outcome::Missing : SaveRead::Outcome::Failed;
        r.why = errorText(errno);
        return r;
    }
    struct stat st {};
    const bool looked = ::fstat(fd, &st) == 0;
    // errno is kept before close can overwrite it.
    const int lookError = errno;
    // Directories, devices and pipes are refused before any read.
    if (!looked || !S_ISREG(st.st_mode)) {
        calls_.close(fd);
        r.outcome = SaveRead::Outcome::Failed;
        r.why = looked ? path.string() + " is not a file" : "cannot read " + path.string() + ": " + errorText(lookError);
        return r;
    }
    // The read stops at kMaxBytes. errno is saved before the close below can change it.
    const bool whole = readAll(calls_, fd, r.bytes, kMaxBytes);
    const int readError = errno;
    calls_.close(fd);   // nothing was written: a failing close loses nothing
    if (!whole) {
        r.outcome = SaveRead::Outcome::Failed;
        r.why = "cannot read " + path.string() + ": " + errorText(readError);
        // A failed read never hands back part of the file.
        r.bytes.clear();
        return r;
    }
    r.outcome = SaveRead::Outcome::Read;
    return r;
}

void FolderStore::removeLeftovers() {
    std::error_code ec;
    // The error_code forms make an unreadable folder end the loop quietly instead of throwing.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name)) continue;
        std::error_code kind;
        // symlink_status keeps a link that carries such a name from being followed. Only regular
        // files are unlinked, and a failing unlink is ignored.
        if (fs::is_regular_file(it->symlink_status(kind)) && !kind) calls_.unlink(it->path().c_str());
    }
}

// The steps go: make the folder, take its lock, clear leftovers, fill a fresh temporary file,
// fsync, close, rename over `target`, fsync the folder. A failure before the rename removes the
// temporary file and leaves `target` as it was.
std::string FolderStore::replaceFile(const fs::path& target, const std::function<std::string(int)>& fill) {
    if (folder_.empty()) return noFolder();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot make the folder " + folder_.string() + ": " + ec.message();
    // Only the program holding the folder writes there, so a temporary file found now is no
    // live program's: another copy's write in progress is never taken away.
    if (std::string why = folderLock(folder_).take(); !why.empty()) return why;
    removeLeftovers();

    // A name of our own beside the saved game, so the rename stays within one file system.
    std::random_device rd;
    fs::path temp;
    int fd = -1;
    // Up to eight random names are tried. Only EEXIST leads to another try; any other error stops
    // at once.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = folder_ / (std::string(kSavedGameFile) + "." + std::to_string(rd()) + ".tmp");
        fd = calls_.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return "cannot write in " + folder_.string() + ": " + errorText(errno);

    // Closes the descriptor if it is still open, then removes the temporary file.
    auto giveUp = [&](std::string why) {
        if (fd >= 0) calls_.close(fd);
        calls_.unlink(temp.c_str());
        return why;
    };
    if (std::string why = fill(fd); !why.empty()) return giveUp("cannot write " + temp.string() + ": " + why);
    if (calls_.fsync(fd) != 0) return giveUp("cannot write " + temp.string() + " to the disk: " + errorText(errno));
    // Some file systems report a failed write only when the file is closed.
    const int closed = calls_.close(fd);
    // giveUp must not close the descriptor a second time.
    fd = -1;
    if (closed != 0) return giveUp("cannot write " + temp.string() + " to the disk: " + errorText(errno));
    if (calls_.rename(temp.c_str(), target.c_str()) != 0)
        return giveUp("cannot replace " + target.string() + ": " + errorText(errno));

    // The rename is on the disk only once the folder is.
    const int dir = calls_.open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // Past the rename, failures skip giveUp: the target is already replaced, and only that the
    // change is on the disk is still unknown.
    if (dir < 0) return "cannot write " + folder_.string() + " to the disk: " + errorText(errno);
    const bool synced = calls_.fsync(dir) == 0;
    // Kept before close can change errno.
    const int syncError = errno;
    calls_.close(dir);
    if (!synced) return "cannot write " + folder_.string() + " to the disk: " + errorText(syncError);
    return "";
}

std::string FolderStore::write(const std::string& bytes) {
    return replaceFile(file(), [&](int fd) {
        return writeAll(calls_, fd, bytes.data(), bytes.size()) ? std::string() : errorText(errno);
    });
}

// Copies the saved game to kSavedGameCopy through the same replace. With no saved game it returns
// "" and copies nothing.
std::string FolderStore::keepCopy() {
    if (folder_.empty()) return noFolder();
    const fs::path original = file();
    const int from = calls_.open(original.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (from < 0) return errno == ENOENT ? "" : "cannot read " + original.string() + ": " + errorText(errno);
    const std::string why = replaceFile(folder_ / kSavedGameCopy, [&](int to) {
        char buffer[65536];
        for (;;) {
            const long got = calls_.read(from, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            // Read errors are reported as they stand; write errors get the path prefix from
            // replaceFile.
            if (got < 0) return "cannot read " + original.string() + ": " + errorText(errno);
            if (got == 0) return std::string();
            if (!writeAll(calls_, to, buffer, static_cast<std::size_t>(got))) return errorText(errno);
        }
    });
    // Closed whether or not replaceFile ever called fill.
    calls_.close(from);
    return why;
}

// XDG_DATA_HOME is used only when it is set, non-empty and absolute; otherwise HOME/.local/share
// is used. HOME=/home/a gives /home/a/.local/share/Canopia/canopia. With neither usable, the
// result is an empty path, which FolderStore's methods take as having no folder.
fs::path defaultGameFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (data && *data && fs::path(data).is_absolute()) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home || !fs::path(home).is_absolute()) return {};
        base = fs::path(home) / ".local" / "share";
    }
    return base / "Canopia" / "canopia";
}

} // namespace canopia
