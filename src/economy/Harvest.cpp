#include "economy/Harvest.h"

#include "economy/Cash.h"
#include "economy/Stash.h"
#include "progress/Objectives.h"
#include "engine/Windows.h"
#include "lifecycle/LightCycle.h"

namespace canopia {

namespace {

bool validSlot(int n) { return n >= 1 && n <= kSlots; }
size_t at(int n) { return static_cast<size_t>(n - 1); }

bool filled(const StashRow& row) { return !row.hstrain.empty(); }

// Until its first opening the window has never captioned its options.
bool everFilled(const HarvestWindow& w) { return !w.plantCaption[0].empty(); }

void freeOption(HarvestWindow& w, int n) {
    w.plantCaption[at(n)] = kSpaceNotOccupied;
    w.plantEnabled[at(n)] = false;
}

} // namespace

void openHarvestWindow(Game& g) {
    if (!everFilled(g.s.harvest)) refreshHarvestWindow(g);
    g.openWindow(win::Harvesting);
}

void closeHarvestWindow(Game& g) { g.closeWindow(win::Harvesting); }

bool chooseHarvestPlant(Game& g, int n) {
    auto& w = g.s.harvest;
    if (!validSlot(n) || !w.plantEnabled[at(n)]) return false;
    w.selectedPlant = n;
    return true;
}

bool markForSale(Game& g, int k, bool on) {
    if (k < 1 || k > kStashRows) return false;
    StashRow& row = stashRow(g.s, k);
    if (!row.markAvailable) return false;
    row.marked = on;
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
            g.box("You must sell your previously harvested plant before harvesting your new one. Do this by selecting the harvested plant and clicking on sell.");
            continue;
        }
        overFiveOuncesTest(g, numberValue(w.weight[at(n)]));
        if (!chosen || w.weight[at(n)] == "0") continue;

        const PlantSlot& p = s.slot(n);
        markStrainGrown(g, p.strain);
        row.hstrain = p.strain;
        row.oz = numberValue(w.weight[at(n)]);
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
    if (w.selectedPlant >= 1 && w.selectedPlant <= kSlots && w.weight[at(w.selectedPlant)] == "0")
        g.box("This plant has not yet flowered.");
}

void sellMarked(Game& g) {
    GameState& s = g.s;
    bool any = false;
    for (const auto& row : s.harvest.stash) any = any || row.marked;
    if (!any) {
        g.box("You don't have anything to sell.");
    } else {
        saleTests(g);
        const double before = s.main.budget;
        for (auto& row : s.harvest.stash) {
            if (!row.marked) continue;
            s.main.budget += row.value;
            emptySoldRow(row);
        }
        stashTotal(g);
        rewriteCash(g);
        if (s.main.budget != before) unguardedCashTest(g);
        s.harvest.money = s.main.budgetText;
    }
    guardedCashTest(g);
}

void refreshHarvestWindow(Game& g) {
    GameState& s = g.s;
    HarvestWindow& w = s.harvest;
    for (auto& row : w.stash)
        if (row.active) row.value = stashValue(s.market.p1, row.oz);
    w.money = s.main.budgetText;
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = s.slot(n);
        w.plantCaption[at(n)] = p.strain;
        w.plantEnabled[at(n)] = true;
        char text[kNumberTextSize];
        w.weight[at(n)].assign(text, writeNumber(p.ounces, text));   // keeps the string's room
    }
    for (int n = 1; n <= kSlots; ++n)
        if (w.plantCaption[at(n)].empty()) freeOption(w, n);
}

void emptyHarvestedSlot(Game& g, int n) {
    if (!validSlot(n)) return;
    PlantSlot& p = g.s.slot(n);
    p.strain.clear();
    setStatus(g, n, PlantStatus::Empty);
    p.potsize = PotSize::None;
    // The lamp goes before the cycle, so the emptied cycle is handed to no plant sharing it.
    p.light.clear();
    p.L.unset();
    p.phReading.clear();
    p.watered = Hours{};
    p.nutrients = Hours{};
    setCycle(g, n, "");
    p.height = 0;
    p.ounces = 0;
    p.percent = 0;
    p.days.unset();
    p.dueTurn.unset();
    p.health = 100;
    p.bar = 100;
    p.feeder = 100;
    p.moisture = 0;
    p.W.unset();
    p.LD.unset();
    p.V = p.P = 0;
    p.H = 0;
    p.sexed = 0;
    p.soil.reset();
    p.selected = p.selectable = p.lightDistanceEditable = false;
    p.picture.clear();
}

} // namespace canopia
