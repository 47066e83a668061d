// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "turn/Turn.h"
#include "lifecycle/LightCycle.h"

namespace canopia::test {
namespace {

// Fixture for the light-cycle tests. SetUp starts a game, so every slot begins at the starting
// health of 100 that the expected numbers below count down from; looping tests call startGame
// again to reset between cases.
class LightCycle : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // Puts a vegetating "Haze" with the given pot and age into slot n with its cycle box open, and
    // returns a reference into the live game state, so the test's later edits act on the real
    // slot. A lampRow of 0 leaves light and L untouched, so the plant shares no lamp with anyone.
    PlantSlot& plant(int n, PotSize potsize, double days, int lampRow = 0) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze";
        p.status = PlantStatus::Vegetating;
        p.potsize = potsize;
        p.days = days;
        p.cycleEditable = true;
        if (lampRow) {
            p.light = "400w MH";
            p.L = lampRow;
        }
        return p;
    }
};

// Compared verbatim with the last history entry, so any change to the game's wording must be
// copied here.
constexpr const char* kSwitched = "Your plant has been switched to 12/12, it's status will now be set to 'Flowering' however this is only judged by the light cycle, it may take a short while before the plant actually flowers.";

TEST_F(LightCycle, TwelveTwelvePaysForSmallPotsAndEarlySwitches) {
    struct Case { int slot; PotSize potsize; double days; double health; };
    // Health is 100 minus a pot cost plus an early-switch cost. Pot costs are Inch3_5 60, Inch5_0
    // 40, Gallon1 30 and Gallon3 0. In these cases day 14 still counts as early and day 15 does
    // not. For example, Inch5_0 on day 14 in slot 3 gives 100 - 40 - 15 = 45, while Gallon1 on day
    // 15 pays only its pot: 100 - 30 = 70.
    const Case cases[] = {
        {1, PotSize::Inch3_5, 10, 30},        // 60 for the pot, 10 for the early switch in slot 1
        {2, PotSize::Inch3_5, 10, 25},        // the other slots pay 15
        {3, PotSize::Inch5_0, 14, 45},
        {4, PotSize::Gallon1, 15, 70},
        {5, PotSize::Gallon3, 20, 100},
        {1, PotSize::Gallon3, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(wordOf(c.potsize)) + " on day " + std::to_string(c.days));
        // Each case needs a fresh game, because the previous case's switch locked the box and
        // several cases reuse slot 1.
        startGame();
        PlantSlot& p = plant(c.slot, c.potsize, c.days);
        // These are set to nonzero values so the test can see the switch reset both of them to 0.
        p.percent = 12.5;
        p.ounces = 0.3;
        ASSERT_TRUE(typeCycle(g, c.slot, "12/12"));
        EXPECT_DOUBLE_EQ(p.health, c.health);
        EXPECT_EQ(p.status, PlantStatus::Flowering);
        EXPECT_FALSE(p.cycleEditable);
        EXPECT_EQ(p.percent, 0);
        EXPECT_EQ(p.ounces, 0);
        EXPECT_TRUE(s.main.buttons.Harvest);
        EXPECT_EQ(s.feed.history.back(), kSwitched);
        // The box is locked now: nothing more can be typed.
        EXPECT_FALSE(typeCycle(g, c.slot, "18/6"));
        EXPECT_EQ(p.cycle, "12/12");
    }
}

