// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "health/Nutrients.h"
#include "lifecycle/Death.h"

namespace canopia::test {
namespace {

// Fixture for the nutrient steps; SetUp starts a fresh game and empties the feed history, so each
// test compares only the lines its own calls post.
class Nutrients : public GameTest {
protected:
    void SetUp() override {
        startGame();
        s.feed.history.clear();
    }

    // Returns a reference into the game state, so a test edits the slot in place. The slot is
    // marked never fed, so the only feed a check sees is one the test sets; defaults are a
    // vegetating plant of 25 days, named Haze plus the slot number.
    PlantSlot& plant(int n, PlantStatus status = PlantStatus::Vegetating, double days = 25) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze" + std::to_string(n);
        p.status = status;
        p.days = days;
        p.nutrients = Hours::never();
        p.selectable = true;
        return p;
    }
};

// Each case sets the hours since feeding on a plant holding P 1 and K 3. At 0, 6, 12, 18 or 24
// hours the plant loses 12 + 0.5 + 1.5 = 14 health and gets a burn message. At 30 and 48 hours it
// loses 2 silently, and at 54 hours or never fed it loses nothing. Only slots 1 to 3 get the
// flushing hint added to the message.
TEST_F(Nutrients, BurnCheckLooksAtEveryPlant) {
    struct Case { int slot; std::optional<double> hours; double loss; bool message; };
    const Case cases[] = {
        {1, 0, 12 + 0.5 + 1.5, true}, {2, 24, 12 + 0.5 + 1.5, true}, {3, 12, 12 + 0.5 + 1.5, true},
        {4, 18, 12 + 0.5 + 1.5, true}, {5, 6, 12 + 0.5 + 1.5, true},
        {1, 30, 2, false}, {1, 48, 2, false}, {1, 54, 0, false}, {1, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(c.slot);
        p.selected = false;   // selected or not
        p.health = 100;
        p.Phosphours = 1;
        p.Potassium = 3;
        p.nutrients = c.hours ? Hours::of(*c.hours) : Hours::never();
        // Cleared inside the loop because every case posts into the same history.
        s.feed.history.clear();
        nutrientBurnCheck(g);
        EXPECT_DOUBLE_EQ(p.health, 100 - c.loss) << c.slot << " " << p.nutrients.text();
        std::vector<std::string> expected;
        if (c.message)
            expected.push_back("Your Haze" + std::to_string(c.slot) +
                               " has been given too much nutrients. If this is repeated too often the plant will die." +
                               (c.slot <= 3 ? " Prevent nutrient burn by flushing out your plant with water." : ""));
        EXPECT_EQ(s.feed.history, expected) << c.slot;
        // The burn check looks at every plant, so a leftover plant fed recently would lose health
        // again and post its own message into the next case's history.
        clearSlot(g, c.slot);
    }
}

// Only the selected plant is fed, and a germinated one qualifies. Amounts are tenths: 5 gives 0.5,
// 10 gives 1 and 1 gives 0.1. Feeding resets the hours since feeding to 0, and each of the three
// calls posts one line for the one fed plant.
TEST_F(Nutrients, AddingFeedsEverySelectedPlant) {
    PlantSlot& fed = plant(2, PlantStatus::Germinated);
    fed.selected = true;
    PlantSlot& other = plant(3);
    addNutrient(g, Nutrient::Nitrogen, 5);
    addNutrient(g, Nutrient::Phosphorus, 10);
    addNutrient(g, Nutrient::Potassium, 1);
    EXPECT_EQ(fed.nitrogen, 0.5);
    EXPECT_EQ(fed.Phosphours, 1);
    EXPECT_EQ(fed.Potassium, 0.1);
    EXPECT_EQ(fed.nutrients, Hours::of(0));
    EXPECT_EQ(other.nitrogen, 0);
    EXPECT_EQ(other.nutrients, Hours::never());
    EXPECT_EQ(s.feed.history, std::vector<std::string>(3, "Nutrients have been added to your Haze2."));
}

// Each case adds 5 tenths of calcium, which is 0.5, to a plant at pH 5.0. With enough calcium, a
// reading of 5.2 raises the pH by 0.1 and 7.4 lowers it by 0.1. A reading of 7 does both, leaving
// 5.0.
TEST_F(Nutrients, CalciumSteadiesThePhOnceThereIsEnough) {
    struct Case { double calcium; const char* reading; double ph; };
    const Case cases[] = {
        {4.0, "", 5.0},        // 4.5 after the feed: not enough
        {4.5, "", 5.1},        // 5.0: the feed that gets there counts; no reading reads 0
        {6.0, "5.2", 5.1},
        {6.0, "7.4", 4.9},
        {6.0, "7", 5.0},       // both apply
    };
    for (const Case& c : cases) {
        // Slot 1 is reused, and the calcium, reading and pH are all set again, so no case depends
        // on the one before.
        PlantSlot& p = plant(1);
        p.selected = true;
        p.calcium = c.calcium;
        p.phReading = c.reading;
        p.ph = 5.0;
        addNutrient(g, Nutrient::Calcium, 5);
        EXPECT_DOUBLE_EQ(p.ph, c.ph) << c.calcium << " " << c.reading;
    }
}

// Fifty tenths of calcium make exactly 5: the fiftieth feed is the first to move the pH.
TEST_F(Nutrients, TenthsAddUpExactly) {
    PlantSlot& p = plant(1);
    p.selected = true;
    p.ph = 5.0;
    // After 49 feeds of 0.1 the total must still be below 5 and the pH untouched; only the
    // fiftieth feed, landing exactly on 5, may move it.
    for (int feed = 1; feed <= 49; ++feed) addNutrient(g, Nutrient::Calcium, 1);
    EXPECT_EQ(p.ph, 5.0);
    EXPECT_LT(p.calcium, 5);
    addNutrient(g, Nutrient::Calcium, 1);
    EXPECT_EQ(p.calcium, 5);
    EXPECT_EQ(p.ph, 5.1);
    // Plain double addition of 0.1 three times gives 0.30000000000000004, so these exact
    // comparisons with 0.3 require each total to come out equal to the literal.
    for (auto x : {Nutrient::Nitrogen, Nutrient::Phosphorus, Nutrient::Potassium})
        for (int feed = 1; feed <= 3; ++feed) addNutrient(g, x, 1);
    EXPECT_EQ(p.nitrogen, 0.3);
    EXPECT_EQ(p.Phosphours, 0.3);
    EXPECT_EQ(p.Potassium, 0.3);
}

// A fed plant gains 6 hours per step, so 12 becomes 18. A never-fed plant stays never.
TEST_F(Nutrients, HoursSinceFeeding) {
    PlantSlot& p = plant(1);
    p.nutrients = Hours::of(12);
    PlantSlot& never = plant(2);
    hoursSinceFeeding(g);
    EXPECT_EQ(p.nutrients, Hours::of(18));
    EXPECT_EQ(never.nutrients, Hours::never());
    // Slot 3 was never set up by plant(), so it keeps its default-constructed Hours.
    EXPECT_TRUE(s.slot(3).nutrients == Hours{});
}

// Expected one-step health change by status, age and N/P/K levels. An unfed vegetating plant loses
// 0.09 at 29 days but 0.14 at 30. A planted plant with nothing is unchanged, a germinating one
// with N 1 gains 0.01, and a vegetating one with 1/2/3 gains 0.06.
TEST_F(Nutrients, LevelsFeedOrStarveTheHealth) {
    struct Case { PlantStatus status; double days; double N, P, K; double change; };
    const Case cases[] = {
        {PlantStatus::Vegetating, 29, 0, 0, 0, -0.09},
        {PlantStatus::Vegetating, 30, 0, 0, 0, -0.14},
        {PlantStatus::Flowering, 40, 0.5, 0, 0, -0.05 - 0.04 + 0.005},
        {PlantStatus::Germinated, 40, 0, 1, 1, -0.05 + 0.02},
        {PlantStatus::Planted, 40, 0, 0, 0, 0},
        {PlantStatus::Germinating, 40, 1, 0, 0, 0.01},
        {PlantStatus::Vegetating, 40, 1, 2, 3, 0.06},
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(1, c.status, c.days);
        p.health = 100;
        p.nitrogen = c.N;
        p.Phosphours = c.P;
        p.Potassium = c.K;
        nutrientLevels(g);
        // The tolerance absorbs rounding in sums such as -0.05 - 0.04 + 0.005.
        EXPECT_NEAR(p.health, 100 + c.change, 1e-12) << wordOf(c.status) << " " << c.days;
    }
}

// A first check strikes the chosen plant once, costing the strike and then the ongoing loss, with
// one box and one history line of the same text. Potassium costs 0.5 per step instead of 0.4, and
// in slot 3 it strikes for 5.
TEST_F(Nutrients, DeficiencyStrikesAndKeepsCosting) {
    struct Case {
        Nutrient x; int range; int slot; PlantStatus status; double days; double strike; double ongoing; std::string text;
    };
    const Case cases[] = {
        {Nutrient::Calcium, 50, 2, PlantStatus::Vegetating, 20, 4, 0.4,
         "Your Haze2 (plant2) is suffering from root stunting, a result of calcium deficiency."},
        {Nutrient::Nitrogen, 40, 1, PlantStatus::Vegetating, 20, 4, 0.4,
         "Your Haze1's leaves are turning yellow as a result of nitrogen deficiency."},
        {Nutrient::Phosphorus, 50, 5, PlantStatus::Flowering, 30, 4, 0.4,
         "Your Haze5's leaves are turning purple and curling as a result of phosphours deficiency."},
        {Nutrient::Potassium, 50, 2, PlantStatus::Vegetating, 20, 4, 0.5,
         "Your Haze2's leaves are developing dark necrotic lesions as a result of potassium deficiency."},
        {Nutrient::Potassium, 50, 3, PlantStatus::Vegetating, 20, 5, 0.5,
         "Your Haze3's leaves are developing dark necrotic lesions as a result of potassium deficiency."},
    };
    for (const Case& c : cases) {
        // Every slot is emptied so the case's plant is the only one the check can pick.
        for (int n = 1; n <= kSlots; ++n) clearSlot(g, n);
        PlantSlot& p = plant(c.slot, c.status, c.days);
        // The counter at 4 is one of the values that let a deficiency strike, per the last loop of
        // DeficiencySpares.
        s.hidden.count7 = 4;
        s.feed.history.clear();
        ui.clear();
        // The queued draw is aimed at the case's slot: slot 2 with a range of 50 gives 1.5 / 50 =
        // 0.03.
        g.rng.push((c.slot - 1 + 0.5) / c.range);
        deficiencyCheck(g, c.x);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{c.text});
        EXPECT_EQ(s.feed.history, std::vector<std::string>{c.text});
        EXPECT_DOUBLE_EQ(p.health, 100 - c.strike - c.ongoing) << c.text;
        // Later checks strike no more but keep costing, whichever plant the draw picks.
        g.rng.push((c.slot - 1 + 0.5) / c.range);
        g.rng.push(0.99);
        deficiencyCheck(g, c.x);
        deficiencyCheck(g, c.x);
        // One strike plus three ongoing losses, e.g. nitrogen at 100 - 4 - 3 × 0.4 = 94.8, though
        // the second draw of 0.99 is aimed away from the plant.
        EXPECT_DOUBLE_EQ(p.health, 100 - c.strike - 3 * c.ongoing) << c.text;
        EXPECT_EQ(ui.boxes().size(), 1u);
    }
}

// In each case a single queued draw of 0.0 would normally pick slot 1, yet the plant must keep 100
// health and no box may open.
TEST_F(Nutrients, DeficiencySpares) {
    struct Case { const char* why; Nutrient x; double days; PlantStatus status; int count7; double level; bool selectable; };
    const Case cases[] = {
        {"first days of the week", Nutrient::Nitrogen, 25, PlantStatus::Vegetating, 1, 0, true},
        {"first days of the week", Nutrient::Nitrogen, 25, PlantStatus::Vegetating, 3, 0, true},
        {"too young", Nutrient::Nitrogen, 19, PlantStatus::Vegetating, 0, 0, true},
        {"phosphorus too young", Nutrient::Phosphorus, 29, PlantStatus::Flowering, 0, 0, true},
        {"phosphorus before flowering", Nutrient::Phosphorus, 40, PlantStatus::Vegetating, 0, 0, true},
        {"fed", Nutrient::Calcium, 25, PlantStatus::Vegetating, 0, 0.1, true},
        {"no plant to select", Nutrient::Potassium, 25, PlantStatus::Vegetating, 0, 0, false},
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(1, c.status, c.days);
        p.selectable = c.selectable;
        // All four levels are set at once, so the "fed" case holds 0.1 of calcium and of each
        // other nutrient.
        p.calcium = p.nitrogen = p.Phosphours = p.Potassium = c.level;
        p.health = 100;
        s.hidden.count7 = c.count7;
        ui.clear();
        g.rng.push(0.0);
        deficiencyCheck(g, c.x);
        EXPECT_EQ(p.health, 100) << c.why;
        EXPECT_TRUE(ui.boxes().empty()) << c.why;
        clearSlot(g, 1);
    }
    // The counter's day 0 and days 4 to 7 let it strike.
    for (int count7 : {0, 4, 7}) {
        PlantSlot& p = plant(1);
        s.hidden.count7 = count7;
        g.rng.push(0.0);
        deficiencyCheck(g, Nutrient::Nitrogen);
        // The deficiency counter going to 1 shows that the strike happened on these counter days.
        EXPECT_EQ(p.nitrogend, 1) << count7;
        clearSlot(g, 1);
    }
}

} // namespace
} // namespace canopia::test
