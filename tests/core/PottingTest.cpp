// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <functional>

#include "engine/Windows.h"
#include "lifecycle/Potting.h"

namespace canopia::test {
namespace {

// Fixture for the pot window; bags and pot sizes are numbered from 1 here and turned into 0-based
// indexes.
class Potting : public GameTest {
protected:
    void SetUp() override { startGame(); }

    void bag(int k, const std::string& type, double litres) {
        auto& b = s.pots.bags[static_cast<size_t>(k - 1)];
        b.type = type;
        b.litres = litres;
    }
    // Sizes 1 to 4 are 3.5 inch, 5 inch, 1 gallon and 3 gallon, as the messages and potSizeOption
    // in these tests show.
    void pots(int size, int count) {
        auto& o = s.pots.sizes[static_cast<size_t>(size - 1)];
        o.count = count;
    }
    // Marks the slot both selected and selectable, so the pot window acts on it.
    PlantSlot& plant(int n, PlantStatus status, PotSize potsize = PotSize::None) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze" + std::to_string(n);
        p.status = status;
        p.potsize = potsize;
        p.selected = p.selectable = true;
        return p;
    }
    // Bag 1 of Seed Compost and pots of every size, 3.5 inch chosen.
    void ready() {
        bag(1, "Seed Compost", 50);
        for (int i = 1; i <= 4; ++i) pots(i, 10);
        openPotWindow(g);
        ASSERT_TRUE(potChooseBag(g, 1));
        ASSERT_TRUE(potChooseSize(g, 1));
    }
    // Queues a draw in the middle of tenth d, e.g. d = 3 gives 0.35, before pressing OK.
    void ok(int d = 0) {
        g.rng.push((d + 0.5) / 10);
        potOk(g);
    }
};

// A germinated seedling potted at ref 3 becomes Planted, with watering and feeding reset to never.
// Its due turn is 3 + 10 = 13, since d = 0 gives a delay of 10. Its pH is 5.0 from Container
// Compost, and the Water button is enabled.
TEST_F(Potting, PottingASeedling) {
    bag(2, "Container Compost", 50);
    pots(1, 10);
    openPotWindow(g);
    ASSERT_TRUE(potChooseBag(g, 2));
    ASSERT_TRUE(potChooseSize(g, 1));
    plant(3, PlantStatus::Germinated);
    s.main.ref = 3;
    s.main.buttons.Water = false;
    openPotWindow(g);
    ok(0);
    const PlantSlot& p = s.slot(3);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(p.potsize, PotSize::Inch3_5);
    EXPECT_EQ(p.status, PlantStatus::Planted);
    EXPECT_EQ(p.watered.text(), "never");
    EXPECT_EQ(p.nutrients.text(), "never");
    EXPECT_EQ(p.dueTurn.value(), 13);
    EXPECT_EQ(p.soilText(), "Container Compost");
    EXPECT_EQ(p.days.text(), "0");
    EXPECT_EQ(p.ph, 5.0);
    EXPECT_EQ(p.phReading, "");   // no pH tester
    EXPECT_TRUE(s.main.buttons.Water);
    // A 3.5 inch pot takes one litre, 50 to 49, and one pot, 10 to 9.
    EXPECT_EQ(s.pots.bags[1].litres, 49);
    EXPECT_EQ(s.pots.sizes[0].count, 9);
    EXPECT_FALSE(s.isOpen(win::Pots));
    const char* text = "Your Haze3 plant has been placed in a 3.5 pot in Container Compost.";
    ASSERT_GE(s.feed.history.size(), 2u);
    EXPECT_EQ(s.feed.history.back(), text);   // posted, then recorded again
    EXPECT_EQ(s.feed.history[s.feed.history.size() - 2], text);
}

TEST_F(Potting, SproutingDelayIsDrawnOncePerPress) {
    // Sprouting delay for each draw tenth. Both plants share one draw, e.g. d = 3 gives due turn
    // 20 + 14 = 34.
    const int delays[10] = {10, 12, 13, 14, 15, 16, 15, 14, 13, 12};
    for (int d = 0; d < 10; ++d) {
        startGame();
        ready();
        plant(1, PlantStatus::Germinated);
        plant(2, PlantStatus::Germinated);
        s.main.ref = 20;
        long draws = g.rng.draws();
        ok(d);
        EXPECT_EQ(g.rng.draws(), draws + 1);
        EXPECT_EQ(s.slot(1).dueTurn.value(), 20 + delays[d]) << d;
        EXPECT_EQ(s.slot(2).dueTurn.value(), 20 + delays[d]) << d;
    }
}

// Each case breaks one check, and some break a later one too, so the box shows which check runs
// first. A refusal leaves the plant, the bag litres and every pot count unchanged, and keeps the
// window open. The pot count, size and transplant checks come before the draw and record nothing.
// The soil, compost, size and selection checks come after the draw and record the message; a
// flowering plant costs a draw without recording.
TEST_F(Potting, ChecksComeInOrder) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string message;
        bool records;   // the current message is recorded after the refusal
        int draws;
    };
    const Case cases[] = {
        {"one 3 gallon tub, two plants, no compost chosen either",
         [&] { pots(4, 1); potChooseSize(g, 4); plant(2, PlantStatus::Germinated); s.pots.chosenCompost.clear(); },
         "You only have 1 3 gallon tub but you have selected more than one plant on the main form.", false, 0},
        {"too few 3.5 inch pots", [&] { pots(1, 2); plant(2, PlantStatus::Germinated); plant(3, PlantStatus::Germinated, PotSize::Gallon3); },
         "You don't have enough 3.5 inch pots to cater for the amount of plants you have selected from the main form.", false, 0},
        {"too few 5 inch pots", [&] { pots(2, 1); potChooseSize(g, 2); plant(2, PlantStatus::Germinated); },
         "You don't have enough 5 inch pots to cater for the amount of plants you have selected from the main form.", false, 0},
        {"too few 1 gallon containers", [&] { pots(3, 1); potChooseSize(g, 3); plant(2, PlantStatus::Germinated); },
         "You don't have enough 1 gallon containers to cater for the amount of plants you have selected from the main form.", false, 0},
        {"too few 3 gallon containers", [&] { pots(4, 2); potChooseSize(g, 4); plant(2, PlantStatus::Germinated); plant(3, PlantStatus::Germinated); },
         "You don't have enough 3 gallon containers to cater for the amount of plants you have selected from the main form.", false, 0},
        {"already in 3 gallons", [&] { plant(2, PlantStatus::Vegetating, PotSize::Gallon1); plant(4, PlantStatus::Vegetating, PotSize::Gallon3); },
         "Your Haze4 has been selected and it is already in a 3 gallon container, you can't transplant into the area the same size or smaller.", false, 0},
        {"1 gallon into 5 inch", [&] { potChooseSize(g, 2); plant(2, PlantStatus::Vegetating, PotSize::Gallon1); },
         "You can't transplant into a smaller area.", false, 0},
        {"5 inch into 3.5 inch", [&] { plant(2, PlantStatus::Vegetating, PotSize::Inch5_0); s.pots.chosenCompost.clear(); },
         "You can't transplant into a smaller area.", false, 0},
        {"4 litres for a 5 inch pot", [&] { bag(1, "Seed Compost", 4); potChooseSize(g, 2); s.pots.chosenCompost.clear(); },
         "There isn't enough soil left in this bag to fill a 5 inch pot!", true, 1},
        {"14 litres for 1 gallon", [&] { bag(1, "Seed Compost", 14); potChooseSize(g, 3); },
         "There isn't enough soil left in this bag to fill a 1 gallon container!", true, 1},
        {"48 litres for 3 gallons", [&] { bag(1, "Seed Compost", 48); potChooseSize(g, 4); },
         "There isn't enough soil left in this bag to fill a 3 gallon container!", true, 1},
        {"no compost chosen", [&] { s.pots.chosenCompost.clear(); s.pots.chosenSize = PotSize::None; },
         "You haven't selected a soil type to fill your pot(s) with!", true, 1},
        {"no size chosen", [&] { s.pots.chosenSize = PotSize::None; s.slot(1).selected = false; },
         "You haven't selected a pot size!", true, 1},
        {"no plant selected", [&] { s.slot(1).selected = false; },
         "You haven't selected a plant from the main form to make changes to.", true, 1},
        {"a flowering plant", [&] { plant(5, PlantStatus::Flowering, PotSize::Gallon1); potChooseSize(g, 4); },
         "You cannot transplant during flowering.", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        ready();
        // Slot 1 is a selected seedling in every case; each setup changes or adds to it.
        plant(1, PlantStatus::Germinated);
        c.setup();
        // The current message is set to "earlier" before the history is measured, so a recorded
        // refusal adds exactly one line.
        feed::showOnly(s.feed, "earlier");
        const size_t history = s.feed.history.size();
        const long draws = g.rng.draws();
        const int litres = static_cast<int>(s.pots.bags[0].litres);
        std::vector<int> counts;
        for (const auto& o : s.pots.sizes) counts.push_back(o.count);
        // A value is queued so any draw the press takes is counted by draws().
        g.rng.push(0.5);
        openPotWindow(g);
        potOk(g);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.feed.history.size(), history + (c.records ? 1 : 0));
        EXPECT_EQ(g.rng.draws() - draws, c.draws);
        EXPECT_EQ(s.slot(1).status, PlantStatus::Germinated);
        EXPECT_EQ(s.pots.bags[0].litres, litres);
        for (int i = 0; i < kPotSizes; ++i) EXPECT_EQ(s.pots.sizes[static_cast<size_t>(i)].count, counts[static_cast<size_t>(i)]);
        EXPECT_TRUE(s.isOpen(win::Pots));
        // An unused queued draw is dropped so it cannot reach the next case.
        g.rng.clearQueue();
        ui.clear();
    }
}

