// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/Potting.h"

#include <array>

#include "engine/CommandGate.h"
#include "engine/Windows.h"
#include "lifecycle/LightCycle.h"
#include "state/Catalogue.h"
#include "state/Text.h"

namespace canopia {

namespace {

// What potting needs of each size, in the window's order.
struct SizeRule {
    double litresUsed;
    double litresNeeded;   // the bag must hold more than this; 3.5 inch pots are not checked
    const char* notEnoughPots;
    const char* notEnoughSoil;
};

constexpr std::array<SizeRule, kPotSizes> kSizes{{
    {1, -1, CANOPIA_TEXT("Game", "You don't have enough 3.5 inch pots to cater for the amount of plants you have selected from the main form."), nullptr},
    {5, 4, CANOPIA_TEXT("Game", "You don't have enough 5 inch pots to cater for the amount of plants you have selected from the main form."), CANOPIA_TEXT("Game", "There isn't enough soil left in this bag to fill a 5 inch pot!")},
    {15, 14, CANOPIA_TEXT("Game", "You don't have enough 1 gallon containers to cater for the amount of plants you have selected from the main form."), CANOPIA_TEXT("Game", "There isn't enough soil left in this bag to fill a 1 gallon container!")},
    {49, 48, CANOPIA_TEXT("Game", "You don't have enough 3 gallon containers to cater for the amount of plants you have selected from the main form."), CANOPIA_TEXT("Game", "There isn't enough soil left in this bag to fill a 3 gallon container!")},
}};

// The index 0..3 of a size, -1 for none.
int sizeIndex(PotSize size) { return optionOf(size) - 1; }

CompostBag* chosenBag(PotWindow& w) {
    for (auto& bag : w.bags)
        if (bag.chosen) return &bag;
    return nullptr;
}

bool takesAPot(const PlantSlot& p) {
    return p.selected && (p.status == PlantStatus::Germinated || p.status == PlantStatus::Vegetating);
}

// Whether the chosen bag can fill the pots of this press. The first pot needs what the size
// needs. Later pots take from what the earlier ones left: a bag down to a litre or less is
// given away rather than used, but a bag with more than that and too little for the pot would
// be drawn below empty, so the press is refused instead.
bool bagCanFill(const CompostBag& bag, const SizeRule& size, int pots) {
    // A 3.5 inch pot takes one litre and a bag under two is given away: it never runs short.
    if (!size.notEnoughSoil) return true;
    double litres = bag.litres;
    if (!(litres > size.litresNeeded)) return false;
    for (int i = 0; i < pots; ++i) {
        if (litres <= 1) return true;
        if (litres < size.litresUsed) return false;
        litres -= size.litresUsed;
    }
    return true;
}

void useAPotAndCompost(Game& g, PotSize chosen) {
    PotWindow& w = g.s.pots;
    const SizeRule& size = kSizes[static_cast<size_t>(sizeIndex(chosen))];
    auto& option = w.sizes[static_cast<size_t>(sizeIndex(chosen))];
    --option.count;
    for (auto& s : w.sizes)
        if (s.count <= 0) s.chosen = false;
    // A bag down to its last litre is emptied before the compost is taken: that litre goes
    // with the next pot.
    for (auto& bag : w.bags) {
        if (bag.litres > 1) continue;
        bag.type.clear();
        bag.litres = 0;
        bag.chosen = false;
    }
    if (CompostBag* bag = chosenBag(w)) bag->litres -= size.litresUsed;
    g.s.main.buttons.Water = true;
}

void phFromCompost(GameState& s, PlantSlot& p, const std::string& compost) {
    if (const Compost* c = findCompost(compost)) p.ph = c->ph;
    if (s.hidden.phtester == YesNo::Yes) p.phReading = formatNumber(p.ph);
}

// Checks 1 to 4 and 10 leave the history alone; the others end with the current message
// recorded. The sprouting delay is drawn before check 5 even when a later check refuses.
enum class Outcome { RefusedQuietly, Refused, Done };

Outcome potOkChecks(Game& g, int& delay) {
    GameState& s = g.s;
    PotWindow& w = s.pots;
    int selected = 0, pots = 0;
    for (const auto& p : s.slots) {
        if (p.selected) ++selected;
        if (takesAPot(p)) ++pots;
    }
    const int size = sizeIndex(w.chosenSize);

    if (size == 3 && w.sizes[3].count == 1 && selected >= 2) {
        g.box(CANOPIA_TEXT("Game", "You only have 1 3 gallon tub but you have selected more than one plant on the main form."));
        return Outcome::RefusedQuietly;
    }
    if (size >= 0 && selected > w.sizes[static_cast<size_t>(size)].count) {
        g.box(kSizes[static_cast<size_t>(size)].notEnoughPots);
        return Outcome::RefusedQuietly;
    }
    for (const auto& p : s.slots) {
        if (p.selected && p.potsize == PotSize::Gallon3) {
            g.box(fill(CANOPIA_TEXT("Game", "Your %1 has been selected and it is already in a 3 gallon container, you can't transplant into the area the same size or smaller."), {p.strain}));
            return Outcome::RefusedQuietly;
        }
    }
    for (const auto& p : s.slots) {
        if (!p.selected) continue;
        if ((p.potsize == PotSize::Gallon1 && size != 3) || (p.potsize == PotSize::Inch5_0 && size == 0)) {
            g.box(CANOPIA_TEXT("Game", "You can't transplant into a smaller area."));
            return Outcome::RefusedQuietly;
        }
    }

    static constexpr int kSproutDelay[10] = {10, 12, 13, 14, 15, 16, 15, 14, 13, 12};
    delay = kSproutDelay[g.rng.below(10)];

    const CompostBag* bag = chosenBag(w);
    if (size >= 0 && bag && !bagCanFill(*bag, kSizes[static_cast<size_t>(size)], pots)) {
        g.box(kSizes[static_cast<size_t>(size)].notEnoughSoil);
        return Outcome::Refused;
    }
    if (w.chosenCompost.empty()) {
        g.box(CANOPIA_TEXT("Game", "You haven't selected a soil type to fill your pot(s) with!"));
        return Outcome::Refused;
    }
    if (size < 0) {
        g.box(CANOPIA_TEXT("Game", "You haven't selected a pot size!"));
        return Outcome::Refused;
    }
    if (selected == 0) {
        g.box(CANOPIA_TEXT("Game", "You haven't selected a plant from the main form to make changes to."));
        return Outcome::Refused;
    }
    // The mix goes in before the flowering test, and stays in when it refuses.
    for (auto& p : s.slots) {
        if (!p.selected) continue;
        if (w.addVermiculite) ++p.V;
        if (w.addPerlite) ++p.P;
    }
    for (const auto& p : s.slots) {
        if (p.selected && p.status == PlantStatus::Flowering) {
            g.box(CANOPIA_TEXT("Game", "You cannot transplant during flowering."));
            return Outcome::RefusedQuietly;
        }
    }
    return Outcome::Done;
}

} // namespace

void openPotWindow(Game& g) { g.openWindow(win::Pots); }

void openPotWindowByGame(Game& g) { g.openByGame(win::Pots); }

void closePotWindow(Game& g) { g.closeWindow(win::Pots); }

bool potChooseBag(Game& g, int bag) {
    if (!mayRun(g.s, Command::CompostBag, bag)) return false;
    auto& bags = g.s.pots.bags;
    for (int k = 0; k < kCompostBags; ++k) bags[static_cast<size_t>(k)].chosen = k == bag - 1;
    g.s.pots.chosenCompost = bags[static_cast<size_t>(bag - 1)].type;
    return true;
}

bool potChooseSize(Game& g, int size) {
    if (!mayRun(g.s, Command::PotSize, size)) return false;
    auto& sizes = g.s.pots.sizes;
    for (int k = 0; k < kPotSizes; ++k) sizes[static_cast<size_t>(k)].chosen = k == size - 1;
    g.s.pots.chosenSize = potSizeOption(size);
    return true;
}

bool potSetVermiculite(Game& g, bool on) {
    if (!mayRun(g.s, Command::AddVermiculite)) return false;
    g.s.pots.addVermiculite = on;
    return true;
}

bool potSetPerlite(Game& g, bool on) {
    if (!mayRun(g.s, Command::AddPerlite)) return false;
    g.s.pots.addPerlite = on;
    return true;
}

void potOk(Game& g) {
    GameState& s = g.s;
    int delay = 0;
    const Outcome outcome = potOkChecks(g, delay);
    if (outcome == Outcome::Done) {
        const PotSize size = s.pots.chosenSize;
        const std::string sizeWord(wordOf(size));
        const std::string compost = s.pots.chosenCompost;
        for (int n = 1; n <= kSlots; ++n) {
            PlantSlot& p = s.slot(n);
            if (!p.selected || p.status != PlantStatus::Germinated) continue;
            useAPotAndCompost(g, size);
            p.potsize = size;
            setStatus(g, n, PlantStatus::Planted);
            p.watered = Hours::never();
            p.nutrients = Hours::never();
            p.dueTurn = s.main.ref + delay;
            p.soil = compost;
            p.days = 0;
            feed::post(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 plant has been placed in a %2 pot in %3."), {p.strain, sizeWord, compost}));
            phFromCompost(s, p, compost);
        }
        for (int n = 1; n <= kSlots; ++n) {
            PlantSlot& p = s.slot(n);
            if (!p.selected || p.status != PlantStatus::Vegetating) continue;
            useAPotAndCompost(g, size);
            p.potsize = size;
            p.soil = compost;
            feed::post(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 plant has been transplanted to a %2 pot in %3."), {p.strain, sizeWord, compost}));
            phFromCompost(s, p, compost);
            p.health -= 2;
        }
        g.closeWindow(win::Pots);
    }
    if (outcome != Outcome::RefusedQuietly) feed::recordCurrent(s.feed);
}

bool discardBag(Game& g, int bag) {
    if (!mayRun(g.s, Command::DiscardBag, bag)) return false;
    CompostBag& b = g.s.pots.bags[static_cast<size_t>(bag - 1)];
    feed::post(g.s.feed, fill(CANOPIA_TEXT("Game", "The remainder of your %1 compost has been discarded to make room for a new bag."), {b.type}));
    b.type.clear();
    b.chosen = false;
    b.litres = 0;
    return true;
}

void soilAdditives(Game& g) {
    for (auto& p : g.s.slots) {
        if (p.status != PlantStatus::Vegetating && p.status != PlantStatus::Flowering) continue;
        if (p.V == 0) p.health -= 0.02;
        if (p.P == 0) p.health -= 0.02;
    }
}

void potBoundStunting(Game& g) {
    for (auto& p : g.s.slots) {
        if (p.potsize == PotSize::Inch3_5 && p.height >= 10) p.height -= 0.1;
        else if (p.potsize == PotSize::Inch5_0 && p.height >= 20) p.height -= 0.06;
        else if (p.potsize == PotSize::Gallon1 && p.height >= 30) p.height -= 0.04;
    }
}

} // namespace canopia
