// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "economy/Shops.h"
#include "turn/Turn.h"
#include "health/SoilPh.h"

namespace canopia::test {
namespace {

// Fixture for the soil pH rules: each test starts a fresh game, and plant() turns a slot into a
// growing plant so the pH checks treat it as occupied.
class SoilPh : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // Calling it again on the same slot resets these fields but leaves others, such as calcium and
    // phReading, as a previous case set them, so each case sets them itself.
    PlantSlot& plant(int n, double ph) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze";
        p.status = PlantStatus::Vegetating;
        p.selectable = true;
        p.ph = ph;
        return p;
    }
};

TEST_F(SoilPh, CalciumMovesThePhATenthTowardsSeven) {
    // The direction follows the reading, not the stored pH: in the last case 6.9 is below 7, so
    // the stored 7.5 rises to 7.6.
    struct Case { const char* name; double calcium; std::string reading; double ph; double expected; };
    const Case cases[] = {
        {"below 5 calcium nothing moves", 4.9, "5.2", 5.2, 5.2},
        {"no tester: the empty reading counts as 0", 5, "", 6, 6.1},
        {"acid reading rises", 5, "5.2", 5.2, 5.3},
        {"alkaline reading falls", 6, "7.4", 7.4, 7.3},
        {"a reading of exactly 7 stays", 5, "7", 7, 7},
        {"the reading decides, not the stored pH", 5, "6.9", 7.5, 7.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantSlot& p = plant(2, c.ph);
        p.calcium = c.calcium;
        p.phReading = c.reading;
        // For example, with the empty reading counted as 0 (below 7), a stored 6 rises by a tenth
        // to 6.1.
        phCorrectionAfterCalcium(g, 2);
        EXPECT_EQ(p.ph, c.expected);
        EXPECT_EQ(p.phReading, c.reading);   // brought up to date only by the turn
    }
    // Slot numbers 0 and 6 are passed with nothing asserted; the test only needs these calls to
    // return.
    phCorrectionAfterCalcium(g, 0);
    phCorrectionAfterCalcium(g, 6);
}

// No reading is set, so every call raises the pH: 5.0 + 30 × 0.1 = 8.0. EXPECT_EQ rather than a
// tolerance checks that no rounding drift builds up.
TEST_F(SoilPh, RepeatedFeedsKeepThePhOnItsTenths) {
    PlantSlot& p = plant(1, 5.0);
    p.calcium = 5;
    for (int i = 0; i < 30; ++i) phCorrectionAfterCalcium(g, 1);
    EXPECT_EQ(p.ph, 8.0);
}

TEST_F(SoilPh, MissingReadingCostsOnlyTheFirstSlotWithoutOne) {
    // No slot has a reading yet, so slot 1 is the first without one and drops from 100 to 99.98.
    missingPhReading(g);
    EXPECT_NEAR(s.slot(1).health, 99.98, 1e-12);
    for (int n = 2; n <= kSlots; ++n) EXPECT_EQ(s.slot(n).health, 100);

    for (int n = 1; n <= kSlots; ++n) s.slot(n).health = 100;
    plant(1, 6).phReading = "6";
    plant(2, 6).phReading = "6";
    missingPhReading(g);   // slot 3 is free, and the first without a reading
    EXPECT_EQ(s.slot(1).health, 100);
    EXPECT_EQ(s.slot(2).health, 100);
    EXPECT_NEAR(s.slot(3).health, 99.98, 1e-12);

    // With every slot read, no slot is charged, and slot 3 keeps the 99.98 from the previous call.
    for (auto& p : s.slots) p.phReading = "6";
    missingPhReading(g);
    EXPECT_NEAR(s.slot(3).health, 99.98, 1e-12);
}

TEST_F(SoilPh, FluctuationStrikesAcidSoilOnAMaleDrawOutsideTheCalmDays) {
    struct Case { double ph; Sex sex; int count7; bool strikes; };
    const Case cases[] = {
        {5.0, Sex::Male, 0, true},  {4.2, Sex::Male, 4, true},  {5.0, Sex::Male, 7, true},
        {5.0, Sex::Male, 1, false}, {5.0, Sex::Male, 3, false}, {5.0, Sex::Female, 0, false},
        {5.0, Sex::Unknown, 5, false},  {5.1, Sex::Male, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ph) + " " + std::string(wordOf(c.sex)) + " " + std::to_string(c.count7));
        // A fresh game for each case resets health and the feed history, so one case's strike
        // cannot leak into the next.
        startGame();
        plant(2, c.ph).strain = "Big Bud";
        s.hidden.sex = c.sex;
        s.hidden.count7 = c.count7;
        const size_t before = s.feed.history.size();
        phFluctuation(g);
        const std::string text = "Your Big Bud (plant2) is suffering from pH fluctuation. Adding Calcium may help to ressolve the problem.";
        // A strike costs 4 health (100 to 96) and adds exactly one feed message.
        EXPECT_EQ(s.slot(2).health, c.strikes ? 96 : 100);
        EXPECT_EQ(s.feed.history.size(), before + (c.strikes ? 1 : 0));
        if (c.strikes) { EXPECT_EQ(s.feed.history.back(), text); }
        // Free slots hold 6 or 5.5 and never suffer.
        for (int n : {1, 3, 4, 5}) EXPECT_EQ(s.slot(n).health, 100);
    }
}

TEST_F(SoilPh, TheTabShowsTheNewPhAfterTheNextTurn) {
    plant(1, 5.2);
    s.slot(1).calcium = 5;
    openShop(g, ShopId::Equipment);
    ASSERT_TRUE(selectShopEntry(g, ShopId::Equipment, findShopEntry(ShopId::Equipment, "pH Tester")));
    buy(g, ShopId::Equipment);
    // Buying the tester copies the stored pH into phReading at once.
    ASSERT_EQ(s.slot(1).phReading, "5.2");
    phCorrectionAfterCalcium(g, 1);
    EXPECT_EQ(s.slot(1).phReading, "5.2");
    chooseTimeStep(g, TimeStep::SixHours);
    // The turn both refreshes the reading to the corrected 5.3 and runs the missing-reading check.
    ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(s.slot(1).phReading, "5.3");
    // Slot 2 is now the first without a reading; slot 1 is spared.
    EXPECT_LT(s.slot(2).health, 100);
}

} // namespace
} // namespace canopia::test
