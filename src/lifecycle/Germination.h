// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seed window "form3": seed stock and germination, and the germination steps of a turn.

#include <string>

#include "engine/Game.h"

namespace canopia {

// Plants of these strains are female from the start.
bool isFeminized(const std::string& strain);

void openSeedWindow(Game& g);          // main window "Seeds"
void closeSeedWindow(Game& g);         // "Close"
// Chooses stock row `row` (1..10). False when out of range or the row's option is unusable.
bool chooseSeedRow(Game& g, int row);
// "Germinate".
void germinate(Game& g);

// Turn steps.
void germinationNotices(Game& g);
void germinationTimer(Game& g);
void germinationOutcome(Game& g);
void plantingDeadline(Game& g);

} // namespace canopia
