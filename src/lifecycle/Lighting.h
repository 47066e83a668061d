// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lighting window "Dialog8": lamps for the plants; sprouting.

#include "engine/Game.h"

namespace canopia {

void openLightingWindow(Game& g);      // main window "Lights"
void closeLightingWindow(Game& g);     // "Close"
// Chooses lamp row `row` (1..5). False when out of range or the row holds no lamp.
bool chooseLampRow(Game& g, int row);
// "OK": assigns the chosen lamp to the selected plants.
void lightingOk(Game& g);

// Turn steps.
void sprouting(Game& g);
void vegetatingWithoutCycle(Game& g);

} // namespace canopia
