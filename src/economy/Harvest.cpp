// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Harvest.h"

#include "economy/Cash.h"
#include "economy/Money.h"
#include "economy/Stash.h"
#include "progress/CashWrite.h"
#include "progress/Objectives.h"
#include "engine/CommandGate.h"
#include "engine/Windows.h"
#include "lifecycle/LightCycle.h"
#include "state/Fields.h"
#include "state/Text.h"

namespace canopia {

namespace {

bool validSlot(int n) { return n >= 1 && n <= kSlots; }
size_t at(int n) { return static_cast<size_t>(n - 1); }

bool filled(const StashRow& row) { return !row.hstrain.empty(); }

// Only a yield above nothing can be harvested; "0", an empty box or less is a plant that has
// not yet flowered.
bool hasYield(const std::string& weight) { return numberValue(weight) > 0; }

// Until its first opening the window has never captioned its options.
bool everFilled(const HarvestWindow& w) { return !w.plantCaption[0].empty(); }

void freeOption(HarvestWindow& w, int n) {
    w.plantCaption[at(n)] = kSpaceNotOccupied;
    w.plantEnabled[at(n)] = false;
}

// The "Money" box and the plant options with their yields; every turn runs it.
[[gnu::always_inline]] inline void showCashAndPlants(GameState& s) {
    HarvestWindow& w = s.harvest;
    w.money = s.main.budgetText;
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = s.slot(n);
        // A free slot's option reads "Space Not Occupied" and cannot be chosen.
        if (p.strain.empty()) {
            freeOption(w, n);
        } else {
            if (w.plantCaption[at(n)] != p.strain) w.plantCaption[at(n)] = p.strain;   // most turns it is
            w.plantEnabled[at(n)] = true;
        }
        // A yield pushed below nothing by the lamp waits for the turn's end to read 0; the
        // window never shows, nor harvests, less than nothing.
        char text[kNumberTextSize];
        w.weight[at(n)].assign(text, writeNumber(p.ounces > 0 ? p.ounces : 0.0, text));   // keeps the string's room
    }
}

} // namespace

void openHarvestWindow(Game& g) {
    // The rows and options wait for the turn, but the cash may have moved since (a purchase, a
    // cheat): the "Money" box shows it as it is now.
    if (!everFilled(g.s.harvest)) refreshHarvestWindow(g);
    else g.s.harvest.money = g.s.main.budgetText;
    g.openWindow(win::Harvesting);
}

void closeHarvestWindow(Game& g) { g.closeWindow(win::Harvesting); }

bool chooseHarvestPlant(Game& g, int n) {
    if (!mayRun(g.s, Command::HarvestPlant, n)) return false;
    g.s.harvest.selectedPlant = n;
    return true;
}

bool markForSale(Game& g, int k, bool on) {
    if (!mayRun(g.s, Command::SaleMark, k)) return false;
    stashRow(g.s, k).marked = on;
    return true;
}

void harvestPlant(Game& g) {
    GameState& s = g.s;
    HarvestWindow& w = s.harvest;
    w.money = s.main.budgetText;
    for (int n = 1; n <= kSlots; ++n) {
        const bool chosen = w.selectedPlant == n;
        StashRow& row = stashRow(s, n);
        if (filled(row) && chosen) {
            g.box(CANOPIA_TEXT("Game", "You must sell your previously harvested plant before harvesting your new one. Do this by selecting the harvested plant and clicking on sell."));
            continue;
        }
        overFiveOuncesTest(g, numberValue(w.weight[at(n)]));
        if (!chosen || !hasYield(w.weight[at(n)])) continue;

        const PlantSlot& p = s.slot(n);
        markStrainGrown(g, p.strain);
        row.hstrain = p.strain;
        row.oz = numberValue(w.weight[at(n)]);
        s.progress.ouncesHarvested += row.oz;
        row.value = stashValue(s.market.p1, row.oz);
        row.active = true;
        row.markAvailable = true;
        w.selectedPlant = 0;
        freeOption(w, n);
        w.weight[at(n)] = "0";
        noDeficiencyTest(g, n);
        emptyHarvestedSlot(g, n);
        s.feed.isnew = true;
    }
    stashTotal(g);
    if (w.selectedPlant >= 1 && w.selectedPlant <= kSlots && !hasYield(w.weight[at(w.selectedPlant)]))
        g.box(CANOPIA_TEXT("Game", "This plant has not yet flowered."));
}

void sellMarked(Game& g) {
    GameState& s = g.s;
    bool any = false;
    for (const auto& row : s.harvest.stash) any = any || row.marked;
    if (!any) {
        g.box(CANOPIA_TEXT("Game", "You don't have anything to sell."));
    } else {
        saleTests(g);
        const double before = s.main.budget;
        money::Sum cash(s.main.budget);
        for (auto& row : s.harvest.stash) {
            if (!row.marked) continue;
            addRowValue(cash, s.market.p1, row);
            s.progress.ouncesSold += row.oz;
            emptySoldRow(row);
        }
        s.main.budget = cash.pennies();   // the rows' values reach the cash unrounded
        noteBestCash(s);
        stashTotal(g);
        rewriteCash(g);
        if (s.main.budget != before) unguardedCashTest(g);
        s.harvest.money = s.main.budgetText;
    }
    guardedCashTest(g);
}

void refreshHarvestWindow(Game& g) {
    GameState& s = g.s;
    for (auto& row : s.harvest.stash)
        if (row.active) row.value = stashValue(s.market.p1, row.oz);
    showCashAndPlants(s);
}

void refreshHarvestPlants(Game& g) { showCashAndPlants(g.s); }

void refreshHarvestAfterLoad(Game& g) {
    // The saved game keeps the window's options, captions and yields but none of the plants
    // they belonged to: the window shows the slots as they are.
    HarvestWindow& w = g.s.harvest;
    refreshHarvestPlants(g);
    if (w.selectedPlant >= 1 && w.selectedPlant <= kSlots && !w.plantEnabled[at(w.selectedPlant)]) w.selectedPlant = 0;
}

void emptyHarvestedSlot(Game& g, int n) {
    if (!validSlot(n)) return;
    // The plain fields first: the lamp goes with them, so the emptied cycle below is handed to
    // no plant that shared it.
    resetPlantFields(g.s, n, PlantEnd::Harvested);
    // The status and the cycle change as the game changes them, through their handling.
    setStatus(g, n, PlantStatus::Empty);
    setCycle(g, n, "");
}

} // namespace canopia
