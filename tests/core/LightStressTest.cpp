// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <cmath>
#include <random>
#include <vector>

#include "turn/Turn.h"
#include "health/Climate.h"
#include "health/LightStress.h"

namespace canopia::test {
namespace {

// Fixture for lamp and light-distance stress. Each test starts a game, and loops restart it per
// case where earlier state would leak.
class LightStress : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // The strain is "Haze" plus the slot number, so messages such as "Haze3" identify which slot
    // they came from.
    PlantSlot& plant(int n, PlantStatus status = PlantStatus::Vegetating) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze" + std::to_string(n);
        p.status = status;
        p.selectable = true;
        return p;
    }
    // A plant under lamp row `row`, its slider usable and the cycle set.
    PlantSlot& lit(int n, const std::string& light, int row, int distance, const std::string& cycle = "18/6") {
        PlantSlot& p = plant(n);
        p.light = light;
        p.L = row;
        p.lightDistanceEditable = true;
        p.lightDistance = distance;
        p.cycle = cycle;
        return p;
    }
};

// Only the exact names are recognised: one of 70, 150, 250, 400, 600 or 1000, then "w", a space,
// and uppercase MH or HPS. Any other wattage, letter case, leading zero or space, missing part or
// extra suffix gives 0.
TEST_F(LightStress, WattageOfTheGamesLamps) {
    const std::pair<const char*, int> cases[] = {
        {"70w HPS", 70}, {"150w MH", 150}, {"250w HPS", 250}, {"400w MH", 400}, {"600w HPS", 600},
        {"1000w MH", 1000}, {"", 0}, {"250w", 0}, {"250w hps", 0}, {"2000w HPS", 0},
        {"0400w HPS", 0}, {"400w HPSX", 0}, {" 400w HPS", 0}, {"400 HPS", 0}, {"w HPS", 0}, {"10000w MH", 0},
        // Every lamp in both kinds, and names of the same lengths that are no lamp.
        {"70w MH", 70}, {"150w HPS", 150}, {"250w MH", 250}, {"400w HPS", 400}, {"600w MH", 600},
        {"1000w HPS", 1000}, {"350w MH", 0}, {"700w HPS", 0}, {"100w MH", 0}, {"1500w MH", 0},
        {"60w HPS", 0}, {"1000w HP", 0}, {"400wHPS", 0}, {"70w M", 0},
    };
    for (const auto& [name, watts] : cases) EXPECT_EQ(lampWattage(name), watts) << name;
}

// A slider moves every plant that shares its lamp row, but not a lamp of the same name on another
// row. Slot 3 is never set up and keeps distance 0 throughout.
TEST_F(LightStress, ASliderMovesThePlantsUnderItsLamp) {
    lit(2, "400w HPS", 3, 0);
    lit(4, "400w HPS", 3, 0);
    lit(5, "400w HPS", 1, 0);     // a lamp of the same name on another row
    PlantSlot& bare = plant(1);   // a slider without a lamp moves alone
    bare.lightDistanceEditable = true;

    // The call returns true when the move is accepted. Distances 0 to 25 are accepted here, and
    // slots outside 1 to 5 are refused.
    ASSERT_TRUE(clickLightDistance(g, 2, 9));
    EXPECT_EQ(s.slot(2).lightDistance, 9);
    EXPECT_EQ(s.slot(4).lightDistance, 9);
    EXPECT_EQ(s.slot(5).lightDistance, 0);
    ASSERT_TRUE(clickLightDistance(g, 4, 25));
    EXPECT_EQ(s.slot(2).lightDistance, 25);
    ASSERT_TRUE(clickLightDistance(g, 1, 0));
    EXPECT_EQ(s.slot(1).lightDistance, 0);
    EXPECT_EQ(s.slot(3).lightDistance, 0);
    EXPECT_EQ(s.slot(2).lightDistance, 25);

    // Refusals change nothing.
    EXPECT_FALSE(clickLightDistance(g, 2, 26));
    EXPECT_FALSE(clickLightDistance(g, 2, -1));
    EXPECT_FALSE(clickLightDistance(g, 3, 5));    // no lamp: the slider is unusable
    EXPECT_FALSE(clickLightDistance(g, 0, 5));
    EXPECT_FALSE(clickLightDistance(g, 6, 5));
    EXPECT_EQ(s.slot(2).lightDistance, 25);
    EXPECT_EQ(s.slot(3).lightDistance, 0);
}

