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

} // namespace canopia
