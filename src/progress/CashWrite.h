// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the cash. Every rule that changes the cash writes it here, below the money rules, so
// that new games, cheats and the console's `set` write it the same way the shops and the
// market do, and the cash objective sees every change.

#include "engine/Game.h"

namespace canopia {

// Sets the cash and writes it with two decimals and grouping, as the window shows it. A change
// of the cash runs the unguarded cash objective, as every change does.
void setCash(Game& g, double value);

// Writes the cash afresh with two decimals and grouping (rounding the number to match).
void rewriteCash(Game& g);

// Every shop's "Budget" box takes the cash text.
void copyCashToShops(Game& g);

} // namespace canopia
