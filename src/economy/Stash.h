// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stash rows and their total.

#include "economy/Money.h"
#include "engine/Game.h"

namespace canopia {

// The main window's "Stash": the sum of the six rows, in four-decimal fixed point.
void stashTotal(Game& g);

// After a press of "Done": the bought-ounces row is valued at the current price again.
void refreshBoughtStashValue(Game& g);

// Row k (1 to 6) of the stash.
StashRow& stashRow(GameState& s, int k);

// What a row fetches at price `p1` per ounce.
double stashValue(double p1, double oz);

// Adds what a row fetches to a sum of money. A row valued at the price `p1` adds the exact
// product of the price and its ounces; one that carries another value adds that value.
void addRowValue(money::Sum& sum, double p1, const StashRow& row);

// A sold row: free again, its sale mark cleared and unavailable.
void emptySoldRow(StashRow& row);

} // namespace canopia
