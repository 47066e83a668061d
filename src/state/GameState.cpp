#include "state/GameState.h"

#include <algorithm>
#include <array>

namespace canopia {

bool GameState::isOpen(std::string_view window) const {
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

namespace {

// An owned device has exactly one unavailable entry, its current setting.
// The entries are in the order of the setting's enum after its None.
template <class Setting, size_t N>
Setting currentSetting(const std::array<bool, N>& available) {
    int unavailable = 0, current = 0;
    for (size_t i = 0; i < N; ++i)
        if (!available[i]) {
            ++unavailable;
            current = static_cast<int>(i) + 1;
        }
    return unavailable == 1 ? static_cast<Setting>(current) : Setting::None;
}

} // namespace

// The entry of the current setting is the one unavailable entry of an owned device's submenu;
// a device whose entries are all unavailable is not owned.
HumidifierSetting humidifierSetting(const GameState& s) {
    const auto& m = s.main.menus;
    if (m.humidOff && !m.humidOn) return HumidifierSetting::On;
    if (m.humidOn && !m.humidOff) return HumidifierSetting::Off;
    return HumidifierSetting::None;
}

FanSetting fanSetting(const GameState& s) {
    const auto& m = s.main.menus;
    return currentSetting<FanSetting, 4>({m.fanFast, m.fanNormal, m.fanSlow, m.fanOff});
}

bool fanOwned(const GameState& s) {
    const auto& m = s.main.menus;
    return m.fanFast || m.fanNormal || m.fanSlow || m.fanOff;
}

HeaterSetting heaterSetting(const GameState& s) {
    const auto& m = s.main.menus;
    return currentSetting<HeaterSetting, 3>({m.heaterHigh, m.heaterLow, m.heaterOff});
}

} // namespace canopia
