// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Options menu's climate entries: their devices, captions and the record's flags that make
// them usable. The command gate decides from this table whether an entry may be chosen, the
// climate rule what choosing it does, and both front ends word the entries from it.

#include <array>

#include "state/GameState.h"
#include "state/Text.h"

namespace canopia {

// The entries of the Options menu, in the menu's order.
enum class ClimateEntry { HumidifierOn, HumidifierOff, FanFast, FanNormal, FanSlow, FanOff, HeaterHigh, HeaterLow, HeaterOff };
inline constexpr int kClimateEntries = 9;

// The submenus, in the menu's order.
enum class ClimateDevice { Humidifier, Fan, Heater };
inline constexpr int kClimateDevices = 3;

struct ClimateDeviceInfo {
    const char* caption;               // "Fan Setting"
    bool ClimateMenus::*usable;        // the submenu can be opened
};

struct ClimateEntryInfo {
    ClimateDevice device;
    const char* caption;               // "Fast"
    bool ClimateMenus::*available;     // the entry can be chosen: its device is owned and it is
                                       // not the current setting
};

inline constexpr std::array<ClimateDeviceInfo, kClimateDevices> kClimateDeviceInfo{{
    {CANOPIA_TEXT("Game", "Humidifier"), &ClimateMenus::humid},
    {CANOPIA_TEXT("Game", "Fan Setting"), &ClimateMenus::fan},
    {CANOPIA_TEXT("Game", "Heater Setting"), &ClimateMenus::heater},
}};

inline constexpr std::array<ClimateEntryInfo, kClimateEntries> kClimateEntryInfo{{
    {ClimateDevice::Humidifier, CANOPIA_TEXT("Game", "On"), &ClimateMenus::humidOn},
    {ClimateDevice::Humidifier, CANOPIA_TEXT("Game", "Off"), &ClimateMenus::humidOff},
    {ClimateDevice::Fan, CANOPIA_TEXT("Game", "Fast"), &ClimateMenus::fanFast},
    {ClimateDevice::Fan, CANOPIA_TEXT("Game", "Normal"), &ClimateMenus::fanNormal},
    {ClimateDevice::Fan, CANOPIA_TEXT("Game", "Slow"), &ClimateMenus::fanSlow},
    {ClimateDevice::Fan, CANOPIA_TEXT("Game", "Off"), &ClimateMenus::fanOff},
    {ClimateDevice::Heater, CANOPIA_TEXT("Game", "High"), &ClimateMenus::heaterHigh},
    {ClimateDevice::Heater, CANOPIA_TEXT("Game", "Low"), &ClimateMenus::heaterLow},
    {ClimateDevice::Heater, CANOPIA_TEXT("Game", "Off"), &ClimateMenus::heaterOff},
}};

constexpr const ClimateEntryInfo& climateEntryInfo(ClimateEntry e) { return kClimateEntryInfo[static_cast<size_t>(e)]; }
constexpr const ClimateDeviceInfo& climateDeviceInfo(ClimateDevice d) { return kClimateDeviceInfo[static_cast<size_t>(d)]; }

// The gate's index of an entry or a device: 1 for the first.
constexpr int menuIndex(ClimateEntry e) { return static_cast<int>(e) + 1; }
constexpr int menuIndex(ClimateDevice d) { return static_cast<int>(d) + 1; }

} // namespace canopia
