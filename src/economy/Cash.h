#pragma once
// The player's cash: how it is written back after a change.

#include "engine/Game.h"

namespace canopia {

// Sets the cash and writes it with two decimals and grouping, as the window shows it. A change
// of the cash runs the unguarded cash objective, as every change does.
void setCash(Game& g, double value);

// Writes the cash afresh with two decimals and grouping (rounding the number to match).
void rewriteCash(Game& g);

// Cash follow-up of a turn: the unguarded cash objective, then the shop windows' "Budget" boxes.
void cashFollowUp(Game& g);

} // namespace canopia
