// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time moves only when the player presses "Done": one six-hour turn, or turns up to the end of
// the day. A turn runs the step table of TurnTable.cpp in order.

#include <array>

#include "engine/Game.h"

namespace canopia {

// The modules whose rules the turn runs.
enum class Module {
    None,
    Turn, CashWrite, Objectives,
    Death, Germination, Lighting, LightCycle, Maturity, Potting,
    Growth, Watering, Nutrients, SoilPh, Climate, LightStress,
    Stash, Cash, Market, Harvest, Advice,
};

// The module a step's rule belongs to; a step may join the rules of two.
struct StepOwner {
    Module first;
    Module second = Module::None;
    constexpr bool is(Module m) const { return m != Module::None && (first == m || second == m); }
};

struct TurnStep {
    int number;               // its place in the table, from 1; the compiler holds the two equal
    const char* name;
    StepOwner owner;
    void (*run)(Game&);
};

inline constexpr int kTurnSteps = 57;
const std::array<TurnStep, kTurnSteps>& turnSteps();

// The "1 Day" / "6 Hours" choice of the Time frame.
void chooseTimeStep(Game& g, TimeStep step);

// One press of "Done". Returns false, changing nothing, when the button is unusable.
bool pressDone(Game& g);

// One turn: every step of the table in order, stopping early when a step ends the game.
void runTurn(Game& g);
// The steps alone, as the table lists them, up to the one that ends the game if one does.
void runTurnSteps(Game& g);

// The steps this engine owns itself.
void closeShopWindows(Game& g);
void advanceClock(Game& g);
void advanceRef(Game& g);
void advanceDayref(Game& g);
void advanceDayCounters(Game& g);
void clearNewMark(Game& g);
void hideSecondaryWindows(Game& g);

} // namespace canopia
