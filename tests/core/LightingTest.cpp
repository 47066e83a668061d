// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <functional>

#include "economy/Shops.h"
#include "turn/Turn.h"
#include "engine/Windows.h"
#include "lifecycle/LightCycle.h"
#include "lifecycle/Lighting.h"

namespace canopia::test {
namespace {

class Lighting : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // Rows are counted from 1 as the window shows them, so row 1 writes lamps[0]; callers pass
    // rows from 1 up.
    void lamp(int row, const std::string& type) {
        auto& r = s.lighting.lamps[static_cast<size_t>(row - 1)];
        r.type = type;
    }
    // Marks slot n as a selectable plant with the given status, named Shiva followed by n so that
    // messages such as "your Shiva3" name the slot. Selected defaults to true, so every plant made
    // here joins the next assignment unless told otherwise.
    PlantSlot& plant(int n, PlantStatus status, bool selected = true) {
        PlantSlot& p = s.slot(n);
        p.strain = "Shiva" + std::to_string(n);
        p.status = status;
        p.selected = selected;
        p.selectable = true;
        return p;
    }
    // Runs the whole assignment the way a player does: open the window, choose the row, press OK.
    // If the row is refused, the ASSERT records a fatal failure and returns before OK is pressed.
    void assign(int row) {
        openLightingWindow(g);
        ASSERT_TRUE(chooseLampRow(g, row));
        lightingOk(g);
    }
    // Leaves slot n as the only selected slot, so the next assign moves just that plant and not
    // the ones plant() left selected.
    void only(int n) {
        for (int m = 1; m <= kSlots; ++m) s.slot(m).selected = m == n;
    }
};

// The assignment copies the lamp type to the selected plant, opens its cycle and distance for
// editing and closes the window. Repeating it with the 1 Day time step adds the advice to switch
// to 6 Hours to the same message.
TEST_F(Lighting, AssigningALampMakesTheCycleAndSliderUsable) {
    lamp(1, "250w HPS");
    plant(1, PlantStatus::Vegetating);
    plant(2, PlantStatus::Germinated);   // no lamp, but its slider comes alive
    chooseTimeStep(g, TimeStep::SixHours);
    assign(1);
    const PlantSlot& p = s.slot(1);
    EXPECT_EQ(p.light, "250w HPS");
    EXPECT_EQ(p.L.value(), 1);
    EXPECT_TRUE(p.cycleEditable);
    EXPECT_TRUE(p.lightDistanceEditable);
    EXPECT_EQ(s.slot(2).light, "");
    EXPECT_FALSE(s.slot(2).cycleEditable);
    EXPECT_TRUE(s.slot(2).lightDistanceEditable);
    EXPECT_FALSE(s.isOpen(win::Lighting));
    EXPECT_EQ(s.feed.history.back(), "A light has been assigned to your Shiva1. Please note you will need to adjust the distance from the plant (Inches from light).");
    EXPECT_TRUE(ui.boxes().empty());

    chooseTimeStep(g, TimeStep::Day);
    assign(1);
    EXPECT_EQ(s.feed.history.back(), "A light has been assigned to your Shiva1. Please note you will need to adjust the distance from the plant (Inches from light). It is also recommended that you switch your time change to '6 Hours'.");
}

// The checks run in the order the cases are listed: no row chosen is reported before no plant
// selected, which is reported before a plant still under the soil. Every refusal shows one box,
// leaves the window open and assigns nothing, yet the flowering slot 5, set editable here, still
// ends with its cycle locked.
TEST_F(Lighting, RefusalsInOrderStillLockFloweringCycles) {
    struct Case { const char* name; int row; std::function<void()> setup; std::string message; };
    const Case cases[] = {
        {"no lamp chosen", 0, [&] { s.slot(1).selected = false; }, "You haven't selected a light to assign the selected plants to."},
        {"no plant selected", 1, [&] { s.slot(1).selected = false; plant(2, PlantStatus::Planted, false); }, "You haven't selected any plants to assign a light to."},
        {"a plant still under the soil", 1, [&] { plant(3, PlantStatus::Planted); plant(4, PlantStatus::Planted); }, "Your Shiva3 doesn't need a light until it has grown above the soil."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a new game, so one case's lamp, plants and messages never reach the
        // next.
        startGame();
        lamp(1, "400w MH");
        plant(1, PlantStatus::Vegetating);
        PlantSlot& f = plant(5, PlantStatus::Flowering, false);
        f.cycle = "12/12";
        f.cycleEditable = true;
        c.setup();
        openLightingWindow(g);
        // Row 0 stands for leaving every row unchosen, so the window is confirmed with no lamp
        // picked.
        if (c.row) {
            ASSERT_TRUE(chooseLampRow(g, c.row));
        }
        lightingOk(g);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.slot(1).light, "");
        EXPECT_FALSE(s.slot(1).lightDistanceEditable);
        EXPECT_FALSE(s.slot(5).cycleEditable);
        EXPECT_TRUE(s.isOpen(win::Lighting));
        // Boxes collect across cases, so they are cleared before the next case compares its single
        // message.
        ui.clear();
    }
}

// Row 0, the empty rows 1 and 3, and row 6 are all refused; only row 2, the one given a lamp, can
// be chosen. Choosing it marks lamps[1] because rows count from 1.
TEST_F(Lighting, ChoosingARowWithoutALampIsRefused) {
    lamp(2, "70w HPS");
    openLightingWindow(g);
    for (int row : {0, 1, 3, 6}) EXPECT_FALSE(chooseLampRow(g, row)) << row;
    EXPECT_TRUE(chooseLampRow(g, 2));
    EXPECT_TRUE(s.lighting.lamps[1].chosen);
}

// The plant joining lamp 2 takes the cycle 18/6 and distance 7 of the plant already there,
// dropping its own 24/0 and 12, while the first plant keeps its values.
TEST_F(Lighting, ANewcomerTakesTheCycleAndDistanceOfThePlantsUnderTheLamp) {
    lamp(2, "250w HPS");
    PlantSlot& first = plant(1, PlantStatus::Vegetating);
    first.lightDistance = 7;
    assign(2);
    setCycle(g, 1, "18/6");

    PlantSlot& newcomer = plant(3, PlantStatus::Vegetating);
    newcomer.lightDistance = 12;
    newcomer.cycle = "24/0";
    only(3);
    assign(2);
    EXPECT_EQ(newcomer.cycle, "18/6");
    EXPECT_EQ(newcomer.lightDistance, 7);
    EXPECT_EQ(first.cycle, "18/6");
    EXPECT_EQ(first.lightDistance, 7);   // the newcomer's old distance stays with it
    EXPECT_TRUE(newcomer.sharesLampWith(first));
}

// Joining a lamp already on 12/12 switches the newcomer to flowering. Here that costs it 30 health
// (90 to 60, Gallon1 pot on day 20), while the old plant, switched on day 40 in a Gallon3 pot,
// lost nothing. The newcomer also takes the lamp's distance of 5.
TEST_F(Lighting, JoiningAFloweringLampSwitchesTheNewcomer) {
    lamp(1, "600w HPS");
    PlantSlot& old = plant(1, PlantStatus::Vegetating);
    old.potsize = PotSize::Gallon3;
    old.days = 40;
    old.lightDistance = 5;
    assign(1);
    setCycle(g, 1, "12/12");
    ASSERT_EQ(old.status, PlantStatus::Flowering);
    EXPECT_FALSE(old.cycleEditable);
    EXPECT_EQ(old.health, 100);

    PlantSlot& p = plant(2, PlantStatus::Vegetating);
    p.potsize = PotSize::Gallon1;
    p.days = 20;
    p.lightDistance = 20;
    p.health = 90;
    only(2);
    assign(1);
    EXPECT_EQ(p.status, PlantStatus::Flowering);
    EXPECT_EQ(p.cycle, "12/12");
    EXPECT_FALSE(p.cycleEditable);   // locked after the assignment opened it
    EXPECT_EQ(p.health, 60);
    EXPECT_EQ(p.lightDistance, 5);
    EXPECT_EQ(old.lightDistance, 5);
    EXPECT_EQ(old.health, 100);
}

// Slots 1 and 4 already sit under the lamp with distances 1 and 4. The newcomer in slot 2 takes 4,
// from slot 4, the last of them in slot order, and slot 1 is brought to 4 as well, so all three
// end in step.
TEST_F(Lighting, TheLastPlantUnderTheLampGivesTheValues) {
    lamp(1, "400w HPS");
    for (int n : {1, 4}) {
        PlantSlot& p = plant(n, PlantStatus::Vegetating);
        p.light = "400w HPS";
        p.L = 1;
        p.cycle = "24/0";
        p.lightDistance = n;   // out of step, as a saved game may leave them
    }
    PlantSlot& p = plant(2, PlantStatus::Vegetating);
    only(2);
    assign(1);
    EXPECT_EQ(p.cycle, "24/0");
    EXPECT_EQ(p.lightDistance, 4);
    EXPECT_EQ(s.slot(1).lightDistance, 4);
    EXPECT_EQ(s.slot(4).lightDistance, 4);
}

// Lamps are told apart by row, not by type: b under row 2 keeps its empty cycle and distance 9
// though a has the same type in row 1. Switching row 2 to 12/12 leaves a vegetating on 24/0.
TEST_F(Lighting, SameLampNameInTwoRowsIsTwoLamps) {
    lamp(1, "250w HPS");
    lamp(2, "250w HPS");
    PlantSlot& a = plant(1, PlantStatus::Vegetating);
    a.lightDistance = 3;
    assign(1);
    setCycle(g, 1, "24/0");
    PlantSlot& b = plant(2, PlantStatus::Vegetating);
    b.lightDistance = 9;
    only(2);
    assign(2);
    EXPECT_EQ(b.cycle, "");
    EXPECT_EQ(b.lightDistance, 9);
    EXPECT_FALSE(a.sharesLampWith(b));
    setCycle(g, 2, "12/12");
    EXPECT_EQ(a.cycle, "24/0");
    EXPECT_EQ(a.status, PlantStatus::Vegetating);
}

// Slots 1 and 2 are due on turn 12 and slot 3 on turn 13. Only a sprouted plant without a light
// gets a box; slot 2, which keeps an older light, gets a feed line instead. With the 6 Hours step
// the lighting window is expected to open twice; with 1 Day it stays shut.
TEST_F(Lighting, SproutingAsksForALamp) {
    for (TimeStep step : {TimeStep::SixHours, TimeStep::Day}) {
        SCOPED_TRACE(step == TimeStep::Day ? "1 Day" : "6 Hours");
        startGame();
        chooseTimeStep(g, step);
        // Matches main.ref to the due turn of slots 1 and 2, so only they sprout on this call.
        s.main.ref = 12;
        for (int n : {1, 2, 3}) {
            PlantSlot& p = plant(n, PlantStatus::Planted, false);
            p.dueTurn = n == 3 ? 13 : 12;
        }
        s.slot(2).light = "70w HPS";   // a lamp from an earlier plant: no box
        // Empties the recorded boxes and openings, so only what sprouting shows is compared.
        ui.clear();
        sprouting(g);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{"A planted Shiva1 seed has grown above the soil. You now need to assign this plant a light."});
        const std::vector<std::string> opened =
            step == TimeStep::Day ? std::vector<std::string>{} : std::vector<std::string>{win::Lighting, win::Lighting};
        EXPECT_EQ(ui.opened(), opened);
        EXPECT_EQ(s.feed.history.back(), "A planted Shiva2 seed has grown above the soil.");
        for (int n : {1, 2}) {
            EXPECT_EQ(s.slot(n).status, PlantStatus::Vegetating);
            EXPECT_TRUE(s.slot(n).selected);
        }
        EXPECT_EQ(s.slot(3).status, PlantStatus::Planted);
    }
    // Runs on the game left by the last pass, the 1 Day one, where slot 3 is still planted. Turn
    // 13 sprouts it, and its box says it can assign a light rather than that it needs one.
    s.main.ref = 13;
    s.slot(3).light.clear();
    ui.clear();
    sprouting(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"A planted Shiva3 seed has grown above the soil. You can now assign this plant a light."});
}

