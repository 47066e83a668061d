// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/Maturity.h"

#include "engine/Feed.h"
#include "state/PlantWords.h"
#include "state/Text.h"

namespace canopia {

// Maps a draw to hundredths of a percent: 0 or less gives 42, 1 to 18 rise from 43 to 60, 19 to 29
// fall from 41 to 30, and anything above 29 gives 30. For example, r = 20 gives 40.
int ripeningHundredths(int r) {
    static constexpr int tail[] = {41, 40, 39, 38, 37, 36, 35, 34, 32, 31, 30};   // r = 19 to 29
    if (r <= 0) return 42;
    if (r <= 18) return 42 + r;
    return tail[r <= 29 ? r - 19 : 10];
}

// A ripe plant is held at kRipePercent and gets the harvest message again on each turn it stays
// ripe. Otherwise, a flowering plant from day 31 gains 0.00025 ounces per health point, so health
// 80 adds 0.02.
void ripening(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = g.s.slot(n);
        if (p.percent >= kRipePercent) {
            p.percent = kRipePercent;
            g.box(fill(CANOPIA_TEXT("Game", "Your %1 has reached maximum growth, it is now time to harvest your plant."), {p.strain}));
            feed::post(g.s.feed, CANOPIA_TEXT("Game", "One of your plants has reached maximum growth, select it then click on 'harvest' so you can sell your plant."));
        } else if (plant::isFlowering(p) && p.days.value() >= 31) {
            p.ounces = snapDecimal(p.ounces + 0.00025 * p.health);
            // Whole hundredths on a four-decimal grid: a hundred increments add up exactly.
            int hundredths = ripeningHundredths(g.rng.below(30));
            p.percent = addFixed4(p.percent, hundredths / 100.0);
            if (p.percent >= kRipePercent) p.percent = kRipePercent;
        }
    }
}

void negativeYields(Game& g) {
    for (auto& p : g.s.slots)
        if (p.ounces < 0) p.ounces = 0;
}

} // namespace canopia