// Slots 2 and 4 hang on lamp row 1 and slot 5 on row 2. Typing in slot 2 carries the cycle, the
// status and the lamp distance to slot 4. On day 20 no early cost applies, so a pays 100 - 60 = 40
// and b pays 100 - 30 = 70. Slot 5 is on another row and stays untouched.
TEST_F(LightCycle, PlantsUnderOneLampSwitchTogetherAndEachPaysItsOwnPot) {
    PlantSlot& a = plant(2, PotSize::Inch3_5, 20, 1);
    PlantSlot& b = plant(4, PotSize::Gallon1, 20, 1);
    PlantSlot& other = plant(5, PotSize::Inch3_5, 20, 2);
    // Only a gets a distance, so seeing 7 on b shows that the switch copies the distance across
    // the row as well.
    a.lightDistance = 7;
    ASSERT_TRUE(typeCycle(g, 2, "12/12"));
    EXPECT_EQ(b.cycle, "12/12");
    EXPECT_EQ(b.status, PlantStatus::Flowering);
    EXPECT_EQ(b.lightDistance, 7);
    EXPECT_DOUBLE_EQ(a.health, 40);
    EXPECT_DOUBLE_EQ(b.health, 70);
    EXPECT_EQ(other.status, PlantStatus::Vegetating);
    EXPECT_DOUBLE_EQ(other.health, 100);
}

// Text with a trailing space is accepted while typing and spread along the lamp row at once. It is
// only checked when the turn ends, which yields a single box even though two slots hold the text,
// and clears both of them.
TEST_F(LightCycle, AWrongCycleStandsUntilTheNextTurnThenGoesWithOneBox) {
    plant(1, PotSize::Gallon3, 5, 1);
    plant(3, PotSize::Gallon3, 5, 1);
    ASSERT_TRUE(typeCycle(g, 1, "18/6 "));
    EXPECT_EQ(s.slot(3).cycle, "18/6 ");        // the partial text is shared at once
    EXPECT_TRUE(ui.boxes().empty());

    // A six-hour step followed by Done advances the turn, and that is where the typed cycle is
    // validated.
    chooseTimeStep(g, TimeStep::SixHours);
    pressDone(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"'18/6 ' is not a valid light cycle, please use 24/0, 18/6, or 12/12."});
    EXPECT_EQ(s.slot(1).cycle, "");
    EXPECT_EQ(s.slot(3).cycle, "");

    // The three words and the empty box pass.
    for (const char* ok : {"24/0", "18/6", ""}) {
        // Clearing first keeps a box from an earlier iteration from hiding a new one.
        ui.clear();
        typeCycle(g, 1, ok);
        pressDone(g);
        EXPECT_TRUE(ui.boxes().empty()) << ok;
        EXPECT_EQ(s.slot(1).cycle, ok);
    }
}

// An Inch5_0 plant gains 0.2 per call on day 30, and health may go above 100. On day 29 it gains
// nothing.
TEST_F(LightCycle, LongVegetationGainsHealthAndSwitchesOnDaySixty) {
    PlantSlot& p = plant(1, PotSize::Inch5_0, 30);
    longVegetation(g);
    EXPECT_DOUBLE_EQ(p.health, 100.2);
    p.days = 29;
    longVegetation(g);
    EXPECT_DOUBLE_EQ(p.health, 100.2);

    // Health goes back to 100 so the day-60 arithmetic starts clean: 100 + 0.2 gain, then the 40
    // pot cost of the automatic switch, gives 60.2.
    p.health = 100;
    p.days = 60;
    p.cycle = "18/6";
    longVegetation(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"Your Haze has been put into a 12/12 light cycle. This will stimulate flowering."});
    EXPECT_EQ(p.cycle, "12/12");
    EXPECT_EQ(p.status, PlantStatus::Flowering);
    EXPECT_DOUBLE_EQ(p.health, 100.2 - 40);     // the day's gain, then the pot, once
    longVegetation(g);                           // flowering now: no second switch
    EXPECT_EQ(ui.boxes().size(), 1u);
    // Once the plant is flowering, the call neither switches again nor adds the day's gain.
    EXPECT_DOUBLE_EQ(p.health, 60.2);
}