// Only slot 1, vegetating with no cycle, is hurt. Four turns take its health from 100 to 96 and
// its height from 2 to 2.4, one point and 0.1 a turn, while the plant on 18/6 and the flowering
// one stay at 100.
TEST_F(Lighting, AVegetatingPlantWithoutACycleStretches) {
    PlantSlot& p = plant(1, PlantStatus::Vegetating);
    p.height = 2;
    plant(2, PlantStatus::Vegetating).cycle = "18/6";
    plant(3, PlantStatus::Flowering);
    for (int turn = 0; turn < 4; ++turn) vegetatingWithoutCycle(g);
    EXPECT_EQ(p.health, 96);
    EXPECT_NEAR(p.height, 2.4, 1e-9);
    EXPECT_EQ(s.slot(2).health, 100);
    EXPECT_EQ(s.slot(3).health, 100);
}

// Buy opens the lights shop and copies the main budget text into that shop's budget box.
TEST_F(Lighting, BuyOpensTheLightsShop) {
    lightingWindowBuy(g);
    EXPECT_TRUE(s.isOpen(win::LightShop));
    EXPECT_EQ(s.shops[static_cast<int>(ShopId::Lights)].budgetBox, s.main.budgetText);
}

// ---- light cycles ---------------------------------------------------------------------------

