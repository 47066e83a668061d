// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few words of a plant the rules look at, read in one place.

#include <cstring>
#include <string>
#include <string_view>

#include "state/GameState.h"

namespace canopia::plant {

inline bool isVegetating(const PlantSlot& p) { return p.status == PlantStatus::Vegetating; }
inline bool isFlowering(const PlantSlot& p) { return p.status == PlantStatus::Flowering; }
inline bool isGrowing(const PlantSlot& p) { return isVegetating(p) || isFlowering(p); }
// Potted and not yet harvested: the plants a watering reaches.
inline bool isPotted(const PlantSlot& p) { return p.status == PlantStatus::Planted || isGrowing(p); }
// Still a seed, or a seedling under the soil.
inline bool isUnderground(const PlantSlot& p) { return p.status == PlantStatus::Germinating || p.status == PlantStatus::Planted; }
inline bool inSmallPot(const PlantSlot& p) { return p.potsize == PotSize::Inch3_5; }
inline bool inMediumPot(const PlantSlot& p) { return p.potsize == PotSize::Inch5_0; }
inline bool hasStatus(const PlantSlot& p) { return p.status != PlantStatus::Empty; }

// A text box's word compared with one of the game's, as cheaply as the turn needs it.
inline bool isWord(const std::string& text, std::string_view word) {
    return text.size() == word.size() && std::memcmp(text.data(), word.data(), word.size()) == 0;
}

// The three light cycles a lamp can run.
inline constexpr std::string_view kCycle24 = "24/0", kCycle18 = "18/6", kCycle12 = "12/12";
inline bool cycleIs(const PlantSlot& p, std::string_view cycle) { return isWord(p.cycle, cycle); }
// Any text in the cycle box counts as a cycle set, until the turn's check refuses a wrong one.
inline bool hasCycle(const PlantSlot& p) { return !p.cycle.empty(); }
inline bool hasKnownCycle(const PlantSlot& p) { return cycleIs(p, kCycle24) || cycleIs(p, kCycle18) || cycleIs(p, kCycle12); }

// The rules read the day counter the way the tab shows it: "3" is day 3, "D" is no day at all.
inline bool dayIs(const PlantSlot& p, int d) { return p.days.equals(d); }
inline bool inFirstDays(const PlantSlot& p) { return p.days.isSet() && p.days.value() >= 1 && p.days.value() <= 5; }

// Hours since water or nutrients as the tab shows them: "48" is 48 hours; "never" and an empty
// box are no hours at all.
inline bool hoursAre(const Hours& h, double v) { return h.isNumber() && h.hours == v; }

} // namespace canopia::plant
