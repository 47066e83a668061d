// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every turn keeps true of the record, whatever the player does: the clock and the quarter
// of the day agree, the stash holds no more than its rows, no stock or amount is below zero, no
// number is NaN or infinite, and every field lies inside the range of its line in the field
// table. The turn checks them after every turn (turn/TurnInvariants).

#include <map>
#include <string>

#include "state/GameState.h"

namespace canopia {

// Each breach under a name that stays the same while the same thing stays broken ("clock",
// "stash", "slots.2.ounces below zero"), with what the record holds now.
using Breaches = std::map<std::string, std::string>;

Breaches brokenInvariants(const GameState& s);

} // namespace canopia
