// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plant death and clearing a slot.

#include "engine/Game.h"

namespace canopia {

// Returns slot n to its empty state so it can take a new seed at once.
void clearSlot(Game& g, int n);

// Turn step: a plant whose health is 0 or less dies.
void deathCheck(Game& g);

} // namespace canopia
