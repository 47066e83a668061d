// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Light cycles, flowering and sexing.

#include <string>

#include "engine/Game.h"

namespace canopia {

// Writes slot n's cycle; a new value runs the light-cycle change handling.
void setCycle(Game& g, int n, const std::string& cycle);

// Runs whenever slot n's cycle takes a new value, typed or written by the game.
void lightCycleChanged(Game& g, int n);

// Writes slot n's status; a new value runs the status change handling.
void setStatus(Game& g, int n, PlantStatus status);

// The player replaces the text of plant n's cycle box (one edit). False, changing nothing,
// when the box is unusable or n is out of range. Any text is taken: a wrong one is refused by
// the next turn's check.
bool typeCycle(Game& g, int n, const std::string& text);

// Turn steps.
void lightCycleCheck(Game& g);       // a cycle that is none of the three words is refused
void longVegetation(Game& g);        // day 30 and on gains health; day 60 switches to 12/12
void sexing(Game& g);                // the female test on each slot's day; males go on day 29
void early24Bonus(Game& g);          // 24/0 in the first two weeks
void bonus18(Game& g);               // 18/6 from day 14 to day 30

// The day counter value on which slot n's female test is made (29, 27, 28, 26, 29).
int femaleTestDay(int n);

} // namespace canopia