// A lamp at distance 3 counts as too close. The first call sets LD to 2 and each call adds 1, with
// the box shown only on the first call. On level 3, turn 11 shows the shrivel message instead and
// adds an extra 1, so there the lamp kills on call 14 rather than 15.
TEST_F(LightStress, TooCloseWarningsByLevelUntilTheLampKills) {
    struct Case { int level; std::string feed; int deathTurn; };
    const Case cases[] = {
        {1, "Your 250w HPS light is too close to the plant, if it is left too close for too long the plant will die.", 15},
        {2, "Your 250w HPS light is too close to the plant.", 15},
        {3, "Your Haze3 has it's light too close.", 14},
    };
    const std::string firstBox = "Your 250w HPS light is too close to the plant. Move the light further away by using the slider.";
    const std::string deathBox = "Your 250w HPS light was too close to the plant. The plant is now dead.";
    const std::string shrivelled = "Your Haze3 plants top set of leaves have shrivelled up and dropped off.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The third argument is the difficulty level under test.
        startGame("200", "2", c.level);
        lit(3, "250w HPS", 1, 3);
        // The history is saved before the calls so the end of the test can show that nothing was
        // appended to it.
        const auto history = s.feed.history;
        for (int turn = 1; turn < c.deathTurn; ++turn) {
            SCOPED_TRACE(turn);
            ui.clear();
            lightDistanceWarnings(g);
            EXPECT_EQ(ui.boxes(), turn == 1 ? std::vector<std::string>{firstBox} : std::vector<std::string>{});
            const bool shrivels = c.level == 3 && turn == 11;
            EXPECT_EQ(s.feed.feedback, shrivels ? shrivelled : c.feed);
            // On level 3 from turn 11 on, LD runs one ahead: turn 11 expects 13 rather than 12.
            EXPECT_EQ(s.slot(3).LD.value(), turn + 1 + (c.level == 3 && turn >= 11 ? 1 : 0));
        }
        ui.clear();
        lightDistanceWarnings(g);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{deathBox});
        EXPECT_TRUE(s.slot(3).isFree());
        EXPECT_FALSE(s.slot(3).LD.isSet());
        EXPECT_EQ(s.slot(3).lightDistance, 3);   // the slider stays where it was
        EXPECT_EQ(s.feed.history, history);      // none of these goes to the history
    }
}

