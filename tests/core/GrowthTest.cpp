// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "health/Growth.h"

namespace canopia::test {
namespace {

// Checks the per-turn growth rules on plant slots: the two rounded random increments, which one a
// slot gets by status, day and height, the feeder value the health bar follows, the novice health
// help and two strain bonuses. Each test starts a default game, and plant() puts Haze with a given
// status and optional day count into a slot. Draws come from values pushed onto or fixed on the
// game's generator. Each rule function is then called on its own and the slot's fields are read.
class Growth : public GameTest {
protected:
    void SetUp() override { startGame(); }

    PlantSlot& plant(int n, PlantStatus status, std::optional<double> days = std::nullopt) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze";
        p.status = status;
        // Without a day count the slot keeps the days it had, so a reused slot needs an explicit
        // unset, as the band test does.
        if (days) p.days = *days;
        return p;
    }
};

TEST_F(Growth, DrawsRoundToFourDecimals) {
    struct Case { double u; double early; double late; };
    // The cases fit early = 0.4u and late = 0.3u, each to four decimals, with late lifted by 0.1
    // when at or below 0.25. For example, 0.99999 gives 0.399996, so 0.4, and 0.299997, so 0.3.
    const Case cases[] = {
        {0.0, 0.0, 0.1},
        {0.5, 0.2, 0.25},           // late: 0.15 lies at or below 0.25, so 0.1 is added
        {0.12345, 0.0494, 0.137},   // 0.049380 and 0.037035 to four decimals
        {0.8333, 0.3333, 0.35},     // late: 0.24999 rounds to 0.25, still lifted
        {0.84, 0.336, 0.252},       // late: above 0.25, left as drawn
        {0.99999, 0.4, 0.3},
    };
    for (const Case& c : cases) {
        // Each draw consumes its own queued value, so u is pushed once per draw.
        g.rng.push(c.u);
        EXPECT_DOUBLE_EQ(earlyDraw(g.rng), c.early) << c.u;
        g.rng.push(c.u);
        EXPECT_DOUBLE_EQ(lateDraw(g.rng), c.late) << c.u;
    }
}

TEST_F(Growth, GroupsAndFloweringBands) {
    struct Case {
        PlantStatus status;
        std::optional<double> days;
        double height;
        double percent;
        int draws;
        double expected;
    };
    // u = 0.5: early draw 0.2, late draw r = 0.25.
    const Case cases[] = {
        {PlantStatus::Vegetating, 3, 1.2345, 0, 1, 1.4345},
        {PlantStatus::Vegetating, 0, 1, 0, 1, 1.25},            // day 0 takes the late draw
        {PlantStatus::Vegetating, 6, 1, 0, 1, 1.25},
        {PlantStatus::Vegetating, std::nullopt, 1, 0, 0, 1},     // "D": no growth
        {PlantStatus::Flowering, 5, 30, 0, 1, 30.2},
        {PlantStatus::Flowering, 40, 5, 0, 1, 5.25},            // below 10: r
        {PlantStatus::Flowering, 40, 9.9, 0, 1, 10.4},          // crosses 10 on the way: 2r
        {PlantStatus::Flowering, 40, 20, 0, 1, 20.5},           // 10 to 50: 2r
        {PlantStatus::Flowering, 40, 55, 0, 1, 55.25},          // 50 to 65: r
        {PlantStatus::Flowering, 40, 70, 0, 1, 70.125},         // 65 to 75: r / 2
        {PlantStatus::Flowering, 40, 80, 0, 1, 80.05},          // 75 up: r / 5
        {PlantStatus::Flowering, 40, 80, 100, 1, 80},           // ripe: drawn, but no growth
        {PlantStatus::Flowering, std::nullopt, 80, 0, 0, 80},
        {PlantStatus::Planted, 3, 0, 0, 0, 0},
        {PlantStatus::Germinated, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(1, c.status, c.days);
        if (!c.days) p.days.unset();
        p.height = c.height;
        p.percent = c.percent;
        // Clearing the queue and fixing every draw at 0.5 keeps leftovers from earlier cases out.
        // The change in the draw count shows which statuses draw at all.
        g.rng.clearQueue();
        g.rng.setConstant(0.5);
        const long before = g.rng.draws();
        growth(g);
        EXPECT_DOUBLE_EQ(p.height, c.expected) << wordOf(c.status) << " " << c.height;
        EXPECT_EQ(g.rng.draws() - before, c.draws) << wordOf(c.status) << " " << c.height;
    }
}

TEST_F(Growth, WholeDrawsAddWithoutDrift) {
    PlantSlot& p = plant(1, PlantStatus::Vegetating, 2);
    // 0.4 times this constant is 0.0001 plus a trace that rounding drops. The exact compare below
    // needs 10000 such steps to total exactly 1.0, with no accumulated binary error.
    g.rng.setConstant(0.0001 / 0.4 + 1e-12);   // draws 0.0001
    for (int i = 0; i < 10000; ++i) growth(g);
    EXPECT_EQ(p.height, 1.0);
}

TEST_F(Growth, FeederMovesOnePointTowardsHealth) {
    struct Case { double health; double feeder; double expected; int bar; };
    const Case cases[] = {
        {85.5, 85, 85, 85},        // between feeder and feeder + 1: stays
        {87, 85, 86, 86},
        {84.9, 85, 84, 84},
        {85.00000000000003, 85, 85, 99},    // shows as "85": nothing moves
        {101, 99, 100, 99},        // 100 is not shown: the bar stays at 99
        {99.5, 99, 99, 99},
        {150, 100, 101, 99},
        {-3, 1, 0, 0},
        {-3, 0, 0, 99},            // a feeder at 0 no longer moves
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(2, PlantStatus::Vegetating, 10);
        p.health = c.health;
        p.feeder = c.feeder;
        // The bar starts at 99 in every case, so an expected 99 means the step left the bar alone.
        p.bar = 99;
        feedingStatistic(g);
        EXPECT_EQ(p.feeder, c.expected) << c.health << " / " << c.feeder;
        EXPECT_EQ(p.bar, c.bar) << c.health << " / " << c.feeder;
    }
    // Slot 3 holds no plant, and its feeder is set to 100 whatever its health.
    PlantSlot& empty = s.slot(3);
    empty.health = 50;
    feedingStatistic(g);
    EXPECT_EQ(empty.feeder, 100);
}

TEST_F(Growth, HealthBarTrailsHealthTurnByTurn) {
    PlantSlot& p = plant(1, PlantStatus::Vegetating, 10);
    p.health = 96.5;
    // Five turns, at most one point each, settle the feeder at 96, where 96.5 lies between 96 and
    // 97.
    for (int turn = 0; turn < 5; ++turn) feedingStatistic(g);
    EXPECT_EQ(p.feeder, 96);
    EXPECT_EQ(p.bar, 96);
    p.health = 98.2;
    // Raising health to 98.2 moves the bar one point a turn, 97 then 98. It stops at 98 because
    // 98.2 lies below 99.
    feedingStatistic(g);
    EXPECT_EQ(p.bar, 97);
    feedingStatistic(g);
    EXPECT_EQ(p.bar, 98);
    feedingStatistic(g);
    EXPECT_EQ(p.bar, 98);
}

TEST_F(Growth, NoviceHealthHelp) {
    struct Case { int level; PlantStatus status; double health; double expected; };
    const Case cases[] = {
        {1, PlantStatus::Vegetating, 50, 51}, {1, PlantStatus::Germinating, 10, 11}, {1, PlantStatus::Vegetating, 50.01, 50.01},
        {1, PlantStatus::Empty, 10, 10},           {2, PlantStatus::Vegetating, 10, 10},  {3, PlantStatus::Flowering, 10, 10},
    };
    for (const Case& c : cases) {
        // The level is set straight on the game state rather than by restarting. Only level-1
        // slots holding a plant with health at most 50 gain a point, so 50 becomes 51 and 50.01
        // stays.
        s.main.level = c.level;
        PlantSlot& p = plant(4, c.status, 10);
        p.health = c.health;
        noviceHealthHelp(g);
        EXPECT_DOUBLE_EQ(p.health, c.expected) << c.level << " " << wordOf(c.status) << " " << c.health;
    }
}

TEST_F(Growth, StrainModifiers) {
    struct Case { const char* strain; double percent; double ounces; double newPercent; };
    const Case cases[] = {
        {"TOP 44", 4.99, 1, 4.99}, {"TOP 44", 5, 1.01, 5.1}, {"Big Bud", 5, 1.01, 5},
        {"Big Bud", 4.99, 1, 4.99}, {"Haze", 50, 1, 50},
        // a ripe plant stays where it is, and the last bonus stops at 100
        {"TOP 44", 100, 1, 100}, {"Big Bud", 100, 1, 100}, {"TOP 44", 99.95, 1.01, 100},
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(5, PlantStatus::Flowering, 40);
        p.strain = c.strain;
        p.percent = c.percent;
        // Ounces restart at 1 each case, so 1.01 marks the bonus. Both strains get it from 5
        // percent up, and TOP 44 also gains 0.1 percent, capped at 100. A ripe plant at 100 gets
        // neither.
        p.ounces = 1;
        strainGrowthModifiers(g);
        EXPECT_DOUBLE_EQ(p.ounces, c.ounces) << c.strain << " " << c.percent;
        EXPECT_EQ(p.percent, c.newPercent) << c.strain << " " << c.percent;
    }
}

} // namespace
} // namespace canopia::test
