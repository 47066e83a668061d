#pragma once
// Light cycles, flowering and sexing.

#include "engine/Game.h"

namespace canopia {

// Runs whenever slot n's cycle takes a new value, typed or written by the game.
void lightCycleChanged(Game& g, int n);

} // namespace canopia