TEST_F(Lighting, TwelveTwelvePaysForTheSmallPotAndTheYoungPlant) {
    // (slot, pot, days, health lost)
    const std::tuple<int, PotSize, int, double> cases[] = {
        {1, PotSize::Inch3_5, 10, 70}, {2, PotSize::Inch3_5, 10, 75}, {1, PotSize::Inch5_0, 14, 50}, {3, PotSize::Gallon1, 15, 30},
        {4, PotSize::Gallon3, 20, 0}, {5, PotSize::Gallon3, 0, 15}};
    // The first two rows differ only in slot and lose 70 and 75, so the cost depends on the slot
    // as well as on pot and days. A Gallon3 pot on day 20 loses nothing.
    for (auto [n, pot, days, lost] : cases) {
        SCOPED_TRACE(std::to_string(n) + " " + std::string(wordOf(pot)) + " day " + std::to_string(days));
        startGame();
        // Harvest is turned off first, so the test can see the switch to flowering turn it back
        // on.
        s.main.buttons.Harvest = false;
        PlantSlot& p = plant(n, PlantStatus::Vegetating);
        p.potsize = pot;
        p.days = days;
        // Percent and ounces start non-zero, so the switch can be seen to reset both to 0.
        p.percent = 30;
        p.ounces = 2;
        p.cycleEditable = true;
        setCycle(g, n, "12/12");
        EXPECT_EQ(p.health, 100 - lost);
        EXPECT_EQ(p.status, PlantStatus::Flowering);
        EXPECT_FALSE(p.cycleEditable);
        EXPECT_TRUE(s.main.buttons.Harvest);
        EXPECT_EQ(p.percent + p.ounces, 0);
        EXPECT_EQ(s.feed.history.back(), "Your plant has been switched to 12/12, it's status will now be set to 'Flowering' however this is only judged by the light cycle, it may take a short while before the plant actually flowers.");
    }
}

