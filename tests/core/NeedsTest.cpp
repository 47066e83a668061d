// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a plant lacks, and when "run" stops: each reason from the rule that would act.

#include <functional>
#include <string>

#include "Fixture.h"
#include "economy/Cash.h"
#include "engine/CommandGate.h"
#include "health/Climate.h"
#include "health/Watering.h"
#include "turn/Needs.h"
#include "turn/RunUntilNeeded.h"
#include "turn/Turn.h"

namespace canopia::test {
namespace {

// healthyPlant builds a plant that plantNeeds reports as lacking nothing. The tables below then
// change one reading at a time and look at the single bit that appears or stays away.
class NeedsTest : public GameTest {
protected:
    // A plant in slot 1 that no rule punishes: watered, fed, lit at the right distance, in a
    // room of good climate with a fan.
    void healthyPlant(int n = 1) {
        // Temperature, humidity and the fan menus belong to the room, not to the slot. Calling
        // healthyPlant for a second slot writes the same room values again.
        PlantSlot& p = s.slot(n);
        p.strain = "Afghan";
        p.status = PlantStatus::Vegetating;
        p.days = 5;
        p.selectable = true;
        p.light = "400w HPS";
        p.L = n;
        p.cycle = "18/6";
        p.lightDistance = 4;
        p.lightDistanceEditable = true;
        // Six hours since watering and a moisture of 300 lie inside the water rules. The first
        // assertion of each case in the next test checks this.
        p.watered = Hours::of(6);
        p.moisture = 300;
        p.potsize = PotSize::Gallon1;
        p.calcium = p.nitrogen = p.Phosphours = p.Potassium = 1;
        p.ph = 6.5;
        s.main.temperature = 5;
        s.main.humidityUsable = true;
        s.main.humidity = 70;
        // These menu states count as a running fan. The "damp air without a fan" case clears
        // fanFast, fanSlow and fanOff, and that alone turns a humidity of 55 into a need.
        s.main.menus.fanNormal = false;
        s.main.menus.fanFast = s.main.menus.fanSlow = s.main.menus.fanOff = true;
    }
};

// Case pairs a change with one Need. The first table expects exactly that need, and the second
// expects it to be absent.
struct Case {
    const char* name;
    std::function<void(GameState&)> change;
    Need need;
};

TEST_F(NeedsTest, EachReadingTheRulesPunishIsItsOwnNeed) {
    const Case cases[] = {
        {"moisture the next turn can take", [](GameState& r) { r.slot(1).moisture = 30; }, Need::Water},
        {"moisture at 0", [](GameState& r) { r.slot(1).moisture = 0; }, Need::Water},
        {"hours that reach the dry hours next turn", [](GameState& r) { r.slot(1).watered = Hours::of(kDryHours - kTurnHours); }, Need::Water},
        {"pot drowned", [](GameState& r) { r.slot(1).moisture = kDrownedMoisture; }, Need::Drowned},
        {"no nitrogen", [](GameState& r) { r.slot(1).nitrogen = 0; }, Need::Nitrogen},
        {"no potassium", [](GameState& r) { r.slot(1).Potassium = 0; }, Need::Potassium},
        {"no phosphorus from day 30", [](GameState& r) { r.slot(1).Phosphours = 0; r.slot(1).days = 30; }, Need::Phosphorus},
        {"no calcium from day 20", [](GameState& r) { r.slot(1).calcium = 0; r.slot(1).days = 20; }, Need::Calcium},
        {"acid soil", [](GameState& r) { r.slot(1).ph = 5; }, Need::Ph},
        {"hot room", [](GameState& r) { r.main.temperature = 10; }, Need::Temperature},
        {"dry air", [](GameState& r) { r.main.humidity = 40; }, Need::Humidity},
        {"damp air", [](GameState& r) { r.main.humidity = 85; }, Need::Humidity},
        {"damp air without a fan", [](GameState& r) {
             r.main.humidity = 55;
             r.main.menus.fanFast = r.main.menus.fanSlow = r.main.menus.fanOff = false;
         }, Need::Humidity},
        {"no lamp", [](GameState& r) { r.slot(1).light.clear(); }, Need::Light},
        {"no light cycle", [](GameState& r) { r.slot(1).cycle.clear(); }, Need::Light},
        {"lamp too close", [](GameState& r) { r.slot(1).lightDistance = 3; }, Need::LightDistance},
        {"lamp too far", [](GameState& r) { r.slot(1).lightDistance = 5; }, Need::LightDistance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // s goes back to a fresh GameState on every pass, so one case's change cannot carry into
        // the next; healthyPlant then sets only the readings it names.
        s = GameState{};
        healthyPlant();
        // This guard proves that the starting plant lacks nothing. Any bit seen after c.change
        // therefore came from that change.
        ASSERT_EQ(plantNeeds(s, 1), 0) << "the healthy plant lacks something";
        c.change(s);
        // The test compares with equality rather than has(), so a change that raised a second need
        // as well would also fail.
        EXPECT_EQ(plantNeeds(s, 1), bitOf(c.need)) << needWord(c.need);
        EXPECT_FALSE(needText(s, 1, c.need).empty());
    }
}

// Most cases sit just inside a limit: day 29 against phosphorus from day 30, day 19 against
// calcium from day 20, pH 5.1 against acid at 5, humidity 41 against dry at 40. Temperature is set
// to kHotAbove itself, so the limit itself is no need.
TEST_F(NeedsTest, ReadingsInsideWhatTheRulesAllowAreNoNeed) {
    const Case cases[] = {
        {"phosphorus may be empty before day 30", [](GameState& r) { r.slot(1).Phosphours = 0; r.slot(1).days = 29; }, Need::Phosphorus},
        {"calcium may be empty before day 20", [](GameState& r) { r.slot(1).calcium = 0; r.slot(1).days = 19; }, Need::Calcium},
        {"pH just above acid", [](GameState& r) { r.slot(1).ph = 5.1; }, Need::Ph},
        {"temperature at the limit", [](GameState& r) { r.main.temperature = kHotAbove; }, Need::Temperature},
        {"humidity just above low", [](GameState& r) { r.main.humidity = 41; }, Need::Humidity},
        {"a seedling under the soil needs no nitrogen", [](GameState& r) {
             // A Planted seedling with no nitrogen, no potassium and no light cycle is checked
             // only for Nitrogen.
             r.slot(1).status = PlantStatus::Planted;
             r.slot(1).nitrogen = r.slot(1).Potassium = 0;
             r.slot(1).cycle.clear();
         }, Need::Nitrogen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s = GameState{};
        healthyPlant();
        c.change(s);
        // Only the named need is checked with has(). Bits for other needs do not fail a case here.
        EXPECT_FALSE(has(plantNeeds(s, 1), c.need));
    }
}

TEST_F(NeedsTest, AFreeSlotLacksNothingAndTheRoomCountsPlantsInNeed) {
    healthyPlant(1);
    healthyPlant(3);
    s.slot(3).nitrogen = 0;
    s.main.temperature = 5;
    EXPECT_EQ(plantNeeds(s, 2), 0);
    // Slot 1 is healthy, slot 2 is free and slot 3 has no nitrogen, so the count is one.
    EXPECT_EQ(roomNeeds(s).plantsInNeed(), 1);
}

// ---- run ---------------------------------------------------------------------------------

class RunTest : public NeedsTest {
protected:
    void SetUp() override {
        // A budget of 300, personal use of 2 and level 2. With the six-hour step a day is four
        // turns.
        startGame("300", "2", 2);
        chooseTimeStep(g, TimeStep::SixHours);
        ui.clear();
        g.rng.setConstant(0.99);   // nothing germinates, no friend calls, no deficiency strikes
    }
};

// runDaysRefusal returns an empty string when it accepts and writes the count into days. Zero,
// 366, negatives, fractions, words, empty text, trailing letters and a leading space all get a
// message.
TEST_F(RunTest, DayCountsOutsideOneTo365AreRefused) {
    int days = 0;
    for (const char* bad : {"0", "366", "-1", "1.5", "seven", "", "7x", " 7"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(runDaysRefusal(bad, days), "");
    }
    EXPECT_EQ(runDaysRefusal("365", days), "");
    EXPECT_EQ(days, 365);
    // A count of 0 is refused before any turn, so ref stays 0.
    EXPECT_EQ(runUntilNeeded(g, 0).stop, RunStop::Refused);
    EXPECT_EQ(s.main.ref, 0);
}

// Two days at four six-hour turns a day gives 8 turns, and ref counts each one.
TEST_F(RunTest, AnEmptyRoomRunsTheDaysAsked) {
    const RunResult r = runUntilNeeded(g, 2);
    EXPECT_EQ(r.stop, RunStop::Days);
    EXPECT_EQ(r.turns, 8);
    EXPECT_EQ(s.main.ref, 8);
}

TEST_F(RunTest, TheGateStopsTheRunBeforeAnyPress) {
    // With Done disabled, the run gives the command gate's own whyNot text as its reason and plays
    // no turn.
    s.main.buttons.Done = false;
    const RunResult r = runUntilNeeded(g, 7);
    EXPECT_EQ(r.stop, RunStop::Refused);
    EXPECT_EQ(r.reason, whyNot(s, Command::Done));
    EXPECT_EQ(r.turns, 0);
}

struct StopCase {
    const char* name;
    std::function<void(GameState&)> change;
    RunStop stop;
};

// Each case expects its stop within 4 turns, which is one day at six hours. The reason must say
// why the run stopped.
TEST_F(RunTest, EachReasonStopsTheRunAfterThePressThatBroughtIt) {
    const StopCase cases[] = {
        {"no time step: the game's message box", [](GameState& r) { r.main.timeStep = TimeStep::None; }, RunStop::MessageBox},
        {"a need that appears", [](GameState& r) { r.slot(1).moisture = 80; }, RunStop::Need},
        {"the week's personal use", [](GameState& r) {
             // count7 is one short of kPersonalUseDay, so the week's personal use comes during the
             // run. Its message box is what stops it.
             r.hidden.count7 = kPersonalUseDay - 1;
             r.main.dayref = 3;
         }, RunStop::MessageBox},
        {"cash at zero", [](GameState& r) { r.main.budget = 0; r.hidden.gameover = 1; }, RunStop::Cash},
        {"a ripe plant", [](GameState& r) {
             // A flowering plant at day 40 with percent at 99.99 sets up the status change this
             // case expects.
             r.slot(1).status = PlantStatus::Flowering;
             r.slot(1).days = 40;
             r.slot(1).percent = 99.99;
             r.slot(1).Phosphours = 1;
         }, RunStop::Status},
        {"a health bar that starts to fall", [](GameState& r) { r.slot(1).moisture = 1200; }, RunStop::Health},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's run moved the game on, so each case starts a fresh game and time
        // step before building the plant.
        s = GameState{};
        startGame("300", "2", 2);
        chooseTimeStep(g, TimeStep::SixHours);
        healthyPlant();
        c.change(s);
        ui.clear();
        const RunResult r = runUntilNeeded(g, 7);
        EXPECT_EQ(r.stop, c.stop) << r.reason;
        EXPECT_LE(r.turns, 4) << r.reason;
        EXPECT_FALSE(r.reason.empty());
    }
}

TEST_F(RunTest, NeedsThePlantHadBeforeTheRunDoNotStopIt) {
    healthyPlant();
    // Humidity 0 with humidityUsable false gives a Humidity need before the first turn.
    s.main.humidityUsable = false;
    s.main.humidity = 0;   // dry air from the start: shown, but known to the player
    ASSERT_TRUE(has(plantNeeds(s, 1), Need::Humidity));
    // A health of 1000 keeps the bar from falling, so the Health stop cannot take the place of the
    // reason being checked.
    s.slot(1).health = 1000;   // so the bar never falls
    s.slot(1).moisture = 500;
    const RunResult r = runUntilNeeded(g, 1);
    EXPECT_NE(r.reason, "plant 1 needs humidity");
}

TEST_F(RunTest, ABarAlreadyFollowingTheHealthDownDoesNotStopItAgain) {
    healthyPlant();
    s.slot(1).health = 80;   // the bar, at 95, will fall a point a turn for fifteen turns
    s.slot(1).feeder = 95;
    s.slot(1).bar = 95;
    // The final check expects the bar below 95 after the run, so it kept falling without being
    // reported again as a new fall.
    s.slot(1).moisture = 900;
    const RunResult r = runUntilNeeded(g, 1);
    EXPECT_NE(r.stop, RunStop::Health) << r.reason;
    EXPECT_LT(s.slot(1).bar, 95);
}

TEST_F(RunTest, EveryPressIsAPressOfDone) {
    // The same presses by hand and by a run leave the same game.
    Game other{nullptr, 1};
    // startProgram runs before the copy, so the copied state replaces whatever program start left
    // in it.
    startProgram(other);
    other.s = s;
    other.rng.setConstant(0.99);
    const RunResult r = runUntilNeeded(g, 3);
    ASSERT_EQ(r.stop, RunStop::Days);
    // Pressing Done by hand as many times as the run did must give the same turn count, market
    // price and feed history.
    for (int k = 0; k < r.turns; ++k) pressDone(other);
    EXPECT_EQ(other.s.main.ref, s.main.ref);
    EXPECT_EQ(other.s.market.p1, s.market.p1);
    EXPECT_EQ(other.s.feed.history, s.feed.history);
}

} // namespace
} // namespace canopia::test
