// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "turn/Turn.h"
#include "lifecycle/Death.h"

namespace canopia::test {
namespace {

// Every test starts from a started game, so all five slots exist and clearSlot, turns and
// deathCheck act on real state.
class Death : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // A plant in the middle of its life, every field away from its cleared value.
    void grow(int n) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze";
        p.status = PlantStatus::Vegetating;
        p.potsize = PotSize::Inch5_0;
        p.light = "250w HPS";
        p.L = 2;
        p.phReading = "5.7";
        p.watered = Hours::of(12);
        p.nutrients = Hours::never();
        p.cycle = "18/6";
        p.cycleEditable = true;
        p.height = 12.5;
        p.ounces = 1.2;
        p.percent = 40;
        p.days = 20;
        p.dueTurn = 33;
        p.LD = 3;
        p.W = 2;
        p.soil = "Seed Compost";
        p.health = 42;
        p.bar = 43;
        p.feeder = 43;
        p.ph = 5.7;
        p.fem = YesNo::Yes;
        p.sexed = 1;
        p.V = p.P = 2;
        p.H = p.temp = p.wd = 3;
        p.calcium = p.nitrogen = p.Phosphours = p.Potassium = 4;
        p.calciumd = p.nitrogend = p.phosphoursd = p.potassiumd = 5;
        p.moisture = 600;
        p.selected = p.selectable = p.lightDistanceEditable = true;
        p.lightDistance = 9;
        p.picture = "Haze";
    }

    // The health defaults to 100. A caller passes another value when the turn keeps running after
    // the clearing and takes health off the emptied slot. Unset counters show their letter ("D",
    // "G", "L", "LD", "W") instead of a number.
    void expectCleared(int n, double health = 100) {
        const PlantSlot& p = s.slot(n);
        EXPECT_TRUE(p.strain.empty() && p.status == PlantStatus::Empty && p.potsize == PotSize::None && p.light.empty());
        EXPECT_TRUE(p.phReading.empty() && p.cycle.empty() && p.picture.empty());
        EXPECT_EQ(p.watered, Hours{});
        EXPECT_EQ(p.nutrients, Hours{});
        EXPECT_EQ(p.height + p.ounces + p.percent, 0);
        EXPECT_EQ(p.days.text(), "D");
        EXPECT_EQ(p.dueTurn.text(), "G");
        EXPECT_EQ(p.L.text(), "L");
        EXPECT_EQ(p.LD.text(), "LD");
        EXPECT_EQ(p.W.text(), "W");
        EXPECT_EQ(p.soilText(), "soil");
        EXPECT_EQ(p.health, health);
        EXPECT_EQ(p.bar, 100);
        EXPECT_EQ(p.feeder, 100);
        EXPECT_EQ(p.ph, 5.5);
        EXPECT_EQ(p.fem, YesNo::No);
        EXPECT_EQ(p.sexed + p.V + p.P, 0);
        EXPECT_EQ(p.H + p.temp + p.wd + p.moisture, 0);
        EXPECT_EQ(p.calcium + p.nitrogen + p.Phosphours + p.Potassium, 0);
        EXPECT_EQ(p.calciumd + p.nitrogend + p.phosphoursd + p.potassiumd, 0);
        EXPECT_FALSE(p.selected || p.selectable || p.lightDistanceEditable);
        EXPECT_EQ(p.lightDistance, 9);   // the slider stays where it was
    }
};

TEST_F(Death, ClearingEmptiesTheSlotButKeepsTheSliderAndOtherCycleBoxes) {
    for (int n = 1; n <= 5; ++n) grow(n);
    s.slot(2).cycleEditable = false;
    // isnew is lowered first so that the clearing raising it can be seen. History and feedback are
    // copied to show that no message comes with it.
    s.feed.isnew = false;
    const auto history = s.feed.history;
    const auto feedback = s.feed.feedback;

    for (int n = 1; n <= 3; ++n) {
        clearSlot(g, n);
        SCOPED_TRACE(n);
        expectCleared(n);
    }
    // Slot 1 had its cycle box made editable by grow and comes out locked, while slot 3, cleared
    // the same way, keeps it editable. So only the first tab is locked by a clearing.
    EXPECT_FALSE(s.slot(1).cycleEditable);   // the first tab is locked again
    EXPECT_FALSE(s.slot(2).cycleEditable);   // the others keep what they had
    EXPECT_TRUE(s.slot(3).cycleEditable);
    EXPECT_TRUE(s.slot(4).cycleEditable);
    EXPECT_EQ(s.slot(4).cycle, "18/6");
    EXPECT_EQ(s.slot(5).strain, "Haze");
    // The mark is set without a message.
    EXPECT_TRUE(s.feed.isnew);
    EXPECT_EQ(s.feed.history, history);
    EXPECT_EQ(s.feed.feedback, feedback);
}

TEST_F(Death, ClearingAPlantUnderASharedLampLeavesTheOthersAlone) {
    grow(1);
    grow(2);
    // Slot 1's cycle is changed so that any copy of it into slot 2 during the clearing would show
    // up as "12/12".
    s.slot(1).cycle = "12/12";
    clearSlot(g, 1);
    EXPECT_EQ(s.slot(2).cycle, "18/6");
    EXPECT_EQ(s.slot(2).status, PlantStatus::Vegetating);
    EXPECT_EQ(s.slot(2).lightDistance, 9);
}

TEST_F(Death, ClearingOutOfRangeChangesNothing) {
    s.feed.isnew = false;
    // Indices 0 and 6 lie outside 1 to 5. The mark stays down, so neither call touched the game.
    clearSlot(g, 0);
    clearSlot(g, 6);
    EXPECT_FALSE(s.feed.isnew);
}

TEST_F(Death, APlantAtZeroHealthDiesAtTheNextTurn) {
    grow(1);
    grow(2);
    s.slot(1).health = 0;
    // Health of exactly 0 kills, while 0.01 survives, so death is decided at zero or below.
    s.slot(2).health = 0.01;
    chooseTimeStep(g, TimeStep::SixHours);
    ASSERT_TRUE(pressDone(g));
    const std::string text = "As a result of too much stress your Haze has died. This may have been caused by a single or mixture of variables such as overwatering/underwatering, heat stress, wrong humidity levels, not enough light, etc. For help on how to grow more successfully go to the help section of this program.";
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{text});
    EXPECT_NE(std::find(s.feed.history.begin(), s.feed.history.end(), text), s.feed.history.end());
    // Later in the same turn the emptied slot is the first without a pH reading, which costs it.
    expectCleared(1, 100 - 0.02);
    EXPECT_EQ(s.slot(2).strain, "Haze");
}

TEST_F(Death, SeveralDeathsComeInSlotOrder) {
    grow(2);
    grow(4);
    // Different strains in the two slots let the order of the boxes show which slot died first.
    // Both negative healths kill, and rfind at position 0 tests that each box starts with the
    // death sentence.
    s.slot(2).strain = "PPP";
    s.slot(2).health = -3;
    s.slot(4).health = -0.5;
    deathCheck(g);
    auto boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rfind("As a result of too much stress your PPP has died.", 0), 0u);
    EXPECT_EQ(boxes[1].rfind("As a result of too much stress your Haze has died.", 0), 0u);
    EXPECT_TRUE(s.slot(2).isFree() && s.slot(4).isFree());
}

} // namespace
} // namespace canopia::test
