#include "savegame/SaveFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace canopia {

namespace fs = std::filesystem;

SaveRead FolderStore::read() {
    SaveRead r;
    std::error_code ec;
    const fs::path path = file();
    if (!fs::exists(path, ec)) {
        r.outcome = ec ? SaveRead::Outcome::Failed : SaveRead::Outcome::Missing;
        r.why = ec.message();
        return r;
    }
    if (!fs::is_regular_file(path, ec)) {
        r.outcome = SaveRead::Outcome::Failed;
        r.why = "not a file";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.outcome = SaveRead::Outcome::Failed;
        r.why = std::strerror(errno);
        return r;
    }
    r.bytes.resize(kMaxBytes);
    in.read(r.bytes.data(), static_cast<std::streamsize>(kMaxBytes));
    r.bytes.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        r.outcome = SaveRead::Outcome::Failed;
        r.why = "read error";
        r.bytes.clear();
        return r;
    }
    r.outcome = SaveRead::Outcome::Read;
    return r;
}

bool FolderStore::replace(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) why = ec.message();
    return !ec;
}

std::string FolderStore::write(const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot make the folder " + folder_.string() + ": " + ec.message();

    // A name of our own beside the saved game, so the rename stays within one file system.
    std::random_device rd;
    const fs::path temp = folder_ / (std::string(kSavedGameFile) + "." + std::to_string(rd()) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write in " + folder_.string() + ": " + std::strerror(errno);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return "cannot write " + temp.string();
        }
    }
    std::string why;
    if (!replace(temp, file(), why)) {
        fs::remove(temp, ec);
        return "cannot replace " + file().string() + ": " + why;
    }
    return "";
}

fs::path defaultGameFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (data && *data && fs::path(data).is_absolute()) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "Canopia" / "canopia";
}

} // namespace canopia
