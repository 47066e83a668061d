// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/Death.h"

#include "state/Fields.h"
#include "state/Text.h"

namespace canopia {

void clearSlot(Game& g, int n) {
    if (n < 1 || n > kSlots) return;
    // Every field at once, the status and the cycle included: no change handling runs, so a
    // plant that shared the lamp goes on as it was.
    resetPlantFields(g.s, n, PlantEnd::Cleared);
    g.s.feed.isnew = true;
}

void deathCheck(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = g.s.slot(n);
        if (p.health > 0) continue;
        const std::string text = fill(CANOPIA_TEXT("Game", "As a result of too much stress your %1 has died. This may have been caused by a single or mixture of variables such as overwatering/underwatering, heat stress, wrong humidity levels, not enough light, etc. For help on how to grow more successfully go to the help section of this program."), {p.strain});
        g.box(text);
        feed::post(g.s.feed, text);
        clearSlot(g, n);
    }
}

} // namespace canopia
