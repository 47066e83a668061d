#include "health/Climate.h"

#include <array>

namespace canopia {

namespace {

// An owned device has exactly one unavailable entry, its current setting.
template <size_t N>
std::string currentSetting(const std::array<bool, N>& available, const std::array<const char*, N>& names) {
    int unavailable = 0, current = 0;
    for (size_t i = 0; i < N; ++i)
        if (!available[i]) {
            ++unavailable;
            current = static_cast<int>(i);
        }
    return unavailable == 1 ? names[static_cast<size_t>(current)] : "none";
}

} // namespace

// The entry of the current setting is the one unavailable entry of an owned device's submenu;
// a device whose entries are all unavailable is not owned.
std::string humidifierSetting(const GameState& s) {
    const auto& m = s.main.menus;
    if (m.humidOff && !m.humidOn) return "On";
    if (m.humidOn && !m.humidOff) return "Off";
    return "none";
}

std::string fanSetting(const GameState& s) {
    const auto& m = s.main.menus;
    return currentSetting<4>({m.fanFast, m.fanNormal, m.fanSlow, m.fanOff}, {"Fast", "Normal", "Slow", "Off"});
}

std::string heaterSetting(const GameState& s) {
    const auto& m = s.main.menus;
    return currentSetting<3>({m.heaterHigh, m.heaterLow, m.heaterOff}, {"High", "Low", "Off"});
}

} // namespace canopia
