// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that ship with the game (help topics, tips, strain pictures) are looked up in the
// installed data folder (share/canopia beside the program's bin, then the configured one); a
// program run from the build tree reads the source tree's. Never in the folder the program
// happens to be started in: a stray file there must not change what the game shows.

#include <optional>
#include <string>
#include <vector>

namespace canopia {

// The folders data files are looked up in, in order; every one an absolute path.
const std::vector<std::string>& dataFolders();

// The path of data file `relative` (such as "pictures/Kaya.jpg"), or nullopt when absent.
std::optional<std::string> findDataFile(const std::string& relative);
// The same lookup in the given folders. A relative path that could leave them is never
// looked up.
std::optional<std::string> findDataFileIn(const std::vector<std::string>& folders, const std::string& relative);
// The same lookups, telling why a file that may be there could not be looked at: when it is
// not found, `why` is "<path>: <the system's reason>" for the first folder whose lookup failed
// otherwise than by the file's absence (a folder that cannot be read), or "" when it is simply
// absent.
std::optional<std::string> findDataFileIn(const std::vector<std::string>& folders, const std::string& relative,
                                          std::string& why);
std::optional<std::string> findDataFile(const std::string& relative, std::string& why);

// The language of the data files shown ("de": help topics and tips under the data folder's
// "de/"); the window program sets it from its locale, the console never does. "" is English.
void setDataLanguage(const std::string& language);
// findDataFile for a file that may be translated: "<language>/<relative>" when the data
// language has it, else `relative` itself.
std::optional<std::string> findLocalizedDataFile(const std::string& relative);
std::optional<std::string> findLocalizedDataFile(const std::string& relative, std::string& why);

// The folders the window program's compiled translations are looked up in: "translations"
// under each data folder, and the build's own for a program of the build tree.
std::vector<std::string> translationFolders();

// "pictures/<strain>.jpg". A name that could leave the data folder (a path separator, "..", a
// control character) never becomes a path: nullopt.
std::optional<std::string> strainPictureFile(const std::string& strain);
// The picture of a strain, or nullopt when the name is refused or the file missing.
std::optional<std::string> strainPicturePath(const std::string& strain);

} // namespace canopia