// Writing the cycle a plant already has costs nothing, even in the Inch3_5 pot that the 12/12
// table charges most. The call on slot 7 only has to return without failing.
TEST_F(Lighting, WritingTheSameCycleIsNoChange) {
    PlantSlot& p = plant(1, PlantStatus::Flowering);
    p.cycle = "12/12";
    p.potsize = PotSize::Inch3_5;
    setCycle(g, 1, "12/12");
    EXPECT_EQ(p.health, 100);
    setCycle(g, 7, "12/12");   // no such slot
}

// setCycle on slot 1 switches every plant under lamp 1. a, in a Gallon3 pot on day 30, loses
// nothing; b, in an Inch5_0 pot on day 30, loses 40; both take a's distance of 6. Slot 3 was not
// selected, so it never got the lamp and is left alone.
TEST_F(Lighting, PlantsUnderOneLampSwitchTogetherEachPayingItsOwnWay) {
    lamp(1, "400w HPS");
    PlantSlot& a = plant(1, PlantStatus::Vegetating);
    a.potsize = PotSize::Gallon3;
    a.days = 30;
    PlantSlot& b = plant(2, PlantStatus::Vegetating);
    b.potsize = PotSize::Inch5_0;
    b.days = 30;
    plant(3, PlantStatus::Vegetating, false).potsize = PotSize::Inch3_5;
    assign(1);
    a.lightDistance = 6;
    setCycle(g, 1, "12/12");
    EXPECT_EQ(a.health, 100);
    EXPECT_EQ(b.health, 60);
    EXPECT_EQ(b.status, PlantStatus::Flowering);
    EXPECT_EQ(b.cycle, "12/12");
    EXPECT_EQ(b.lightDistance, 6);   // the distance of the plant whose cycle was typed
    EXPECT_EQ(a.lightDistance, 6);
    EXPECT_EQ(s.slot(3).status, PlantStatus::Vegetating);
    EXPECT_EQ(s.slot(3).health, 100);
}

// Setting the same status again leaves the cycle editable, while moving to Flowering locks it and
// turns Harvest on.
TEST_F(Lighting, StatusChangeToFloweringLocksTheCycle) {
    PlantSlot& p = plant(2, PlantStatus::Vegetating);
    p.cycleEditable = true;
    s.main.buttons.Harvest = false;
    setStatus(g, 2, PlantStatus::Vegetating);
    EXPECT_TRUE(p.cycleEditable);
    setStatus(g, 2, PlantStatus::Flowering);
    EXPECT_FALSE(p.cycleEditable);
    EXPECT_TRUE(s.main.buttons.Harvest);
}

} // namespace
} // namespace canopia::test