// Perlite is owned and goes in; vermiculite is not bought and is refused. The flowering refusal
// still gives perlite to both selected plants, but not to slot 3, which has only a strain and is
// never selected. No plant is potted.
TEST_F(Potting, AdditivesGoInEvenWhenFloweringRefuses) {
    ready();
    s.pots.perliteOwned = true;
    openPotWindow(g);
    ASSERT_TRUE(potSetPerlite(g, true));
    EXPECT_FALSE(potSetVermiculite(g, true));   // not bought
    plant(1, PlantStatus::Flowering, PotSize::Inch3_5);
    plant(2, PlantStatus::Germinated);
    s.slot(3).strain = "Other";
    ok();
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You cannot transplant during flowering."});
    EXPECT_EQ(s.slot(1).P, 1);
    EXPECT_EQ(s.slot(2).P, 1);
    EXPECT_EQ(s.slot(3).P, 0);
    EXPECT_EQ(s.slot(2).V, 0);
    EXPECT_EQ(s.slot(2).status, PlantStatus::Germinated);
}

// From 2 litres, the first 3.5 inch pot leaves 1 and the second plant gets that last litre. The
// bag then loses its type, reads 0 and N/A, and can be neither chosen nor discarded.
TEST_F(Potting, TheLastLitreIsGivenAway) {
    bag(1, "Seed Compost", 2);
    pots(1, 10);
    openPotWindow(g);
    potChooseBag(g, 1);
    potChooseSize(g, 1);
    plant(1, PlantStatus::Germinated);
    plant(2, PlantStatus::Germinated);
    ok();
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(s.slot(1).status, PlantStatus::Planted);
    EXPECT_EQ(s.slot(2).status, PlantStatus::Planted);
    EXPECT_EQ(s.slot(2).soilText(), "Seed Compost");
    const CompostBag& b = s.pots.bags[0];
    EXPECT_EQ(b.type, "");
    EXPECT_EQ(b.litres, 0);
    EXPECT_FALSE(b.available() || b.chosen || b.discardEnabled());
    EXPECT_EQ(b.contents(), BagContents::NotApplicable);
    // The window still remembers the compost and size last chosen.
    EXPECT_EQ(s.pots.chosenCompost, "Seed Compost");
    EXPECT_EQ(s.pots.chosenSize, PotSize::Inch3_5);
}

