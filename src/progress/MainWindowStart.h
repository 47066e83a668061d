// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own start-up, run whenever a main window is created. New Game and the
// game-over reset make the main window afresh, so this lives with the rules, not the turn.

#include "engine/Game.h"
#include "state/Text.h"

namespace canopia {

inline constexpr const char* kWelcomeText =
    CANOPIA_TEXT("Game", "Welcome to Canopia, to start go to 'File' > 'New Game' from the menu bar. It is recommended that before starting you view the objectives page from the menu bar 'View' > 'Objectives'. The day counters for your plants are in the bottom right of the strain picture.");

// Runs whenever a main window is created: at program start and when it is made afresh.
void mainWindowStartup(Game& g);

// Makes the main window afresh: its state and the plant tabs return to their initial values,
// then the start-up runs.
void recreateMainWindow(Game& g);

// A click (or a key) on the picture screen a lost game leaves: it closes, a fresh main window
// shows, and the tip window opens. False when the picture screen is not showing.
bool pictureScreenClicked(Game& g);

} // namespace canopia
