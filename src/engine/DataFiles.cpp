// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DataFiles.h"

#include <algorithm>
#include <cctype>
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

// A program of the build tree reads the data where it is kept.
bool programInBuildTree() {
#ifdef CANOPIA_BUILD_DIR
    const fs::path exeDir = executableFolder();
    std::error_code ec;
    const fs::path build = fs::weakly_canonical(fs::path(CANOPIA_BUILD_DIR), ec);   // as /proc names the program
    const auto [end, rest] = std::mismatch(build.begin(), build.end(), exeDir.begin(), exeDir.end());
    return !ec && !exeDir.empty() && end == build.end();
#else
    return false;
#endif
}

std::vector<std::string> findDataFolders() {
    std::vector<std::string> folders;
    const fs::path exeDir = executableFolder();
    if (!exeDir.empty()) folders.push_back((exeDir / ".." / "share" / "canopia").lexically_normal().string());
#ifdef CANOPIA_INSTALLED_DATA_DIR
    folders.emplace_back(CANOPIA_INSTALLED_DATA_DIR);
#endif
#ifdef CANOPIA_SOURCE_DATA_DIR
    if (programInBuildTree()) folders.emplace_back(CANOPIA_SOURCE_DATA_DIR);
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

namespace {
std::string& dataLanguage() {
    static std::string language;
    return language;
}

// A language name that may become a folder name: letters, digits, '_' and '-' only.
bool plainLanguage(const std::string& language) {
    if (language.empty() || language.size() > 16) return false;
    for (unsigned char c : language)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}
} // namespace

void setDataLanguage(const std::string& language) { dataLanguage() = plainLanguage(language) ? language : ""; }

std::optional<std::string> findLocalizedDataFile(const std::string& relative) {
    if (!dataLanguage().empty())
        if (auto translated = findDataFile(dataLanguage() + "/" + relative)) return translated;
    return findDataFile(relative);
}

std::optional<std::string> findLocalizedDataFile(const std::string& relative, std::string& why) {
    if (!dataLanguage().empty())
        if (auto translated = findDataFile(dataLanguage() + "/" + relative)) return translated;
    return findDataFile(relative, why);
}

std::vector<std::string> translationFolders() {
    std::vector<std::string> folders;
    for (const auto& folder : dataFolders()) folders.push_back((fs::path(folder) / "translations").string());
#ifdef CANOPIA_BUILD_DIR
    if (programInBuildTree()) folders.push_back((fs::path(CANOPIA_BUILD_DIR) / "translations").string());
#endif
    return folders;
}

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