// A 3 gallon container takes 49 of 50 litres, leaving 1, which reads Nearly Empty.
TEST_F(Potting, AFreshBagFillsOneThreeGallonContainer) {
    bag(1, "Potting Compost", 50);
    pots(4, 2);
    openPotWindow(g);
    potChooseBag(g, 1);
    potChooseSize(g, 4);
    plant(1, PlantStatus::Germinated);
    ok();
    EXPECT_EQ(s.pots.bags[0].litres, 1);
    EXPECT_EQ(s.pots.bags[0].contents(), BagContents::NearlyEmpty);
    EXPECT_EQ(s.pots.sizes[3].count, 1);
}

// Cases are (litres, plants, potted, litres after) for 1 gallon containers of 15 litres. A
// shortfall refuses the whole press, so even slot 1 stays unpotted and the bag is untouched. 16
// litres works because the one litre left after the first container is given to the second.
TEST_F(Potting, ABagIsNeverDrawnBelowEmptyByOnePress) {
    // (litres in the bag, plants to pot) for 1 gallon containers
    const std::tuple<double, int, bool, double> cases[] = {
        {20, 2, false, 20},   // the second container would take 15 of the 5 left
        {30, 2, true, 0},     // exactly enough
        {16, 2, true, 0},     // the first leaves one litre; the second is given it
        {45, 3, true, 0},
    };
    for (auto [litres, plants, potted, after] : cases) {
        SCOPED_TRACE(litres);
        startGame();
        bag(1, "Seed Compost", litres);
        pots(3, 5);
        openPotWindow(g);
        potChooseBag(g, 1);
        potChooseSize(g, 3);
        for (int n = 1; n <= plants; ++n) plant(n, PlantStatus::Germinated);
        ok();
        EXPECT_EQ(s.slot(1).status, potted ? PlantStatus::Planted : PlantStatus::Germinated);
        EXPECT_EQ(s.pots.bags[0].litres, after);
        EXPECT_EQ(s.pots.sizes[2].count, potted ? 5 - plants : 5);
        if (!potted) {
            EXPECT_EQ(ui.boxes(), std::vector<std::string>{"There isn't enough soil left in this bag to fill a 1 gallon container!"});
        }
        ui.clear();
    }
}

