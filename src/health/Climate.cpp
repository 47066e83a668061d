#include "health/Climate.h"

namespace canopia {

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
    const bool entries[] = {m.fanFast, m.fanNormal, m.fanSlow, m.fanOff};
    const char* names[] = {"Fast", "Normal", "Slow", "Off"};
    int available = 0, current = -1;
    for (int i = 0; i < 4; ++i) {
        if (entries[i]) ++available;
        else current = i;
    }
    return available == 3 ? names[current] : "none";
}

std::string heaterSetting(const GameState& s) {
    const auto& m = s.main.menus;
    const bool entries[] = {m.heaterHigh, m.heaterLow, m.heaterOff};
    const char* names[] = {"High", "Low", "Off"};
    int available = 0, current = -1;
    for (int i = 0; i < 3; ++i) {
        if (entries[i]) ++available;
        else current = i;
    }
    return available == 2 ? names[current] : "none";
}

} // namespace canopia
