#pragma once
// Where the saved game is kept. The game reads and writes it only through this small
// interface, so tests can use a folder of their own or a store that fails on purpose.

#include <filesystem>
#include <optional>
#include <string>

namespace canopia {

inline constexpr const char* kSavedGameFile = "tavo.txt";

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
};

// The saved game `tavo.txt` in a folder: written to a temporary file beside it and renamed
// over it. The folder is made when the first game is saved.
class FolderStore : public SaveStore {
public:
    explicit FolderStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    SaveRead read() override;
    std::string write(const std::string& bytes) override;

    std::filesystem::path file() const { return folder_ / kSavedGameFile; }
    const std::filesystem::path& folder() const { return folder_; }

    // No saved game is ever longer; a longer file is read only this far.
    static constexpr std::size_t kMaxBytes = 1u << 20;

protected:
    // The last step of a save; tests make it fail to see an interrupted save.
    virtual bool replace(const std::filesystem::path& from, const std::filesystem::path& to, std::string& why);

private:
    std::filesystem::path folder_;
};

// The folder the window program keeps its saved game in on this machine when nothing else is
// said: $XDG_DATA_HOME/Canopia/canopia, or ~/.local/share/Canopia/canopia (where Qt's
// AppDataLocation puts it for this program's organisation and application names).
std::filesystem::path defaultGameFolder();

} // namespace canopia