// Three pots for three plants leave a count of 0, after which size 1 can no longer be chosen. A
// fourth plant is refused and the count stays 0.
TEST_F(Potting, RunningOutOfPotsNeverGoesBelowZero) {
    ready();
    pots(1, 3);
    for (int n = 1; n <= 3; ++n) plant(n, PlantStatus::Germinated);
    ok();
    EXPECT_EQ(s.pots.sizes[0].count, 0);
    EXPECT_FALSE(s.pots.sizes[0].available() || s.pots.sizes[0].chosen);
    openPotWindow(g);
    EXPECT_FALSE(potChooseSize(g, 1));
    plant(4, PlantStatus::Germinated);
    for (int n = 1; n <= 3; ++n) s.slot(n).selected = false;
    ok();
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You don't have enough 3.5 inch pots to cater for the amount of plants you have selected from the main form."});
    EXPECT_EQ(s.pots.sizes[0].count, 0);
}

TEST_F(Potting, TransplantingMovesAPlantIntoAnEqualOrLargerPot) {
    // (pot the plant is in, size chosen 1..4, allowed)
    const std::tuple<PotSize, int, bool> cases[] = {
        {PotSize::Inch3_5, 1, true}, {PotSize::Inch3_5, 4, true}, {PotSize::Inch5_0, 2, true}, {PotSize::Inch5_0, 1, false},
        {PotSize::Gallon1, 3, false}, {PotSize::Gallon1, 2, false}, {PotSize::Gallon1, 4, true}};
    for (auto [from, size, allowed] : cases) {
        SCOPED_TRACE(std::string(wordOf(from)) + " -> " + std::to_string(size));
        startGame();
        ready();
        openPotWindow(g);
        potChooseSize(g, size);
        PlantSlot& p = plant(2, PlantStatus::Vegetating, from);
        p.days = 20;
        p.dueTurn = 7;
        p.health = 50;
        ok();
        EXPECT_EQ(p.potsize, allowed ? potSizeOption(size) : from);
        // An allowed transplant costs 2 health and changes only the pot, leaving status, age and
        // due turn as they were.
        EXPECT_EQ(p.health, allowed ? 48 : 50);
        EXPECT_EQ(p.status, PlantStatus::Vegetating);
        EXPECT_EQ(p.days.value(), 20);
        EXPECT_EQ(p.dueTurn.value(), 7);
        if (allowed) {
            EXPECT_EQ(s.feed.history.back(), "Your Haze2 plant has been transplanted to a " + std::string(wordOf(potSizeOption(size))) + " pot in Seed Compost.");
        }
    }
}

