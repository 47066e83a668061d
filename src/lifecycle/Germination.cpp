// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/Germination.h"

#include "engine/CommandGate.h"
#include "engine/Windows.h"
#include "lifecycle/Death.h"
#include "lifecycle/LightCycle.h"
#include "lifecycle/Potting.h"
#include "state/Catalogue.h"
#include "state/Text.h"

namespace canopia {

// Only a strain that findStrain finds and that is marked feminized counts; a strain it does not
// find gives false.
bool isFeminized(const std::string& strain) {
    const Strain* s = findStrain(strain);
    return s && s->feminized;
}

void openSeedWindow(Game& g) { g.openWindow(win::Seeds); }

void closeSeedWindow(Game& g) { g.closeWindow(win::Seeds); }

// Rows are numbered from 1, so row 3 marks index 2 as chosen and clears every other row. After a
// call that passes the gate, at most one row is chosen.
bool chooseSeedRow(Game& g, int row) {
    if (!mayRun(g.s, Command::SeedRow, row)) return false;
    auto& rows = g.s.seeds;
    for (int k = 0; k < kSeedRows; ++k) rows[static_cast<size_t>(k)].chosen = k == row - 1;
    return true;
}

// Germinates at most one seed per click: the first chosen row with stock puts one seed into the
// lowest free slot. The free-space check comes first, so with no space and no seeds only the space
// message shows.
void germinate(Game& g) {
    GameState& s = g.s;
    int freeSlots = 0;
    for (const auto& p : s.slots)
        if (p.isFree()) ++freeSlots;
    bool anySeeds = false;
    for (const auto& row : s.seeds)
        if (!row.strain.empty()) anySeeds = true;

    if (freeSlots == 0) {
        g.box(CANOPIA_TEXT("Game", "You don't have any more available spaces to grow!"));
    } else if (!anySeeds) {
        g.box(CANOPIA_TEXT("Game", "You don't have any seeds to germinate!"));
    } else {
        for (auto& row : s.seeds) {
            // A row can only be chosen while it holds seeds; the test keeps the count from
            // ever going below zero whatever the row was set to.
            if (!row.chosen || row.strain.empty() || row.quantity <= 0) continue;
            for (int n = 1; n <= kSlots; ++n) {
                PlantSlot& p = s.slot(n);
                if (!p.isFree()) continue;
                p.strain = row.strain;
                setStatus(g, n, PlantStatus::Germinating);
                --row.quantity;
                p.picture = p.strain;
                p.bar = 100;
                break;
            }
            // Stops after the first chosen row, even when later rows are chosen too.
            break;
        }
        if (s.main.level == 1)
            feed::postWithoutHistory(s.feed, CANOPIA_TEXT("Game", "New seed(s) germinating, to view their status click on the tabs above. Most seeds will germinate within 48 hours, to move on 6 hours click 'done'."));
    }

    // Runs whatever message was shown: any row with no seeds left, including one just emptied,
    // goes back to a default SeedRow.
    for (auto& row : s.seeds) {
        if (row.quantity > 0) continue;
        row = SeedRow{};
    }
    feed::recordCurrent(s.feed);
    // Every slot holding a feminized strain is marked, not just the new one. With sexed = 1 and
    // fem Yes, the sexing step neither tests it again nor removes it as a male.
    for (auto& p : s.slots) {
        if (!isFeminized(p.strain)) continue;
        p.fem = YesNo::Yes;
        p.sexed = 1;
    }
}

// Posts once, only while the pending flag is set and slot 1 is germinating, then clears the flag.
// Levels 1 and 2 with no compost in the first bag get the soil advice; every other case gets the
// plain notice.
void germinationNotices(Game& g) {
    GameState& s = g.s;
    if (!s.main.germNoticePending || s.slot(1).status != PlantStatus::Germinating) return;
    const bool noCompost = s.pots.bags[0].type.empty();
    if (s.main.level == 1 && noCompost)
        feed::post(s.feed, CANOPIA_TEXT("Game", "It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil as soon as possible, to buy soil click on 'shopping' and then 'soil'."));
    else if (s.main.level == 2 && noCompost)
        feed::post(s.feed, CANOPIA_TEXT("Game", "It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil."));
    else
        feed::post(s.feed, CANOPIA_TEXT("Game", "It has been 6 hours since you started germinating."));
    s.main.germNoticePending = false;
}

void germinationTimer(Game& g) {
    // Eight turns comes up twice as often as any other delay.
    static constexpr int kDelay[9] = {8, 15, 6, 7, 8, 9, 10, 11, 12};
    // A due turn, once set, is never drawn again. With ref 10 and the first entry drawn, the seed
    // is due on turn 18; delays run from 6 to 15 turns.
    for (auto& p : g.s.slots) {
        if (p.status != PlantStatus::Germinating || p.dueTurn.isSet()) continue;
        p.dueTurn = g.s.main.ref + kDelay[g.rng.below(9)];
    }
}

void germinationOutcome(Game& g) {
    GameState& s = g.s;
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = s.slot(n);
        if (p.status != PlantStatus::Germinating || !p.dueTurn.equals(s.main.ref)) continue;
        // A draw of 9 fails the seed and clears the slot; every other draw germinates it.
        if (g.rng.below(10) == 9) {
            const std::string text = fill(CANOPIA_TEXT("Game", "A %1 seed has failed to germinate."), {p.strain});
            g.box(text);
            feed::post(s.feed, text);
            clearSlot(g, n);
            continue;
        }
        g.box(fill(CANOPIA_TEXT("Game", "A %1 seed has germinated. It now needs to be placed in soil from the 'Pot Size' section."), {p.strain}));
        feed::post(s.feed, fill(CANOPIA_TEXT("Game", "A %1 seed has germinated."), {p.strain}));
        if (s.main.timeStep != TimeStep::Day) openPotWindowByGame(g);
        p.selected = true;
        p.selectable = true;
        s.main.buttons.Pots = true;
        setStatus(g, n, PlantStatus::Germinated);
        // The due turn becomes the planting deadline: six turns on, plantingDeadline kills the
        // seedling if it is still Germinated.
        p.dueTurn = s.main.ref + 6;
    }
}

void plantingDeadline(Game& g) {
    GameState& s = g.s;
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = s.slot(n);
        if (p.status != PlantStatus::Germinated || !p.dueTurn.equals(s.main.ref)) continue;
        const std::string text = fill(CANOPIA_TEXT("Game", "Your germinated %1 seed was not placed in soil early enough and is now dead."), {p.strain});
        g.box(text);
        feed::post(s.feed, text);
        clearSlot(g, n);
    }
}

} // namespace canopia