// Distance 4 is safe. A missing or unknown cycle, or a slider that cannot be used, suppresses the
// warning even at distance 0, and LD stays unset.
TEST_F(LightStress, NoWarningAtASafeDistanceWithoutACycleOrWithoutASlider) {
    struct Case { const char* name; int distance; std::string cycle; bool editable; };
    const Case cases[] = {
        {"exactly 4", 4, "18/6", true},
        {"no cycle", 0, "", true},
        {"a cycle the game does not know", 0, "20/4", true},
        {"unusable slider", 0, "12/12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        PlantSlot& p = lit(1, "600w MH", 1, c.distance, c.cycle);
        p.lightDistanceEditable = c.editable;
        lightDistanceWarnings(g);
        EXPECT_TRUE(ui.boxes().empty());
        EXPECT_FALSE(p.LD.isSet());
    }
}

// Two calls at distance 2 bring LD to 3. A safe distance of 6 holds it at 3 without resetting it,
// and moving back to 1 continues from there to 4. Only the very first call shows a box.
TEST_F(LightStress, ASafeDistancePausesTheCount) {
    PlantSlot& p = lit(1, "150w HPS", 1, 2);
    lightDistanceWarnings(g);
    lightDistanceWarnings(g);
    EXPECT_EQ(p.LD.value(), 3);
    ASSERT_TRUE(clickLightDistance(g, 1, 6));
    lightDistanceWarnings(g);
    EXPECT_EQ(p.LD.value(), 3);
    ASSERT_TRUE(clickLightDistance(g, 1, 1));
    lightDistanceWarnings(g);
    EXPECT_EQ(p.LD.value(), 4);
    EXPECT_EQ(ui.boxes().size(), 1u);
}

// Without a lamp, vegetating and flowering plants lose 1 health and planted ones lose nothing.
// With a lamp, the costs shrink as wattage grows and reach nothing at 1000w. The 400w case without
// a cycle loses height but no health. The tolerance allows for fractions that binary doubles
// cannot hold exactly.
TEST_F(LightStress, LampEffectsOnHealthYieldAndHeight) {
    struct Case {
        const char* name;
        std::string light;
        PlantStatus status;
        std::string cycle;
        double days;
        double health, ounces, height;   // changes
    };
    const Case cases[] = {
        {"no lamp, vegetating", "", PlantStatus::Vegetating, "", 3, -1, 0, 0},
        {"no lamp, flowering", "", PlantStatus::Flowering, "12/12", 30, -1, 0, 0},
        {"no lamp, planted", "", PlantStatus::Planted, "", 0, 0, 0, 0},
        {"70w with a cycle, day 11", "70w HPS", PlantStatus::Vegetating, "18/6", 11, -0.03, 0, -0.03},
        {"150w flowering, day 10", "150w MH", PlantStatus::Flowering, "12/12", 10, -0.025, -0.008, 0},
        {"250w flowering, day 40", "250w HPS", PlantStatus::Flowering, "12/12", 40, -0.02, -0.005, -0.02},
        {"400w without a cycle, day 20", "400w MH", PlantStatus::Vegetating, "", 20, 0, 0, -0.015},
        {"600w flowering, day 31", "600w HPS", PlantStatus::Flowering, "12/12", 31, -0.01, -0.002, -0.01},
        {"1000w costs nothing", "1000w HPS", PlantStatus::Flowering, "12/12", 50, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 2 is reused across cases, so every field the function reads or changes is set again
        // here.
        PlantSlot& p = plant(2, c.status);
        p.light = c.light;
        p.cycle = c.cycle;
        p.days = c.days;
        p.health = 50;
        p.ounces = 1;
        p.height = 20;
        lampEffects(g);
        EXPECT_NEAR(p.health, 50 + c.health, 1e-12);
        EXPECT_NEAR(p.ounces, 1 + c.ounces, 1e-12);
        EXPECT_NEAR(p.height, 20 + c.height, 1e-12);
    }
}

// Without a lamp, a vegetating plant grows 0.1 and a flowering one does not. Lamps give fixed
// vegetating growth at distance 4, and nothing without a cycle. In these cases, from distance 5
// up, height rises and health falls by distance/100, on top of any vegetating growth. For example,
// 250w at 25 gives 0.009 + 0.25.
TEST_F(LightStress, HeightAgainstLightDistance) {
    struct Case {
        const char* name;
        std::string light;
        PlantStatus status;
        std::string cycle;
        int distance;
        double height, health;   // changes
    };
    const Case cases[] = {
        {"no lamp, vegetating", "", PlantStatus::Vegetating, "", 0, 0.1, 0},
        {"no lamp, flowering", "", PlantStatus::Flowering, "12/12", 4, 0, 0},
        {"70w vegetating", "70w MH", PlantStatus::Vegetating, "24/0", 4, 0.06, 0},
        {"150w vegetating", "150w HPS", PlantStatus::Vegetating, "18/6", 4, 0.05, 0},
        {"250w vegetating", "250w MH", PlantStatus::Vegetating, "18/6", 4, 0.009, 0},
        {"400w vegetating", "400w MH", PlantStatus::Vegetating, "18/6", 4, 0.02, 0},
        {"600w vegetating", "600w MH", PlantStatus::Vegetating, "18/6", 4, 0.01, 0},
        {"1000w vegetating", "1000w MH", PlantStatus::Vegetating, "18/6", 4, 0, 0},
        {"lamp without a cycle", "400w MH", PlantStatus::Vegetating, "", 10, 0, 0},
        {"far lamp stretches and weakens", "1000w HPS", PlantStatus::Flowering, "12/12", 10, 0.1, -0.1},
        {"far lamp while vegetating", "250w MH", PlantStatus::Vegetating, "18/6", 25, 0.009 + 0.25, -0.25},
        {"5 is already too far", "1000w HPS", PlantStatus::Flowering, "12/12", 5, 0.05, -0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantSlot& p = plant(4, c.status);
        p.light = c.light;
        p.cycle = c.cycle;
        p.lightDistance = c.distance;
        p.health = 50;
        p.height = 20;
        heightAgainstDistance(g);
        EXPECT_NEAR(p.height, 20 + c.height, 1e-12);
        EXPECT_NEAR(p.health, 50 + c.health, 1e-12);
    }
}

// lampEffects runs first and costs 0.02 of height and health. heightAgainstDistance then adds the
// 250w vegetating growth of 0.009 at the safe distance 4.
TEST_F(LightStress, A250wLampAtASafeDistanceOnDay12) {
    PlantSlot& p = lit(1, "250w MH", 1, 4);
    p.days = 12;
    p.height = 5;
    lampEffects(g);
    heightAgainstDistance(g);
    EXPECT_NEAR(p.height, 5 + 0.009 - 0.02, 1e-12);
    EXPECT_NEAR(p.health, 100 - 0.02, 1e-12);
}

// These cases show a 0.02 gain for 600w MH when vegetating, 600w HPS when flowering, and 1000w in
// any stage. A 400w lamp and a mismatched 600w lamp gain nothing.
TEST_F(LightStress, LampTypeAgainstGrowthStage) {
    struct Case { std::string light; PlantStatus status; double gain; };
    const Case cases[] = {
        {"600w MH", PlantStatus::Vegetating, 0.02}, {"600w MH", PlantStatus::Flowering, 0},
        {"600w HPS", PlantStatus::Flowering, 0.02}, {"600w HPS", PlantStatus::Vegetating, 0},
        {"1000w MH", PlantStatus::Flowering, 0.02}, {"1000w HPS", PlantStatus::Vegetating, 0.02},
        {"1000w HPS", PlantStatus::Planted, 0.02},  {"400w MH", PlantStatus::Vegetating, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.light + " " + std::string(wordOf(c.status)));
        PlantSlot& p = plant(3, c.status);
        p.light = c.light;
        p.health = 50;
        lampTypeAgainstStage(g);
        EXPECT_NEAR(p.health, 50 + c.gain, 1e-12);
    }
}

// A slot gains 0.1 when its lamp name appears on no other slot. Names are compared alone, so the
// same name on two rows counts as shared. The empty name counts too: two unlit slots share it,
// while a single unlit one gains.
TEST_F(LightStress, LampOfItsOwn) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> lamps;   // slot 1 first; row 0: unset
        std::vector<double> gains;
    };
    const Case cases[] = {
        {"two plants on one row share", {{"", 0}, {"400w HPS", 3}, {"", 0}, {"400w HPS", 3}, {"600w MH", 1}},
         {0, 0, 0, 0, 0.1}},
        {"one name on two rows counts as shared", {{"250w HPS", 1}, {"250w HPS", 2}, {"400w MH", 3}, {"", 0}, {"", 0}},
         {0, 0, 0.1, 0, 0}},
        {"the only free slot gains too", {{"70w HPS", 1}, {"150w HPS", 2}, {"250w HPS", 3}, {"400w HPS", 4}, {"", 0}},
         {0.1, 0.1, 0.1, 0.1, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        for (int n = 1; n <= kSlots; ++n) {
            // Entry n-1 belongs to slot n, and a row of 0 leaves L unset.
            const auto& [light, row] = c.lamps[static_cast<size_t>(n - 1)];
            PlantSlot& p = s.slot(n);
            p.light = light;
            if (row) p.L = row;
        }
        lampOfItsOwn(g);
        for (int n = 1; n <= kSlots; ++n)
            EXPECT_NEAR(s.slot(n).health, 100 + c.gains[static_cast<size_t>(n - 1)], 1e-12) << n;
    }
}

// This shows that the warning check runs during the turn: a lamp placed at distance 0 warns after
// the first Done and leaves LD at 2.
TEST_F(LightStress, AFreshlyLitPlantIsWarnedOnTheNextTurn) {
    lit(1, "250w HPS", 1, 0);
    chooseTimeStep(g, TimeStep::SixHours);
    ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"Your 250w HPS light is too close to the plant. Move the light further away by using the slider."});
    EXPECT_EQ(s.slot(1).LD.value(), 2);
}

// A player who keeps refilling the room and pulls every climate and light control at random,
// in range and out of it: nothing leaves its range and no number stops being finite.
TEST_F(LightStress, AnyPlayKeepsEveryValueFiniteAndInRange) {
    // A fixed seed makes any failing turn reproducible.
    std::mt19937 player(20240607);
    auto pick = [&player](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(player); };
    const char* const lamps[] = {"70w HPS", "150w MH", "250w HPS", "400w MH", "600w HPS", "1000w MH", ""};
    const char* const cycles[] = {"24/0", "18/6", "12/12", "", "7/7"};
    // These switches make the humidity, fan and heater options available, so random climate
    // choices and humidity moves can act on the room.
    s.main.menus.humidOff = true;
    s.main.humidityUsable = true;
    s.main.menus.fanFast = s.main.menus.fanSlow = s.main.menus.fanOff = true;
    s.main.menus.heaterHigh = s.main.menus.heaterOff = true;
    chooseTimeStep(g, TimeStep::SixHours);
    // A constant draw keeps the game's own randomness fixed, so only the player's choices vary
    // between turns.
    g.rng.setConstant(0.5);
    for (int turn = 0; turn < 600; ++turn) {
        for (int n = 1; n <= kSlots; ++n) {
            // Only free slots are refilled. An existing plant keeps its state, and a new one
            // inherits the slot's current slider distance.
            if (!s.slot(n).isFree()) continue;
            // The picks include the empty lamp and the unknown cycle "7/7", so invalid settings
            // are exercised alongside valid ones.
            PlantSlot& p = lit(n, lamps[pick(0, 6)], pick(1, 5), s.slot(n).lightDistance, cycles[pick(0, 4)]);
            p.status = pick(0, 1) ? PlantStatus::Vegetating : PlantStatus::Flowering;
            p.days = pick(0, 60);
        }
        chooseClimateEntry(g, static_cast<ClimateEntry>(pick(0, kClimateEntries - 1)));
        // Humidity values, slider slots and slider distances are deliberately drawn beyond their
        // accepted ranges, so rejected inputs are mixed in.
        moveHumidity(g, pick(-20, 120));
        clickLightDistance(g, pick(0, 6), pick(-5, 30));
        s.main.level = pick(1, 3);
        s.main.budget = 10000;         // personal use must not end the game mid-test
        ASSERT_TRUE(pressDone(g));
        ASSERT_GE(s.main.temperature, 0);
        ASSERT_LE(s.main.temperature, kTemperatureMax);
        ASSERT_GE(s.main.humidity, 0);
        ASSERT_LE(s.main.humidity, kHumidityMax);
        for (const auto& p : s.slots) {
            ASSERT_GE(p.lightDistance, 0);
            ASSERT_LE(p.lightDistance, kLightDistanceMax);
            for (double v : {p.health, p.height, p.ounces, p.percent, p.ph, p.temp, p.H, static_cast<double>(p.LD.value()), p.moisture})
                ASSERT_TRUE(std::isfinite(v)) << "turn " << turn;
        }
    }
}

} // namespace
} // namespace canopia::test