// Slot 2, a seedling, is potted and reported before slot 1 is transplanted. The Planted plant in
// slot 3 keeps due turn 30. Two pots and two litres are used.
TEST_F(Potting, SeedlingsArePottedBeforePlantsAreTransplanted) {
    ready();
    plant(1, PlantStatus::Vegetating, PotSize::Inch3_5);
    plant(2, PlantStatus::Germinated);
    plant(3, PlantStatus::Planted, PotSize::Inch3_5);   // left alone
    s.slot(3).dueTurn = 30;
    const size_t history = s.feed.history.size();
    ok();
    ASSERT_EQ(s.feed.history.size(), history + 3);
    EXPECT_EQ(s.feed.history[history], "Your Haze2 plant has been placed in a 3.5 pot in Seed Compost.");
    EXPECT_EQ(s.feed.history[history + 1], "Your Haze1 plant has been transplanted to a 3.5 pot in Seed Compost.");
    EXPECT_EQ(s.slot(3).dueTurn.value(), 30);
    EXPECT_EQ(s.pots.sizes[0].count, 8);
    EXPECT_EQ(s.pots.bags[0].litres, 48);
}

TEST_F(Potting, SoilPhComesFromTheCompost) {
    const std::pair<const char*, double> composts[] = {
        {"Multipurpose Compost", 5.6}, {"Seed and Potting Compost", 5.7}, {"Seed Compost", 5.7},
        {"Potting Compost", 5.7}, {"Propagation Compost", 5.7}, {"Container Compost", 5.0},
        {"Garden Soil", 6.0}};
    // With a pH tester, the plant's pH is set from the compost and its reading is that pH
    // formatted.
    for (auto [compost, ph] : composts) {
        SCOPED_TRACE(compost);
        startGame();
        s.hidden.phtester = YesNo::Yes;
        bag(1, compost, 50);
        pots(2, 10);
        openPotWindow(g);
        potChooseBag(g, 1);
        potChooseSize(g, 2);
        plant(1, PlantStatus::Germinated);
        ok();
        EXPECT_EQ(s.slot(1).ph, ph);
        EXPECT_EQ(s.slot(1).phReading, formatNumber(ph));
    }
}

TEST_F(Potting, ContentsWords) {
    // 40 and above read Full, 17 to 39 Plenty Left, 1 to 16 Nearly Empty and 0 N/A; a bag with no
    // type is N/A whatever its litres.
    const std::pair<double, const char*> cases[] = {
        {50, "Full"}, {40, "Full"}, {39, "Plenty Left"}, {17, "Plenty Left"},
        {16, "Nearly Empty"}, {1, "Nearly Empty"}, {0, "N/A"}};
    for (auto [litres, word] : cases) {
        CompostBag b;
        b.type = "Seed Compost";
        b.litres = litres;
        EXPECT_EQ(wordOf(b.contents()), word) << litres;
        b.type.clear();
        EXPECT_EQ(b.contents(), BagContents::NotApplicable);
    }
}

