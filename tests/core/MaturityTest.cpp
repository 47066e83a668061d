// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "turn/Turn.h"
#include "lifecycle/Maturity.h"

namespace canopia::test {
namespace {

// Builds a flowering plant named Misty with the given day count and health, 100 unless given.
class Maturity : public GameTest {
protected:
    void SetUp() override { startGame(); }

    PlantSlot& flowering(int n, double days, double health = 100) {
        PlantSlot& p = s.slot(n);
        p.strain = "Misty";
        p.status = PlantStatus::Flowering;
        p.days = days;
        p.health = health;
        return p;
    }
};

constexpr const char* kRipeBox = "Your Misty has reached maximum growth, it is now time to harvest your plant.";
constexpr const char* kRipePost = "One of your plants has reached maximum growth, select it then click on 'harvest' so you can sell your plant.";

// Each of the 30 draws maps to the hundredths of a point it adds to ripening.
TEST(RipeningTable, EveryDrawItsHundredths) {
    const int expected[30] = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                              41, 40, 39, 38, 37, 36, 35, 34, 32, 31, 30};
    for (int r = 0; r < 30; ++r) EXPECT_EQ(ripeningHundredths(r), expected[r]) << "r = " << r;
}

TEST_F(Maturity, FromDayThirtyOneTheDrawnIncrementAndTheYieldByHealth) {
    PlantSlot& young = flowering(1, 30);
    PlantSlot& p = flowering(2, 31, 40);
    g.rng.push(27.0 / 30);     // slot 2 is the only one that draws: r = 27, 0.32 points
    ripening(g);
    // Exactly one queued draw is used, so the day-30 plant takes none.
    EXPECT_EQ(g.rng.queued(), 0u);
    EXPECT_EQ(young.percent, 0);
    EXPECT_EQ(young.ounces, 0);
    EXPECT_DOUBLE_EQ(p.ounces, 0.01);
    EXPECT_EQ(p.percent, 0.32);
    EXPECT_TRUE(ui.boxes().empty());

    // A vegetating plant on day 40 does not ripen.
    PlantSlot& v = flowering(3, 40);
    // The status changes after flowering() set it, so this plant is on day 40 but vegetating.
    // setConstant(0) would give it 0.42 if it drew.
    v.status = PlantStatus::Vegetating;
    g.rng.setConstant(0);
    ripening(g);
    EXPECT_EQ(v.percent, 0);
}

TEST_F(Maturity, HundredthsAddUpWithoutDrift) {
    // 0.42 a turn: 238 turns make 99.96 exactly, the next one reaches 100 and stops there.
    PlantSlot& p = flowering(1, 31);
    g.rng.setConstant(0);
    for (int turn = 0; turn < 238; ++turn) ripening(g);
    EXPECT_EQ(p.percent, 99.96);
    EXPECT_EQ(formatNumber(p.percent), "99.96");
    // The 239th turn adds 0.42 to 99.96, and the result is held at 100.
    ripening(g);
    EXPECT_EQ(p.percent, 100);
    EXPECT_TRUE(ui.boxes().empty());      // the message waits for the next turn
    EXPECT_EQ(formatNumber(p.ounces), "5.975");
}

TEST_F(Maturity, ARipePlantAsksEveryTurnUntilHarvested) {
    // 99.8 plus the 0.30 of draw 29 passes 100 on the first Done and is held there. The ripe box
    // and feed line then come on each later turn, twice here, and the ounces stay put.
    PlantSlot& p = flowering(4, 80);
    p.percent = 99.8;
    g.rng.setConstant(0.99);               // r = 29: 0.30
    chooseTimeStep(g, TimeStep::SixHours);
    pressDone(g);
    EXPECT_EQ(p.percent, 100);
    EXPECT_TRUE(ui.boxes().empty());
    double ounces = p.ounces;
    pressDone(g);
    pressDone(g);
    EXPECT_EQ(ui.boxes(), (std::vector<std::string>{kRipeBox, kRipeBox}));
    EXPECT_EQ(std::count(s.feed.history.begin(), s.feed.history.end(), std::string(kRipePost)), 2);
    EXPECT_EQ(p.ounces, ounces);           // a ripe plant gains no more
    EXPECT_EQ(p.percent, 100);
}

// Only a negative yield is set to 0; 0.5 is left alone.
TEST_F(Maturity, NegativeYieldsReadZero) {
    s.slot(1).ounces = -0.009;
    s.slot(2).ounces = 0.5;
    negativeYields(g);
    EXPECT_EQ(s.slot(1).ounces, 0);
    EXPECT_EQ(s.slot(2).ounces, 0.5);
}

} // namespace
} // namespace canopia::test
