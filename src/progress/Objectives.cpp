// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/Objectives.h"

#include <string_view>

#include "engine/Feed.h"
#include "engine/Windows.h"
#include "state/Catalogue.h"
#include "state/Text.h"

namespace canopia {

namespace {

// Ranks count from 1, the arrays from 0: rank 1 is index 0, rank 10 index 9; nothing checks the
// range, so callers pass 1 to 10.
size_t at(int rank) { return static_cast<size_t>(rank - 1); }

bool selected(const GameState& s, int rank) { return s.progress.titleSelected[at(rank)]; }

// One step, one message: the ranks are tested bottom-up from 2, and the test stops at the
// title found, so the one just reached is not promoted again.
int rankToLeave(const GameState& s) {
    // Starting at 2 leaves rank 1 out, so promote at the top gets 0; a ladder with nothing
    // selected also gives 0, though currentRank calls it "Clueless".
    for (int r = 2; r <= kBottomRank; ++r)
        if (selected(s, r)) return r;
    return 0;
}

// Every newly ticked task moves the player one rank up.
void tick(Game& g, bool& box) {
    box = true;
    promote(g);
}

// Form9's captions, in the order of the strains-grown record. The catalogue's texts are
// literals, so each view ends in a terminating zero.
const char* caption(size_t i) { return strains()[i].caption().data(); }

} // namespace

// ---- the ladder -----------------------------------------------------------------------------

int currentRank(const GameState& s) {
    // Scans from the top, so if several titles were selected the highest wins.
    for (int r = kTopRank; r <= kBottomRank; ++r)
        if (selected(s, r)) return r;
    return kBottomRank;
}

const char* titleName(int rank) { return titleNames()[at(rank)]; }

bool titleEnabled(const GameState& s, int rank) { return s.progress.titleEnabled[at(rank)]; }

// From rank 7: rank 6 becomes enabled, rank 7 disabled, rank 6 selected, and its "promoted to"
// message shows; reaching rank 1 opens the congratulations screen instead.
void promote(Game& g) {
    int from = rankToLeave(g.s);
    if (from == 0) return;
    auto& p = g.s.progress;
    p.titleEnabled[at(from - 1)] = true;
    p.titleEnabled[at(from)] = false;
    selectTitle(g, from - 1);
}

// The reaction runs even when the rank was already selected, so reselecting rank 4 shows its box
// again; out-of-range ranks change nothing.
void selectTitle(Game& g, int rank) {
    if (rank < kTopRank || rank > kBottomRank) return;
    for (int r = kTopRank; r <= kBottomRank; ++r) g.s.progress.titleSelected[at(r)] = r == rank;
    titleReaction(g, rank);
}

void titleReaction(Game& g, int rank) {
    if (rank == kTopRank) {
        g.openByGame(win::Congratulations);
    } else if (rank < kBottomRank) {
        const std::string text = fill(CANOPIA_TEXT("Game", "You have been promoted to %1."), {titleName(rank)});
        g.box(text);
        feed::post(g.s.feed, text);
    }
}

void makeCurrentTitle(Game& g, int rank) {
    if (rank < kTopRank || rank > kBottomRank) return;
    // Compared before the loop, since afterwards currentRank would always equal rank.
    const bool changed = currentRank(g.s) != rank;
    for (int r = kTopRank; r <= kBottomRank; ++r) {
        g.s.progress.titleSelected[at(r)] = r == rank;
        g.s.progress.titleEnabled[at(r)] = r == rank;
    }
    if (changed) titleReaction(g, rank);
}

// ---- task tests -----------------------------------------------------------------------------

void saleTests(Game& g) {
    auto& p = g.s.progress;
    const auto& rows = g.s.harvest.stash;
    // Check3 is tested before Check1 and each tick promotes, so one sale of five marked harvested
    // rows can promote two steps.
    if (!p.Check3) {
        bool allMarked = true;
        for (int k = 0; k < kSlots; ++k) allMarked = allMarked && rows[static_cast<size_t>(k)].marked;
        if (allMarked) tick(g, p.Check3);
    }
    if (!p.Check1) {
        bool anyHarvest = false;
        // A row counts as harvested when its hstrain text is not empty.
        for (int k = 0; k < kSlots; ++k) anyHarvest = anyHarvest || !rows[static_cast<size_t>(k)].hstrain.empty();
        if (anyHarvest) tick(g, p.Check1);
    }
}

void overFiveOuncesTest(Game& g, double ounces) {
    // The threshold includes 5: 5.0 ounces ticks the box, 4.99 does not.
    if (!g.s.progress.Check4 && ounces >= 5) tick(g, g.s.progress.Check4);
}

void markStrainGrown(Game& g, const std::string& harvestedStrain) {
    const auto& keys = strainGrownKeys();
    // Every key is compared, so each key sharing the name is marked; the all-strains test runs
    // even when none matched.
    for (size_t i = 0; i < keys.size(); ++i)
        if (harvestedStrain == keys[i].harvestedName) g.s.progress.strainsGrown[i] = true;
    allStrainsTest(g);
}

void allStrainsTest(Game& g) {
    auto& p = g.s.progress;
    if (p.Check7) return;
    // Returns at the first strain not yet grown.
    for (bool grown : p.strainsGrown)
        if (!grown) return;
    tick(g, p.Check7);
}

void noDeficiencyTest(Game& g, int n) {
    // Slots count from 1 here; n outside 1 to kSlots, or Check2 already ticked, does nothing.
    if (n < 1 || n > kSlots || g.s.progress.Check2) return;
    const PlantSlot& p = g.s.slot(n);
    if (p.nitrogend == 0 && p.phosphoursd == 0 && p.potassiumd == 0 && p.calciumd == 0)
        tick(g, g.s.progress.Check2);
}

void guardedCashTest(Game& g) {
    if (!g.s.progress.Check8 && g.s.main.budget >= kCashGoal) tick(g, g.s.progress.Check8);
}

void unguardedCashTest(Game& g) {
    // Without the Check8 guard, each call at 60,000 promotes once more: three calls from rank 5
    // end at rank 2.
    if (g.s.main.budget >= kCashGoal) tick(g, g.s.progress.Check8);
}

void timePromotions(Game& g) {
    const int ref = g.s.main.ref;
    // Only the two exact values promote: a ref of 499 or 501 does nothing.
    if (ref == 500 || ref == 1500) promote(g);
}

// ---- the objectives window ------------------------------------------------------------------

std::array<TitleOption, kTitles> titleOptions(const GameState& s) {
    // Indexed by rank minus one, like the progress arrays.
    static const char* const options[kTitles] = {"Option1", "Option2", "Option3", "Option4", "Option5",
                                                  "Option6", "Option7", "Option8", "Option9", "Option10"};
    std::array<TitleOption, kTitles> out{};
    for (int r = kTopRank; r <= kBottomRank; ++r)
        out[at(r)] = {options[at(r)], titleName(r), selected(s, r), titleEnabled(s, r), r == kTopRank};
    return out;
}

std::array<TaskBox, kTasks> taskBoxes(const GameState& s) {
    const auto& p = s.progress;
    return {{
        {"Check1", CANOPIA_TEXT("Game", "Complete a grow without the plant dying, harvest and sell it"), p.Check1},
        {"Check2", CANOPIA_TEXT("Game", "Complete a grow without any nutrient deficiencies and harvest it"), p.Check2},
        {"Check3", CANOPIA_TEXT("Game", "Do a grow with all 5 plant tabs and simultaneously harvest and sell them"), p.Check3},
        {"Check4", CANOPIA_TEXT("Game", "Complete a grow that harvests at over 5 ounces"), p.Check4},
        {"Check7", CANOPIA_TEXT("Game", "Successfully grow all plant strains"), p.Check7},
        {"Check8", CANOPIA_TEXT("Game", "Get your cash above £50,000"), p.Check8},
    }};
}

const char* objectivesInfoText() {
    return CANOPIA_TEXT("Game", "Complete the tasks shown on the right and continue to grow at a good standard and your status will move up the ladder until you are eventually titled an Ultimate Canopia Grower.");
}

void openObjectivesWindow(Game& g) { g.openWindow(win::Objectives); }
void closeObjectivesWindow(Game& g) { g.closeWindow(win::Objectives); }
void openStrainsGrownWindow(Game& g) { g.openWindow(win::StrainsGrown); }
void closeStrainsGrownWindow(Game& g) { g.closeWindow(win::StrainsGrown); }

std::array<StrainLabel, kStrainLabels> strainLabels(const GameState& s) {
    const auto& keys = strainGrownKeys();
    std::array<StrainLabel, kStrainLabels> out{};
    // The loop runs over the keys, so a label past the last key keeps null pointers and false
    // flags; each caption comes from the strain at the same index.
    for (size_t i = 0; i < keys.size(); ++i)
        out[i] = {keys[i].key, caption(i), keys[i].visible, s.progress.strainsGrown[i]};
    return out;
}

// ---- the congratulations screen -------------------------------------------------------------

const CongratulationsText& congratulationsText() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const CongratulationsText text{
        CANOPIA_TEXT("Game", "CONGRATULATIONS!"),
        CANOPIA_TEXT("Game", "YOU ARE THE"),
        CANOPIA_TEXT("Game", "ULTIMATE CANOPIA GROWER"),
        CANOPIA_TEXT("Game", "You have finished Canopia, and you are one of the first players to get this far. Tell us by e-mail at finishers@canopia.example that you have made it to the top, and quote the code below to win a free pack of seeds."),
        "finishers@canopia.example",
        "UCG7K42",
    };
    return text;
}

bool clickCongratulations(Game& g) {
    if (!g.s.isOpen(win::Congratulations)) return false;
    g.closeWindow(win::Congratulations);
    return true;
}

} // namespace canopia