TEST_F(Potting, DiscardEmptiesTheBag) {
    bag(2, "Propagation Compost", 30);
    openPotWindow(g);
    ASSERT_TRUE(potChooseBag(g, 2));
    EXPECT_EQ(s.pots.bags[1].contents(), BagContents::PlentyLeft);
    openPotWindow(g);
    ASSERT_TRUE(discardBag(g, 2));
    EXPECT_EQ(s.feed.history.back(), "The remainder of your Propagation Compost compost has been discarded to make room for a new bag.");
    const CompostBag& b = s.pots.bags[1];
    EXPECT_EQ(b.type, "");
    EXPECT_EQ(b.litres, 0);
    EXPECT_EQ(b.contents(), BagContents::NotApplicable);
    EXPECT_FALSE(b.available() || b.chosen);
    EXPECT_EQ(s.pots.chosenCompost, "Propagation Compost");
    openPotWindow(g);
    // 0 and 6 are outside bags 1 to 5, bag 2 is now empty and bag 1 never held compost, so each
    // discard is refused.
    for (int k : {0, 2, 6, 1}) EXPECT_FALSE(discardBag(g, k)) << k;
    EXPECT_FALSE(potChooseBag(g, 2));
}

TEST_F(Potting, SoilAdditivesStep) {
    // (status, V, P, health lost)
    const std::tuple<PlantStatus, int, int, double> cases[] = {
        {PlantStatus::Vegetating, 0, 0, 0.04}, {PlantStatus::Flowering, 1, 0, 0.02}, {PlantStatus::Vegetating, 2, 3, 0},
        {PlantStatus::Planted, 0, 0, 0}, {PlantStatus::Empty, 0, 0, 0}};
    for (auto [status, V, P, lost] : cases) {
        PlantSlot& p = s.slot(1);
        p.status = status;
        p.V = V;
        p.P = P;
        p.health = 50;
        soilAdditives(g);
        EXPECT_NEAR(p.health, 50 - lost, 1e-9) << wordOf(status) << V << P;
    }
}

TEST_F(Potting, PotBoundStuntingStep) {
    // (pot, height before, height after)
    const std::tuple<PotSize, double, double> cases[] = {
        {PotSize::Inch3_5, 10, 9.9}, {PotSize::Inch3_5, 9.99, 9.99}, {PotSize::Inch5_0, 20, 19.94}, {PotSize::Inch5_0, 19.9, 19.9},
        {PotSize::Gallon1, 30, 29.96}, {PotSize::Gallon1, 29, 29}, {PotSize::Gallon3, 90, 90}, {PotSize::None, 40, 40}};
    for (auto [pot, before, after] : cases) {
        s.slot(2).potsize = pot;
        s.slot(2).height = before;
        potBoundStunting(g);
        EXPECT_NEAR(s.slot(2).height, after, 1e-9) << wordOf(pot) << " " << before;
    }
}

// 0, 1 and 6 are refused as bags (1 is empty); 0, 1 and 5 as sizes (size 1 has no pots). Only
// filled bag 3 and stocked size 2 are taken.
TEST_F(Potting, OptionsThatCannotBeClickedAreRefused) {
    bag(3, "Seed Compost", 50);
    pots(2, 10);
    openPotWindow(g);
    for (int k : {0, 1, 6}) EXPECT_FALSE(potChooseBag(g, k)) << k;
    for (int k : {0, 1, 5}) EXPECT_FALSE(potChooseSize(g, k)) << k;
    EXPECT_TRUE(potChooseBag(g, 3));
    EXPECT_TRUE(potChooseSize(g, 2));
    EXPECT_EQ(s.pots.chosenCompost, "Seed Compost");
    EXPECT_EQ(s.pots.chosenSize, PotSize::Inch5_0);
}

} // namespace
} // namespace canopia::test
