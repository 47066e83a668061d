#pragma once
// The player's cash: how it is written back after a change, the weekly personal use, the
// bankruptcy countdown and the lost game.

#include "engine/Game.h"

namespace canopia {

// Sets the cash and writes it with two decimals and grouping, as the window shows it. A change
// of the cash runs the unguarded cash objective, as every change does.
void setCash(Game& g, double value);

// Writes the cash afresh with two decimals and grouping (rounding the number to match).
void rewriteCash(Game& g);

// Cash follow-up of a turn: the unguarded cash objective, then the shop windows' "Budget" boxes.
void cashFollowUp(Game& g);

// Turn step: once a week the player's own use is taken from the stash, or bought at the
// market price out of the cash when the stash is too small.
void personalUse(Game& g);

// Turn step: cash at or below zero starts a two-week countdown; still at or below zero when
// it runs out, the game is lost.
void bankruptcyCheck(Game& g);

// The lost game: every window closes, the whole record returns to its initial values and the
// picture screen opens; the turn stops there.
void loseGame(Game& g);

} // namespace canopia
