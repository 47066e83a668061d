// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/SoilPh.h"

#include "engine/Feed.h"
#include "state/Values.h"
#include "state/Text.h"

namespace canopia {

namespace {

// The last sexing draw of the turn came out male. The soil's fluctuation rides on the same
// draw, so acid plants suffer together.
bool maleDraw(const GameState& s) { return s.hidden.sex == Sex::Male; }

} // namespace

void phCorrectionAfterCalcium(Game& g, int n) {
    if (n < 1 || n > kSlots) return;
    PlantSlot& p = g.s.slot(n);
    if (p.calcium < 5) return;
    // Without a tester the reading is empty and counts as 0, so the pH only ever rises.
    const double reading = numberValue(p.phReading);
    // Tenths are added in fixed point, so the stored pH stays the one the reading shows.
    if (reading <= 7) p.ph = addFixed4(p.ph, 0.1);
    if (reading >= 7) p.ph = addFixed4(p.ph, -0.1);
}

void missingPhReading(Game& g) {
    for (auto& p : g.s.slots)
        if (p.phReading.empty()) {
            p.health -= 0.02;
            return;
        }
}

void phReadingRefresh(Game& g) {
    for (auto& p : g.s.slots)
        if (!p.phReading.empty()) p.phReading = formatNumber(p.ph);
}

void phFluctuation(Game& g) {
    GameState& s = g.s;
    if (!maleDraw(s) || s.hidden.calmDay()) return;
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = s.slot(n);
        if (p.ph > kAcidPh) continue;
        feed::post(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 (plant%2) is suffering from pH fluctuation. Adding Calcium may help to ressolve the problem."),
                                {p.strain, std::to_string(n)}));
        p.health -= 4;
    }
}

} // namespace canopia
