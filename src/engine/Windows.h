// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the game's windows, as the rules and the console call them.

namespace canopia::win {

// The strings, not the constant names, are what a window is known by: open windows are found by
// comparing exact names, so two constants must never share a string.
inline constexpr const char* Main = "Form1";
// Inside namespace win this constant hides the Settings struct of canopia, so code in this
// namespace must write canopia::Settings to mean the struct.
inline constexpr const char* Settings = "Dialog";
inline constexpr const char* Level = "Form2";
inline constexpr const char* History = "Dialog1";
// The comparison is case sensitive, so this lower-case first letter, like that of SeedShop, must
// be kept exactly.
inline constexpr const char* Seeds = "form3";
inline constexpr const char* Pots = "Dialog3";
inline constexpr const char* Lighting = "Dialog8";
inline constexpr const char* Watering = "Dialog9";
inline constexpr const char* Harvesting = "Dialog10";
inline constexpr const char* Market = "Dialog13";
inline constexpr const char* Cheat = "Dialog12";
inline constexpr const char* SeedShop = "dialog2";
inline constexpr const char* CompostShop = "Dialog4";
inline constexpr const char* LightShop = "Dialog5";
inline constexpr const char* EquipmentShop = "Dialog7";
inline constexpr const char* Tip = "frmTip";
inline constexpr const char* About = "frmSplash";
inline constexpr const char* Congratulations = "frmSplash1";
inline constexpr const char* LostGame = "frmSplash2";
inline constexpr const char* Help = "Form7";
inline constexpr const char* Objectives = "Form8";
inline constexpr const char* StrainsGrown = "Form9";
inline constexpr const char* Statistics = "Form4";
inline constexpr const char* SaveLoad = "Form82";
inline constexpr const char* Save = "Form81";
inline constexpr const char* Load = "Form83";

} // namespace canopia::win
