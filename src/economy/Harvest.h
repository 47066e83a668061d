// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harvesting window "Dialog10": its plant options with their yields, the six stash rows
// with their sale marks, and the "Money" box. The window is a model the Qt window binds to;
// these are its commands.

#include "engine/Game.h"
#include "state/Text.h"

namespace canopia {

inline constexpr const char* kSpaceNotOccupied = CANOPIA_TEXT("Game", "Space Not Occupied");

// Opens the window (the main window's "Harvest", the market window's "Sell"). The first
// opening fills its rows; after that it keeps what it showed while hidden, except the "Money"
// box, which shows the cash as it is at every opening.
void openHarvestWindow(Game& g);
// "Done": hides the window; it keeps its contents.
void closeHarvestWindow(Game& g);

// Clicks plant n's option. False, changing nothing, when the option is unavailable.
bool chooseHarvestPlant(Game& g, int n);

// Ticks or unticks the sale mark of stash row k (1 to 6). False when the mark is unavailable.
bool markForSale(Game& g, int k, bool on);

// "Harvest": the chosen plant's yield goes into its stash row and its slot is emptied.
void harvestPlant(Game& g);

// "Sell": the marked rows turn into cash at the value they carry.
void sellMarked(Game& g);

// Turn step, also the first opening: row values at the current price, the "Money" box, and the
// plant options with their yields.
void refreshHarvestWindow(Game& g);

// The "Money" box and the plant options with their yields, from the cash and the slots.
void refreshHarvestPlants(Game& g);

// After a saved game is loaded: the window shows the plant slots as they are, not the plants
// the file remembers.
void refreshHarvestAfterLoad(Game& g);

// Empties plant slot n after its harvest. Unlike a death, it leaves the slot's sex, its
// nutrient levels and deficiency counters, its heat and wet-day counters and its pH.
void emptyHarvestedSlot(Game& g, int n);

} // namespace canopia
