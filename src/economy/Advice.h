// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grow location's cost, the advice draw that fills the information box with hints,
// reminders and rumours, and a friend's one-time offers that come through the same draw.

#include "engine/Game.h"

namespace canopia {

inline constexpr int kAdviceEntries = 85;
inline constexpr int kAdviceDraws = 4;
inline constexpr int kFriendOffers = 50;   // offers 0 to 8; the other numbers bring none

// Turn step: four draws over the advice entries. Skipped as a whole when a message has already
// been posted with the new-message mark in this turn: the advice never covers the turn's news.
void adviceStep(Game& g);

// Performs advice entry e (0..84) as draw `draw` (1..4) would: nothing when its condition fails.
void performAdviceEntry(Game& g, int e, int draw);

// The friends' offers entry: draws one number 0..49 and makes that offer when its condition
// holds and it has never been made; then writes the cash and recomputes the stash total.
void friendsOffers(Game& g);

// Turn step: the basement costs every occupied plant place a little health.
void basementStep(Game& g);

} // namespace canopia
