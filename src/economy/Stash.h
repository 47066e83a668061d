#pragma once
// The stash rows and their total.

#include "engine/Game.h"

namespace canopia {

// The main window's "Stash": the sum of the six rows, in four-decimal fixed point.
void stashTotal(Game& g);

// After a press of "Done": the bought-ounces row is valued at the current price again.
void refreshBoughtStashValue(Game& g);

} // namespace canopia
