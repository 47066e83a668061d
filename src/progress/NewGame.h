// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a game: the settings window "Dialog", the New Game command and the level window.

#include <string>

#include "engine/Game.h"

namespace canopia {

enum class SettingsBox { Budget, Personal };

// File > "New Game": opens the settings window and makes the main window afresh.
void newGameCommand(Game& g);

// Shows the settings window, creating it with its defaults when it does not exist.
void openSettingsWindow(Game& g);

// Clicking a level option (1 Novice, 2 Intermediate, 3 Expert) fills in that level's presets.
void settingsChooseLevel(Game& g, int option);
// "Default": Intermediate, "200", "2".
void settingsDefault(Game& g);

// One edit of a box: `text` is what the box would hold after it. The budget box takes at most
// three characters (a longer text is refused and false returned); a box left empty or holding
// something that is not a number becomes "0" at once.
bool settingsEdit(Game& g, SettingsBox box, const std::string& text);

// Types `text` over the box: the first character replaces the whole text, each further one is
// appended, each character being one edit. An empty text empties the box in one edit.
void settingsType(Game& g, SettingsBox box, const std::string& text);

// "OK": validates and starts the game. Returns true when the game started.
bool settingsOk(Game& g);
// "Cancel": hides the settings window and shows the main window.
void settingsCancel(Game& g);

// The one-shot automatic start the save/load chooser uses when no game is running: it sets the
// window to Intermediate, "200", "2" and arms the start; firing performs OK once.
void setDefaultSettings(Game& g);
void armAutoStart(Game& g);
void fireAutoStart(Game& g);

// View > "Level" (the "Set Level" window).
void openLevelWindow(Game& g);
void levelChoose(Game& g, int option);
void levelOk(Game& g);

} // namespace canopia
