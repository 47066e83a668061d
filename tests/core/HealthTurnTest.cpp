// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The growth, watering and nutrient rules inside whole turns: they run in the order of the
// step table and see what earlier steps changed.

#include "Fixture.h"

#include <cmath>
#include <random>

#include "turn/Turn.h"
#include "health/Watering.h"

namespace canopia::test {
namespace {

class HealthTurn : public GameTest {
protected:
    void SetUp() override {
        startGame();
        chooseTimeStep(g, TimeStep::SixHours);
        s.feed.history.clear();
    }

    // A turn of the clock, the growth, watering and nutrient rules alone, so that the sums below
    // are theirs; the steps keep their order. Step 23 brings the heat, which a cold room skips.
    void runTurnOfTheseRules() {
        for (const TurnStep& step : turnSteps()) {
            const bool ours = step.owner.is(Module::Turn) || step.owner.is(Module::Growth) ||
                              step.owner.is(Module::Watering) || step.owner.is(Module::Nutrients);
            if (ours) step.run(g);
        }
    }

    PlantSlot& growing(int n) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze";
        p.status = PlantStatus::Vegetating;
        p.cycle = "18/6";
        p.days = 10;
        p.potsize = PotSize::Gallon3;
        p.height = 5;
        p.V = p.P = 1;
        p.watered = Hours::never();
        p.nutrients = Hours::never();
        p.selectable = true;
        return p;
    }
};

TEST_F(HealthTurn, HoursRiseBeforeTheDrynessWarningOfTheSameTurn) {
    PlantSlot& p = growing(1);
    p.watered = Hours::of(42);
    p.W = 1;
    g.rng.setConstant(0.5);
    runTurnOfTheseRules();
    EXPECT_EQ(p.watered, Hours::of(48));
    EXPECT_EQ(s.feed.history.front(),
              "Your Haze plant has not been given enough water and the soil is looking dry. All plants should be properly watered at least once every three days.");
    // Dryness 0.1, a dry pot 0.3, no nitrogen 0.05, no potassium 0.04.
    EXPECT_NEAR(p.health, 100 - 0.1 - 0.3 - 0.05 - 0.04, 1e-9);
    EXPECT_EQ(p.feeder, 100);            // the bar moved before the losses
    EXPECT_DOUBLE_EQ(p.height, 5.25);    // day 10: the late draw
    runTurnOfTheseRules();
    EXPECT_EQ(p.feeder, 99);
    EXPECT_EQ(p.bar, 99);
}

TEST_F(HealthTurn, AWateredAndFedPlantThrives) {
    PlantSlot& p = growing(2);
    p.selected = true;
    openWateringWindow(g);
    wateringChooseMethod(g, WateringMethod::Watering);
    wateringSetSlider(g, 2, 10);
    wateringSetSlider(g, 3, 10);
    wateringSetSlider(g, 4, 10);
    wateringOk(g);
    g.rng.setConstant(0.0);
    runTurnOfTheseRules();
    // 200 ml less 20; three full levels feed 0.03.
    EXPECT_EQ(p.moisture, 180);
    EXPECT_EQ(p.watered, Hours::of(6));
    EXPECT_EQ(p.nutrients, Hours::of(6));
    EXPECT_NEAR(p.health, 100.03, 1e-9);
}

// Whatever the player does, turn after turn, every number stays a number.
TEST_F(HealthTurn, LongPlayKeepsEveryValueFinite) {
    std::mt19937 player(12345);
    auto pick = [&](int n) { return static_cast<int>(player() % static_cast<unsigned>(n)); };
    s.main.level = 1;
    for (int turn = 0; turn < 3000; ++turn) {
        for (int n = 1; n <= kSlots; ++n) {
            PlantSlot& p = s.slot(n);
            if (p.isFree()) {
                growing(n);
                if (pick(2)) p.status = PlantStatus::Flowering;
                p.days = pick(80);
            }
            p.selected = pick(2) == 1;
        }
        s.main.temperature = pick(16);
        if (pick(3) == 0) {
            openWateringWindow(g);
            wateringChooseMethod(g, static_cast<WateringMethod>(pick(5)));
            for (int k = 1; k <= 4; ++k) wateringSetSlider(g, k, pick(11));
            wateringOk(g);
        }
        runTurn(g);
        for (const PlantSlot& p : s.slots)
            for (double v : {p.health, p.feeder, p.height, p.moisture, p.wd, p.ph, p.percent, p.ounces,
                             p.calcium, p.nitrogen, p.Phosphours, p.Potassium, p.watered.hours, p.nutrients.hours})
                ASSERT_TRUE(std::isfinite(v)) << "turn " << turn;
        for (const PlantSlot& p : s.slots) ASSERT_GE(p.moisture, 0);
    }
}

} // namespace
} // namespace canopia::test
