// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a plant grows and how its health bar follows its health.

#include "engine/Game.h"

namespace canopia {

// Height draws: early growth 0 to 0.4 cm, late growth 0.1 to 0.35 cm, both to four decimals.
double earlyDraw(Random& rng);
double lateDraw(Random& rng);

// Writes slot n's feeder; the health bar shows the new value when it is 99 or less.
void setFeeder(PlantSlot& p, double feeder);

// Turn steps.
void feedingStatistic(Game& g);      // the feeder moves one point towards the health
void growth(Game& g);                // random height growth
void noviceHealthHelp(Game& g);
void strainGrowthModifiers(Game& g);

} // namespace canopia
