// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Soil pH: calcium moves it, a pH tester shows it, acid soil makes plants suffer.

#include "engine/Game.h"

namespace canopia {

// Soil at or below this pH suffers pH fluctuation.
inline constexpr double kAcidPh = 5;

// Slot n has just been fed calcium: once its calcium level is 5 or more, each feed moves the
// pH a tenth towards 7, as far as the tab's reading tells.
void phCorrectionAfterCalcium(Game& g, int n);

// Turn steps.
void missingPhReading(Game& g);
void phReadingRefresh(Game& g);
void phFluctuation(Game& g);

} // namespace canopia
