// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Main-window commands that belong to no single rule: the plant Select boxes and the
// "Previous Information" window.

#include "engine/Game.h"

namespace canopia {

// Ticks or unticks plant n's Select box. False when the box is unusable or n is out of range.
bool selectPlant(Game& g, int n, bool on);

void openHistory(Game& g);
// "Clear": empties the history and closes the window.
void clearHistory(Game& g);
// "Close": hides the window; the list stays.
void closeHistory(Game& g);

} // namespace canopia
