#include "state/GameState.h"

#include <algorithm>

namespace canopia {

bool GameState::isOpen(const std::string& window) const {
    return std::find(openWindows.begin(), openWindows.end(), window) != openWindows.end();
}

const std::array<StrainGrownKey, 20>& strainGrownKeys() {
    static const std::array<StrainGrownKey, 20> keys{{
        {"masterkush", "Master Kush", true},
        {"afghan", "Afghan", true},
        {"cob", "California Orange Bud", false},
        {"northernlights", "Northern Lights", true},
        {"hmw", "Hawii Mauwi Waui", false},
        {"whitewidow", "White Widow", true},
        {"durbanpoison", "Durban Posion", false},
        {"citral", "Citral", true},
        {"bigbud", "Big Bud", true},
        {"haze", "Haze", true},
        {"ppp", "PPP", true},
        {"auroraindica", "Aurora Indica", true},
        {"crystal", "Crystal", true},
        {"top44", "TOP 44", true},
        {"k2", "K2", false},
        {"shiva", "Shiva", true},
        {"bluemystic", "Blue Mystic", false},
        {"misty", "Misty", true},
        {"northernbright", "Northern Bright", true},
        {"kaya", "Kaya", true},
    }};
    return keys;
}

const std::array<const char*, kTitles>& titleNames() {
    static const std::array<const char*, kTitles> names{
        "Ultimate Canopia Grower", "Supreme Grower", "Insane Grower", "Advanced Grower",
        "Excellent Grower", "Good Grower", "Average Grower", "Learning Grower",
        "Newbie Grower", "Clueless"};
    return names;
}

} // namespace canopia
