// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the saved game is kept. The game reads and writes it only through this small
// interface, so tests can use a folder of their own or a store that fails on purpose.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace canopia {

inline constexpr const char* kSavedGameFile = "tavo.txt";
// Where a load that could read only part of the saved game keeps the file as it was, before
// the re-save replaces it.
inline constexpr const char* kSavedGameCopy = "tavo.txt.bak";

struct SaveRead {
    enum class Outcome { Read, Missing, Failed } outcome = Outcome::Missing;
    std::string bytes;                 // the file as it is on disk (Read)
    std::string why;                   // what went wrong (Failed)
};

class SaveStore {
public:
    virtual ~SaveStore() = default;
    virtual SaveRead read() = 0;
    // Replaces the saved game with `bytes` as one step: the old game stays whole until the new
    // one is complete. Returns "" when written, otherwise why not (the old game is untouched).
    virtual std::string write(const std::string& bytes) = 0;
    // Keeps the saved game's present bytes, whole, beside it (kSavedGameCopy), replacing an
    // older copy the same safe way. Returns "" when kept (or when there is no saved game),
    // otherwise why not.
    virtual std::string keepCopy() = 0;
};

// The system calls the folder store makes, each with the C library's meaning (-1 and errno on
// failure). The store makes every call through one of these, so a test can fail any of them.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, unsigned mode);
    virtual long read(int fd, void* buffer, std::size_t size);
    virtual long write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The calls as the system makes them.
FileCalls& systemFileCalls();

// The saved game `tavo.txt` in a folder. A save writes a temporary file beside it, syncs it to
// the disk, renames it over the old game and syncs the folder, checking every step; a step
// that fails leaves the old game as it was (but for a failing sync of the folder, which comes
// after the rename and is still reported). Temporary files an interrupted save left behind
// are removed by the next save. The folder is made when the first game is saved.
//
// A store with no folder (empty path) refuses to read or write and says why: the game never
// falls back to the folder it happens to be started in.
// Whether `name` is a temporary file made while replacing the file `file` beside it
// ("<file>.<digits>.tmp"): what an interrupted write leaves behind.
bool isTemporaryNameOf(const std::string& file, const std::string& name);

class FolderStore : public SaveStore {
public:
    explicit FolderStore(std::filesystem::path folder, FileCalls& calls = systemFileCalls(),
                         std::string whyNoFolder = "");

    SaveRead read() override;
    std::string write(const std::string& bytes) override;
    std::string keepCopy() override;

    std::filesystem::path file() const { return folder_ / kSavedGameFile; }
    const std::filesystem::path& folder() const { return folder_; }

    // No saved game is ever longer; a longer file is read only this far.
    static constexpr std::size_t kMaxBytes = 1u << 20;

    // Whether a name in the folder is one of the temporary files a save makes
    // ("tavo.txt.<digits>.tmp"); nothing else there is ever removed.
    static bool isTemporaryName(const std::string& name) { return isTemporaryNameOf(kSavedGameFile, name); }

private:
    // Writes `target` anew through a temporary file: `fill` writes the contents into the open
    // temporary file and returns "" or why it could not.
    std::string replaceFile(const std::filesystem::path& target, const std::function<std::string(int)>& fill);
    void removeLeftovers();
    std::string noFolder() const;

    std::filesystem::path folder_;
    FileCalls& calls_;
    std::string whyNoFolder_;
};

// The folder the programs keep the saved game in when nothing else is said:
// $XDG_DATA_HOME/Canopia/canopia, or $HOME/.local/share/Canopia/canopia (where Qt's
// AppDataLocation puts it for this program's organisation and application names). Empty when
// neither names an absolute folder: there is then nowhere to keep a game.
std::filesystem::path defaultGameFolder();

// Why there is no folder when defaultGameFolder() is empty.
inline constexpr const char* kNoGameFolder =
    "there is no folder to keep it in: neither HOME nor XDG_DATA_HOME names one";

} // namespace canopia
