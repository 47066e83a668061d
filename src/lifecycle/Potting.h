// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pot window "Dialog3": compost bags, pot sizes, additives; potting and transplanting.

#include <string>

#include "engine/Game.h"

namespace canopia {

void openPotWindow(Game& g);           // main window "Pots"
// The game opens the pot window by itself when a seed germinates during a six-hour press.
void openPotWindowByGame(Game& g);
void closePotWindow(Game& g);          // "Cancel"
// Clicking compost bag option `bag` (1..5) / size option `size` (1..4). False when unusable.
bool potChooseBag(Game& g, int bag);
bool potChooseSize(Game& g, int size);
// Ticking "Add Vermiculite" / "Add Perlite". False when the box is unusable (not bought).
bool potSetVermiculite(Game& g, bool on);
bool potSetPerlite(Game& g, bool on);
// "OK": pots or transplants the selected plants.
void potOk(Game& g);
// "Discard" of bag `bag` (1..5). False when the button is unusable.
bool discardBag(Game& g, int bag);

// Turn steps.
void soilAdditives(Game& g);
void potBoundStunting(Game& g);

} // namespace canopia
