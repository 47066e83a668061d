// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/GameState.h"

#include <algorithm>
#include <array>

#include "state/Catalogue.h"
#include "state/Text.h"

namespace canopia {

bool GameState::isOpen(std::string_view window) const {
    return std::find(openWindows.begin(), openWindows.end(), window) != openWindows.end();
}

const std::array<StrainGrownKey, 20>& strainGrownKeys() {
    static const std::array<StrainGrownKey, 20> keys = [] {
        std::array<StrainGrownKey, 20> k{};
        for (size_t i = 0; i < k.size(); ++i) {
            const Strain& strain = strains()[i];
            // The catalogue's texts are literals, so each view ends in a terminating zero.
            k[i] = {strain.key.data(), strain.name.data(), strain.sold};
        }
        return k;
    }();
    return keys;
}

const std::array<const char*, kTitles>& titleNames() {
    static const std::array<const char*, kTitles> names{
        CANOPIA_TEXT("Game", "Ultimate Canopia Grower"), CANOPIA_TEXT("Game", "Supreme Grower"), CANOPIA_TEXT("Game", "Insane Grower"), CANOPIA_TEXT("Game", "Advanced Grower"),
        CANOPIA_TEXT("Game", "Excellent Grower"), CANOPIA_TEXT("Game", "Good Grower"), CANOPIA_TEXT("Game", "Average Grower"), CANOPIA_TEXT("Game", "Learning Grower"),
        CANOPIA_TEXT("Game", "Newbie Grower"), CANOPIA_TEXT("Game", "Clueless")};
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
