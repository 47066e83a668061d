#pragma once
// Time moves only when the player presses "Done": one six-hour turn, or turns up to the end of
// the day. A turn runs the step table of TurnTable.cpp in order.

#include <array>

#include "engine/Game.h"

namespace canopia {

struct TurnStep {
    int number;
    const char* name;
    const char* owner;        // the module whose rule the step is
    void (*run)(Game&);       // nullptr: the rule has not been built yet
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
