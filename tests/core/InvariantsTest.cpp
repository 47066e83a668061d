// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every turn keeps true of the record, and how a turn that breaks it is caught. Every turn
// of every test also runs under the watch: a test build stops on the first breach.

#include "Fixture.h"

#include <cmath>
#include <functional>
#include <limits>

#include "state/Invariants.h"
#include "turn/Turn.h"
#include "turn/TurnInvariants.h"

namespace canopia::test {
namespace {

class Invariants : public GameTest {};

TEST_F(Invariants, HoldInAFreshProgramAGameAndAfterADayOfTurns) {
    EXPECT_EQ(brokenInvariants(s), Breaches{});
    startGame();
    EXPECT_EQ(brokenInvariants(s), Breaches{});
    chooseTimeStep(g, TimeStep::Day);
    ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(s.main.dayref, 4);
    EXPECT_EQ(brokenInvariants(s), Breaches{});
}

// Each breach, and the name it is known by.
TEST_F(Invariants, NameEachBreach) {
    const struct {
        const char* name;
        std::function<void(GameState&)> breakIt;
    } cases[] = {
        {"clock", [](GameState& r) { r.main.time = 12; r.main.dayref = 1; }},
        {"clock", [](GameState& r) { r.main.time = 6; r.main.dayref = 1; r.main.Text1 = 30; }},
        {"stash", [](GameState& r) { r.main.stash = 2; r.harvest.stash[0].oz = 1.5; }},
        {"stash below zero", [](GameState& r) { r.main.stash = -1; }},
        {"seedStock.3.quantity below zero", [](GameState& r) { r.seeds[2].quantity = -1; }},
        {"compost.2.litres below zero", [](GameState& r) { r.pots.bags[1].litres = -0.5; }},
        {"pots.4 below zero", [](GameState& r) { r.pots.sizes[3].count = -2; }},
        {"stashRows.6.oz below zero", [](GameState& r) { r.harvest.stash[5].oz = -1; }},
        {"slots.2.ounces below zero", [](GameState& r) { r.slot(2).ounces = -0.25; }},
        {"slots.4.health not finite", [](GameState& r) { r.slot(4).health = std::numeric_limits<double>::quiet_NaN(); }},
        {"p1 not finite", [](GameState& r) { r.market.p1 = INFINITY; }},
        {"slots.1.bar out of range", [](GameState& r) { r.slot(1).bar = 101; }},
        {"dayref out of range", [](GameState& r) { r.main.dayref = 5; r.main.time = 30; }},
    };
    for (const auto& c : cases) {
        RecordingFrontend freshUi;
        Game fresh{&freshUi, 1};
        startProgram(fresh);
        c.breakIt(fresh.s);
        const Breaches broken = brokenInvariants(fresh.s);
        EXPECT_TRUE(broken.count(c.name)) << c.name;
    }
}

// Every step of the turn table has its rule and its name (its number and owner the compiler checks).
TEST(TurnTable, EveryStepHasItsRule) {
    for (const TurnStep& step : turnSteps()) {
        EXPECT_NE(step.run, nullptr) << step.number;
        EXPECT_NE(step.name, nullptr) << step.number;
    }
}

class Watch : public GameTest {
protected:
    const TurnStep& step(int number) { return turnSteps()[static_cast<size_t>(number - 1)]; }
};

// The step after which a breach stayed is the one named; a breach a later step repairs, and one
// the record had before the turn (the player's `set`), are not the turn's.
TEST_F(Watch, NamesTheStepAfterWhichABreachStayed) {
    startGame();
    s.seeds[0].quantity = -1;   // broken before the turn
    InvariantWatch watch(s, true);
    s.slot(1).ounces = -1;      // step 29 breaks it, step 50 repairs it
    watch.afterStep(s, step(29));
    s.slot(1).ounces = 0;
    watch.afterStep(s, step(50));
    s.pots.sizes[0].count = -3;   // step 37 breaks it for good
    watch.afterStep(s, step(37));
    watch.afterStep(s, step(38));
    EXPECT_EQ(watch.brokenByTurn(s), (std::vector<std::string>{
                                         "step 37 (Soil additives) broke pots.1 below zero (-3)",
                                         "step 37 (Soil additives) broke pots.1 out of range (-3 outside 0 to 1e+09)"}));
}

TEST_F(Watch, ATurnCutShortByTheEndOfTheGameLeavesItsClock) {
    startGame();
    InvariantWatch watch(s, true);
    s.main.time = 6;   // the clock step, then the game ended
    watch.afterStep(s, step(3));
    EXPECT_EQ(watch.brokenByTurn(s, true), std::vector<std::string>{});
    EXPECT_EQ(watch.brokenByTurn(s, false),
              std::vector<std::string>{"step 3 (Advance the clock by six hours) broke clock (the clock shows 6:0 in quarter 0)"});
}

TEST_F(Watch, WithoutStepsTheTurnIsNamed) {
    startGame();
    InvariantWatch watch(s, false);
    s.harvest.stash[2].oz = -2;
    watch.afterStep(s, step(11));
    EXPECT_EQ(watch.brokenByTurn(s), (std::vector<std::string>{
                                         "the turn broke stashRows.3.oz below zero (-2)",
                                         "the turn broke stashRows.3.oz out of range (-2 outside 0 to 1e+15)"}));
}

TEST(TurnBreaches, StopATestBuild) {
    if (!kStrictInvariants) GTEST_SKIP() << "a release build writes the breach out and goes on";
    EXPECT_DEATH(reportTurnBreaches({"step 12 (Personal use) broke stash below zero (-1)"}),
                 "invariant: step 12 \\(Personal use\\) broke stash below zero");
}

} // namespace
} // namespace canopia::test
