#include "engine/DataFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace canopia {

namespace fs = std::filesystem;

namespace {

fs::path executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// A relative path that stays below the folder it is looked up in.
bool staysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

// Whether `p` is a file; when its lookup failed otherwise than by its absence, `why` says why.
bool isRegularFile(const fs::path& p, std::string& why) {
    std::error_code ec;
    const fs::file_status status = fs::status(p, ec);
    if (ec && status.type() != fs::file_type::not_found && why.empty()) why = p.string() + ": " + ec.message();
    return fs::is_regular_file(status);
}

} // namespace

namespace {

std::vector<std::string> findDataFolders() {
    std::vector<std::string> folders;
    const fs::path exeDir = executableFolder();
    if (!exeDir.empty()) folders.push_back((exeDir / ".." / "share" / "canopia").lexically_normal().string());
#ifdef CANOPIA_INSTALLED_DATA_DIR
    folders.emplace_back(CANOPIA_INSTALLED_DATA_DIR);
#endif
#if defined(CANOPIA_BUILD_DIR) && defined(CANOPIA_SOURCE_DATA_DIR)
    // A program of the build tree reads the data where it is kept.
    std::error_code ec;
    const fs::path build = fs::weakly_canonical(fs::path(CANOPIA_BUILD_DIR), ec);   // as /proc names the program
    const auto [end, rest] = std::mismatch(build.begin(), build.end(), exeDir.begin(), exeDir.end());
    if (!ec && !exeDir.empty() && end == build.end()) folders.emplace_back(CANOPIA_SOURCE_DATA_DIR);
#endif
    return folders;
}

} // namespace

const std::vector<std::string>& dataFolders() {
    // Where the program lies does not change while it runs.
    static const std::vector<std::string> folders = findDataFolders();
    return folders;
}

std::optional<std::string> findDataFileIn(const std::vector<std::string>& folders, const std::string& relative,
                                          std::string& why) {
    why.clear();
    const fs::path rel(relative);
    if (!staysInside(rel)) return std::nullopt;
    for (const auto& folder : folders) {
        if (!fs::path(folder).is_absolute()) continue;   // relative would mean the working folder
        fs::path candidate = fs::path(folder) / rel;
        if (isRegularFile(candidate, why)) {
            why.clear();
            return candidate.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> findDataFileIn(const std::vector<std::string>& folders, const std::string& relative) {
    std::string why;
    return findDataFileIn(folders, relative, why);
}

std::optional<std::string> findDataFile(const std::string& relative, std::string& why) {
    return findDataFileIn(dataFolders(), relative, why);
}

std::optional<std::string> findDataFile(const std::string& relative) { return findDataFileIn(dataFolders(), relative); }

std::optional<std::string> strainPictureFile(const std::string& strain) {
    // The name may come from a saved file: it must stay one plain file name.
    if (strain.empty() || strain.size() > 200 || strain.front() == '.') return std::nullopt;
    if (strain.find("..") != std::string::npos) return std::nullopt;
    for (unsigned char c : strain)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return std::nullopt;
    return "pictures/" + strain + ".jpg";
}

std::optional<std::string> strainPicturePath(const std::string& strain) {
    const auto file = strainPictureFile(strain);
    return file ? findDataFile(*file) : std::nullopt;
}

} // namespace canopia
