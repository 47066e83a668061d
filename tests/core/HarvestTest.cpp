// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <functional>

#include "economy/Cash.h"
#include "economy/Harvest.h"
#include "economy/Market.h"
#include "progress/CashWrite.h"
#include "turn/Turn.h"
#include "engine/Windows.h"

namespace canopia::test {
namespace {

constexpr const char* kMustSell = "You must sell your previously harvested plant before harvesting your new one. Do this by selecting the harvested plant and clicking on sell.";
constexpr const char* kNotFlowered = "This plant has not yet flowered.";
constexpr const char* kNothingToSell = "You don't have anything to sell.";

class Harvest : public GameTest {
protected:
    void SetUp() override { startGame(); }

    PlantSlot& ripe(int n, const std::string& strain, double ounces) {
        PlantSlot& p = s.slot(n);
        p.strain = strain;
        p.status = PlantStatus::Flowering;
        p.cycle = "12/12";
        p.potsize = PotSize::Gallon3;
        p.light = "600w HPS";
        p.L = 1;
        p.days = 90;
        p.percent = 100;
        p.ounces = ounces;
        p.selectable = p.selected = true;
        return p;
    }
    // Opens the window (filled on first opening), clicks plant n and presses "Harvest".
    void harvest(int n) {
        openHarvestWindow(g);
        if (n) { ASSERT_TRUE(chooseHarvestPlant(g, n)); }
        harvestPlant(g);
    }
    StashRow& row(int k) { return s.harvest.stash[static_cast<size_t>(k - 1)]; }
};

TEST_F(Harvest, TheYieldGoesToItsRowAtThePriceAndFollowsThePrice) {
    PlantSlot& p = ripe(3, "White Widow", 4.5);
    p.fem = YesNo::Yes;
    p.nitrogen = 3;
    p.nitrogend = 2;
    p.ph = 6.4;
    p.temp = 5;
    harvest(3);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(row(3).hstrain, "White Widow");
    EXPECT_EQ(row(3).oz, 4.5);
    EXPECT_EQ(row(3).value, 720);
    EXPECT_TRUE(row(3).active);
    EXPECT_TRUE(row(3).markAvailable);
    EXPECT_EQ(s.main.stash, 4.5);
    EXPECT_TRUE(s.feed.isnew);
    EXPECT_EQ(s.harvest.plantCaption[2], "Space Not Occupied");
    EXPECT_FALSE(s.harvest.plantEnabled[2]);
    EXPECT_EQ(s.harvest.weight[2], "0");
    EXPECT_EQ(s.harvest.selectedPlant, 0);

    // The slot is empty for a new seed, but keeps what a harvest keeps.
    EXPECT_TRUE(p.isFree());
    EXPECT_EQ(p.status, PlantStatus::Empty);
    EXPECT_EQ(p.cycle, "");
    EXPECT_EQ(p.light, "");
    EXPECT_FALSE(p.L.isSet());
    EXPECT_FALSE(p.days.isSet());
    EXPECT_EQ(p.health, 100);
    EXPECT_EQ(p.ounces, 0);
    EXPECT_EQ(p.percent, 0);
    EXPECT_FALSE(p.selected);
    EXPECT_FALSE(p.selectable);
    EXPECT_EQ(p.fem, YesNo::Yes);
    EXPECT_EQ(p.nitrogen, 3);
    EXPECT_EQ(p.nitrogend, 2);
    EXPECT_EQ(p.ph, 6.4);
    EXPECT_EQ(p.temp, 5);

    // The next turn prices the row again: 161.2 × 4.5.
    g.rng.push(2.0 / 9);   // k = 2: up by tenths
    g.rng.push(1.0 / 3);   // r = 3
    chooseTimeStep(g, TimeStep::SixHours);
    pressDone(g);
    EXPECT_EQ(s.market.p1, 160.3);
    s.market.p1 = 161.2;
    refreshHarvestWindow(g);
    EXPECT_EQ(row(3).value, 725.4);
}

TEST_F(Harvest, AnUnsoldRowBlocksItsPlantUntilSold) {
    ripe(2, "Haze", 2);
    harvest(2);
    ripe(2, "Haze", 3);
    refreshHarvestWindow(g);
    double cash = s.main.budget;
    ui.clear();
    harvest(2);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{kMustSell});
    EXPECT_EQ(row(2).oz, 2);
    EXPECT_EQ(s.slot(2).strain, "Haze");
    EXPECT_EQ(s.main.budget, cash);

