// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ripening of a flowering plant: its percent complete and its yield.

#include "engine/Game.h"

namespace canopia {

// A plant whose percent complete reaches this is ripe.
inline constexpr double kRipePercent = 100;

// The ripening increment for a draw r of 0 to 29, in hundredths of a percent point:
// 42 to 60 for r up to 18, then 41 down to 34, then 32, 31, 30 (33 never comes).
int ripeningHundredths(int r);

// Turn step: a flowering plant from day 31 ripens and gains yield; a ripe one asks to be
// harvested, every turn until it is.
void ripening(Game& g);

// Turn step: a yield that other rules pushed below 0 reads 0.
void negativeYields(Game& g);

} // namespace canopia
