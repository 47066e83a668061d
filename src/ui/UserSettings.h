// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own settings, read (never written) through QSettings under the program's name
// in the per-user settings folder; with none there, they are neither read nor written:
//   [Options] "Show Tips at Startup"  whole number, default 1; 0 keeps the tip window away
//   [Cheats]  Code1 ... Code11        the cheat codes in their order; unset or empty: the default

#include <QString>
#include <memory>

class QMainWindow;
class QSettings;

namespace canopia {
struct Settings;
}

namespace ui {

// The settings file, or nullptr when there is no per-user folder to keep it in (neither HOME nor
// XDG_CONFIG_HOME names one): then every setting takes its default and nothing is written, least
// of all in a folder made up from nothing, such as /.config.
std::unique_ptr<QSettings> userSettings();
// Why the settings are not kept, for the player; empty when they are.
QString settingsNotKept();
// Says so in the window's status bar, for as long as it runs, when the settings are not kept.
void noteSettingsNotKept(QMainWindow& window);

void readUserSettings(canopia::Settings& settings);

// [Options] "Quick Clock": true lets a press skip the clock's minute-by-minute animation. The
// window program's own choice, written when the player changes it; default false.
bool readQuickClock();
void writeQuickClock(bool on);

} // namespace ui