    ASSERT_TRUE(markForSale(g, 2, true));
    sellMarked(g);
    EXPECT_EQ(s.main.budget, cash + 320);
    EXPECT_EQ(s.main.budgetText, "520.00");
    EXPECT_EQ(s.harvest.money, "520.00");
    EXPECT_EQ(row(2).hstrain, "");
    EXPECT_FALSE(row(2).markAvailable);
    EXPECT_FALSE(markForSale(g, 2, true));

    ui.clear();
    harvestPlant(g);    // plant 2 is still the chosen one
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(row(2).oz, 3);
    EXPECT_TRUE(s.slot(2).isFree());
}

TEST_F(Harvest, RefusalsChangeNothingButTheMoneyBoxAndTheTotal) {
    struct Case { const char* name; std::function<void()> setup; int choose; std::vector<std::string> boxes; };
    const Case cases[] = {
        {"an unflowered plant", [&] { ripe(1, "Afghan", 0).status = PlantStatus::Vegetating; }, 1, {kNotFlowered}},
        {"a plant not yet ripening", [&] { ripe(4, "Afghan", 0); }, 4, {kNotFlowered}},
        {"no plant chosen", [&] { ripe(1, "Afghan", 2); }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        c.setup();
        GameState before = s;
        harvest(c.choose);
        EXPECT_EQ(ui.boxes(), c.boxes);
        for (int n = 1; n <= kSlots; ++n) {
            EXPECT_EQ(s.slot(n).strain, before.slot(n).strain);
            EXPECT_EQ(s.slot(n).ounces, before.slot(n).ounces);
        }
        for (int k = 1; k <= kStashRows; ++k) EXPECT_EQ(row(k).hstrain, "");
        EXPECT_EQ(s.main.budget, before.main.budget);
        EXPECT_EQ(s.harvest.money, "200.00");
    }
}

TEST_F(Harvest, ThePlantOptionsFollowTheSlots) {
    ripe(1, "Kaya", 1.25);
    ripe(5, "TOP 44", 0.5);
    openHarvestWindow(g);
    EXPECT_TRUE(s.isOpen(win::Harvesting));
    EXPECT_EQ(s.harvest.plantCaption[0], "Kaya");
    EXPECT_EQ(s.harvest.weight[0], "1.25");
    EXPECT_EQ(s.harvest.plantCaption[1], "Space Not Occupied");
    EXPECT_FALSE(s.harvest.plantEnabled[1]);
    EXPECT_EQ(s.harvest.weight[1], "0");
    EXPECT_FALSE(chooseHarvestPlant(g, 2));
    EXPECT_EQ(s.harvest.money, "200.00");

    // Hidden, the window keeps what it showed; a turn brings it up to date.
    closeHarvestWindow(g);
    s.slot(1).ounces = 1.5;
    openHarvestWindow(g);
    EXPECT_EQ(s.harvest.weight[0], "1.25");
    refreshHarvestWindow(g);
    EXPECT_EQ(s.harvest.weight[0], "1.5");
}

// A yield the lamp pushed below nothing waits for the end of the turn to read 0; the window
// never shows it, and the plant cannot be harvested: nothing reaches the stash or the tasks.
TEST_F(Harvest, AYieldBelowNothingIsNeverHarvested) {
    for (const char* weight : {"-0.009", "0", ""}) {
        SCOPED_TRACE(weight);
        startGame();
        PlantSlot& p = ripe(1, "Haze", -0.009);
        refreshHarvestWindow(g);
        EXPECT_EQ(s.harvest.weight[0], "0");
        openHarvestWindow(g);
        s.harvest.weight[0] = weight;     // as a saved game may hold it
        const GameState before = s;
        ASSERT_TRUE(chooseHarvestPlant(g, 1));
        harvestPlant(g);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{kNotFlowered});
        EXPECT_EQ(row(1).hstrain, "");
        EXPECT_EQ(row(1).oz, 0);
        EXPECT_EQ(p.strain, "Haze");
        EXPECT_EQ(s.progress.strainsGrown, before.progress.strainsGrown);
        EXPECT_EQ(s.progress.titleSelected, before.progress.titleSelected);
        EXPECT_EQ(s.feed.history, before.feed.history);
    }
}

// The "Money" box shows the cash at every opening, not the cash of the first one.
TEST_F(Harvest, TheMoneyBoxShowsTheCashAtEveryOpening) {
    openHarvestWindow(g);
    EXPECT_EQ(s.harvest.money, "200.00");
    closeHarvestWindow(g);
    setCash(g, 1000);
    openHarvestWindow(g);
    EXPECT_EQ(s.harvest.money, "1,000.00");
}

// A loaded game brings the window's options and yields of plants that are not there; the
// window shows the slots as they are.
TEST_F(Harvest, AfterALoadTheWindowShowsTheSlotsAsTheyAre) {
    ripe(3, "Afghan", 2.5);
    s.harvest.plantCaption = {"Haze", "Citral", "", "Space Not Occupied", "Space Not Occupied"};
    s.harvest.plantEnabled = {true, true, false, false, false};
    s.harvest.weight = {"1", "6.5", "0", "0", "0"};
    s.harvest.selectedPlant = 2;
    s.harvest.money = "12.00";
    refreshHarvestAfterLoad(g);
    EXPECT_EQ(s.harvest.plantCaption, (std::array<std::string, 5>{kSpaceNotOccupied, kSpaceNotOccupied, "Afghan",
                                                                  kSpaceNotOccupied, kSpaceNotOccupied}));
    EXPECT_EQ(s.harvest.plantEnabled, (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_EQ(s.harvest.weight, (std::array<std::string, 5>{"0", "0", "2.5", "0", "0"}));
    EXPECT_EQ(s.harvest.selectedPlant, 0);
    EXPECT_EQ(s.harvest.money, "200.00");
    EXPECT_FALSE(chooseHarvestPlant(g, 2));
    harvestPlant(g);
    EXPECT_EQ(row(2).hstrain, "");
}

TEST_F(Harvest, SellingEveryMarkedRowIsAPennyExact) {
    // Rows worth 0.1 and 0.2 of a pound (a sum a binary double misses) and a row of bought ounces.
    s.market.p1 = 160;
    for (auto [k, oz] : {std::pair{1, 0.000625}, {2, 0.00125}, {6, 0.5}}) {
        row(k) = StashRow{k == 6 ? "Unknown" : "Citral", oz, 0, false, true, true};
    }
    refreshHarvestWindow(g);
    EXPECT_EQ(row(1).value, 0.1);
    EXPECT_EQ(row(2).value, 0.2);
    s.main.budget = 0.3;
    openHarvestWindow(g);
    for (int k : {1, 2, 6}) ASSERT_TRUE(markForSale(g, k, true));
    sellMarked(g);
    EXPECT_EQ(s.main.budget, 80.6);
    EXPECT_EQ(s.main.budgetText, "80.60");
    EXPECT_EQ(s.main.stash, 0);

    ui.clear();
    GameState before = s;
    sellMarked(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{kNothingToSell});
    EXPECT_EQ(s.main.budgetText, before.main.budgetText);
}

} // namespace
} // namespace canopia::test