// Each case runs both bonus functions, so a cycle paid by the wrong function would still show up.
// In these cases 24/0 pays 0.09 through day 14 and also when days is unset. 18/6 pays 0.07 from
// day 14 to day 30. 12/12 pays nothing.
TEST_F(LightCycle, CycleBonusesByDay) {
    struct Case { const char* cycle; double days; bool unset; double gain; };
    const Case cases[] = {
        {"24/0", 0, true, 0.09}, {"24/0", 14, false, 0.09}, {"24/0", 15, false, 0},
        {"18/6", 13, false, 0}, {"18/6", 14, false, 0.07}, {"18/6", 30, false, 0.07}, {"18/6", 31, false, 0},
        {"12/12", 5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cycle) + " day " + std::to_string(c.days));
        // Slot 2 is reused without a new game, so health, cycle and days are all reset on every
        // pass.
        PlantSlot& p = s.slot(2);
        p.health = 50;
        p.cycle = c.cycle;
        if (c.unset) p.days.unset();
        else p.days = c.days;
        early24Bonus(g);
        bonus18(g);
        EXPECT_DOUBLE_EQ(p.health, 50 + c.gain);
    }
}

TEST_F(LightCycle, SexingOnEachSlotsDay) {
    // Slot n on its female-test day; every slot draws once, in slot order.
    struct Case { int slot; double days; double draw; bool female; bool removed; };
    const Case cases[] = {
        {1, 29, 0.5, true, false},     // d = 5: female
        {1, 29, 0.6, false, true},     // d = 6: male, removed in the same turn
        {2, 27, 0.9, false, false},    // male draw on its test day: tried again next turn
        {2, 29, 0.0, false, true},     // never found female: removed on day 29
        {3, 28, 0.1, true, false},
        {4, 26, 0.2, true, false},
        {5, 29, 0.55, true, false},
        {4, 27, 0.0, false, false},    // not its day
    };
    // In these cases slots 1 to 5 are tested on days 29, 27, 28, 26 and 29. A draw below 0.6 is
    // female: 0.55 passes and 0.6 does not. A slot that was never found female is removed on day
    // 29 whatever it draws.
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " day " + std::to_string(c.days));
        startGame();
        PlantSlot& p = plant(c.slot, PotSize::Gallon3, c.days);
        // One draw is queued per slot. The slot under test gets the case's draw and every other
        // slot gets a male 0.99. The queue being empty afterwards shows that each slot draws
        // exactly once, whether or not it is that slot's day.
        for (int n = 1; n <= kSlots; ++n) g.rng.push(n == c.slot ? c.draw : 0.99);
        sexing(g);
        EXPECT_EQ(g.rng.queued(), 0u);
        std::vector<std::string> boxes;
        if (c.female) boxes.push_back("Your Haze is a female.");
        if (c.removed) boxes.push_back("Your Haze is a male, it will now be removed.");
        EXPECT_EQ(ui.boxes(), boxes);
        EXPECT_EQ(p.fem, c.female ? YesNo::Yes : YesNo::No);
        EXPECT_EQ(p.sexed, c.female ? 1 : 0);
        EXPECT_EQ(p.strain, c.removed ? "" : "Haze");
        if (c.female) {
            EXPECT_EQ(s.feed.history.back(), " Haze (plant" + std::to_string(c.slot) +
                                                 ") has been sexed and is a female, you can continue to grow this plant onto flowering.");
        }
        // hidden.sex follows the draw of slot kSlots, which is the case's draw only when that slot
        // is the one under test.
        double last = c.slot == kSlots ? c.draw : 0.99;
        EXPECT_EQ(s.hidden.sex, last < 0.6 ? Sex::Female : Sex::Male);      // the last slot's draw
    }
}

// The plant is already marked female and sexed. With every draw male, day 29 neither shows a box
// nor removes it. setConstant covers any number of draws.
TEST_F(LightCycle, AFeminizedPlantPassesDayTwentyNineSilently) {
    PlantSlot& p = plant(1, PotSize::Gallon3, 29);
    p.strain = "Kaya";
    p.fem = YesNo::Yes;
    p.sexed = 1;
    g.rng.setConstant(0.99);
    sexing(g);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(p.strain, "Kaya");
}

} // namespace
} // namespace canopia::test
