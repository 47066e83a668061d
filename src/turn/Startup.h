// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program start, as both front ends run it: a fresh record and its main window.

#include "engine/Game.h"
#include "progress/MainWindowStart.h"

namespace canopia {

// Runs once when the program starts, after the game object is made.
void startProgram(Game& g);

} // namespace canopia
