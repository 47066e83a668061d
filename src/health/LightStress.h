// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Light distance and light stress: the five light-distance sliders, lamps too close or too far,
// and what a lamp's type and wattage do to a plant every turn.

#include <string>

#include "engine/Game.h"
#include "state/Catalogue.h"

namespace canopia {

inline constexpr int kLightDistanceMax = 25;
// Below this a lamp scorches; above it the plant stretches.
inline constexpr int kSafeLightDistance = 4;

// Wattage of the lamp of this name ("250w HPS", "600w MH"); 0 for anything that is not one of
// the game's lamps (an empty name included).
inline int lampWattage(const std::string& light) {
    const Lamp* lamp = findLamp(light);
    return lamp ? lamp->watts : 0;
}

// The player clicks plant n's light-distance slider at `position`. The plants under the same
// lamp share the distance. False, changing nothing, when n is out of range, the slider is
// unusable or the position lies outside 0 to 25.
bool clickLightDistance(Game& g, int n, int position);

// Turn steps.
void lightDistanceWarnings(Game& g);
void lampEffects(Game& g);
void heightAgainstDistance(Game& g);
void lampTypeAgainstStage(Game& g);
void lampOfItsOwn(Game& g);

} // namespace canopia
