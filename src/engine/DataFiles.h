#pragma once
// Files that ship with the game (help topics, tips, strain pictures) are looked up in the
// working folder first, then beside the executable, then in the installed data folder.

#include <optional>
#include <string>

namespace canopia {

// The path of data file `relative` (such as "pictures/Kaya.jpg"), or nullopt when absent.
std::optional<std::string> findDataFile(const std::string& relative);

// The picture of a strain, "<strain>.jpg". A name that could leave the data folder (a path
// separator, "..", a control character) never becomes a path: nullopt, as for a missing file.
std::optional<std::string> strainPicturePath(const std::string& strain);

} // namespace canopia
