// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's cash: the turn's follow-up, the weekly personal use, the bankruptcy countdown and
// the lost game. Writing the cash is progress/CashWrite.h.

#include "engine/Game.h"

namespace canopia {

// The personal-use week's counter reaches this on the day the week's use is taken, and then
// starts again at 1.
inline constexpr int kPersonalUseDay = 8;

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
