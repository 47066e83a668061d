#include "engine/DataFiles.h"

// Not built yet: these bodies are filled in with the rules.

namespace canopia {

std::optional<std::string> findDataFile(const std::string& relative) {
    (void)relative;
    return std::nullopt;
}

std::optional<std::string> strainPicturePath(const std::string& strain) {
    (void)strain;
    return std::nullopt;
}

} // namespace canopia
