// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calcium, nitrogen, phosphorus and potassium: feeding, nutrient burn and deficiencies.

#include "engine/Game.h"

namespace canopia {

enum class Nutrient { Calcium, Nitrogen, Phosphorus, Potassium };

// Whether the nutrient rules punish plant p for its empty level of x: nitrogen, phosphorus and
// potassium cost a growing plant health every turn, and any empty level lets its deficiency
// strike once the plant is old enough.
bool lacksNutrient(const PlantSlot& p, Nutrient x);

// Every plant fed within the last two days is burnt by another feeding, selected or not.
void nutrientBurnCheck(Game& g);
// Feeds every selected plant one nutrient at slider position 1..10.
void addNutrient(Game& g, Nutrient x, int position);

// A plant short of a nutrient may be struck by its deficiency; every plant already struck
// keeps paying for it each time the check runs.
void deficiencyCheck(Game& g, Nutrient x);

// Turn steps.
void hoursSinceFeeding(Game& g);
void nutrientLevels(Game& g);

} // namespace canopia
