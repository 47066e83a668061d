// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <algorithm>
#include <vector>

#include "economy/Shops.h"
#include "engine/CommandGate.h"
#include "turn/Turn.h"
#include "health/Climate.h"

namespace canopia::test {
namespace {

// Each test starts a game; the helpers set the climate devices' menus and the plants directly.
class Climate : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // Buys one Equipment entry by name through the shop, then clears the message boxes so the
    // tests see only what follows.
    void buyEquipment(const std::string& entry) {
        openShop(g, ShopId::Equipment);
        ASSERT_TRUE(selectShopEntry(g, ShopId::Equipment, findShopEntry(ShopId::Equipment, entry)));
        buy(g, ShopId::Equipment);
        ui.clear();
    }
    // A device owned and set, as the menu shows it: "" leaves it not owned.
    void fan(const std::string& setting) {
        // Each flag is true when that entry can be chosen: the current setting's entry is false
        // and the others true, so fan("Slow") leaves only fanSlow false; not owned clears all
        // four.
        auto& m = s.main.menus;
        const bool owned = !setting.empty();
        m.fanFast = owned && setting != "Fast";
        m.fanNormal = owned && setting != "Normal";
        m.fanSlow = owned && setting != "Slow";
        m.fanOff = owned && setting != "Off";
    }
    // The heater's three entries follow the same scheme.
    void heater(const std::string& setting) {
        auto& m = s.main.menus;
        const bool owned = !setting.empty();
        m.heaterHigh = owned && setting != "High";
        m.heaterLow = owned && setting != "Low";
        m.heaterOff = owned && setting != "Off";
    }
    // Sets the menu as a humidifier switched On with a usable slider, and writes the humidity
    // directly without moveHumidity.
    void humidifierOn(int humidity) {
        s.main.menus.humidOn = false;
        s.main.menus.humidOff = true;
        s.main.humidityUsable = true;
        s.main.humidity = humidity;
    }
    // Names each plant "Haze" plus its slot number, so messages read "Haze3", and makes it
    // selectable with the given status.
    PlantSlot& plant(int n, PlantStatus status = PlantStatus::Vegetating) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze" + std::to_string(n);
        p.status = status;
        p.selectable = true;
        return p;
    }
    // The humidity and mould tests treat a plant with lightDistanceEditable set as lit.
    PlantSlot& litPlant(int n) {
        PlantSlot& p = plant(n);
        p.lightDistanceEditable = true;
        return p;
    }
    // expected holds one health per slot, slot 1 first.
    void expectHealth(const std::vector<double>& expected) const {
        for (int n = 1; n <= kSlots; ++n)
            EXPECT_NEAR(s.slot(n).health, expected[static_cast<size_t>(n - 1)], 1e-9) << "slot " << n;
    }
};

// With nothing owned every climate entry is refused by the command gate and by chooseClimateEntry;
// a bought fan starts Normal and a bought heater Low, and choosing the current setting is refused.
TEST_F(Climate, MenuEntriesFollowOwnershipAndTheCurrentSetting) {
    for (int e = 0; e < kClimateEntries; ++e) {
        EXPECT_FALSE(mayRun(s, Command::ClimateMenu, menuIndex(static_cast<ClimateEntry>(e)))) << e;
        EXPECT_FALSE(chooseClimateEntry(g, static_cast<ClimateEntry>(e))) << e;
    }
    EXPECT_EQ(fanSetting(s), FanSetting::None);

    buyEquipment("Fan");
    EXPECT_EQ(fanSetting(s), FanSetting::Normal);
    EXPECT_FALSE(chooseClimateEntry(g, ClimateEntry::FanNormal));
    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::FanFast));
    EXPECT_EQ(fanSetting(s), FanSetting::Fast);
    const auto& m = s.main.menus;
    EXPECT_FALSE(m.fanFast);
    EXPECT_TRUE(m.fanNormal && m.fanSlow && m.fanOff);
    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::FanOff));
    EXPECT_EQ(fanSetting(s), FanSetting::Off);
    EXPECT_TRUE(m.fanFast && m.fanNormal && m.fanSlow && !m.fanOff);
    // Other devices stay as they were.
    EXPECT_EQ(heaterSetting(s), HeaterSetting::None);
    EXPECT_EQ(humidifierSetting(s), HumidifierSetting::None);

    buyEquipment("Mini Heater");
    EXPECT_EQ(heaterSetting(s), HeaterSetting::Low);
    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::HeaterHigh));
    EXPECT_EQ(heaterSetting(s), HeaterSetting::High);
    EXPECT_TRUE(m.heaterLow && m.heaterOff && !m.heaterHigh);
    EXPECT_EQ(fanSetting(s), FanSetting::Off);
}

// The slider moves only while a humidifier is owned and On, over 0 to 100, so -1 and 101 are
// refused; Off sets it to 0 and unusable, and On makes it usable again at 0.
TEST_F(Climate, TheHumidifierGovernsItsSlider) {
    EXPECT_FALSE(moveHumidity(g, 50));
    buyEquipment("Humidifier");
    EXPECT_EQ(humidifierSetting(s), HumidifierSetting::On);
    EXPECT_FALSE(chooseClimateEntry(g, ClimateEntry::HumidifierOn));

    for (int bad : {-1, 101}) EXPECT_FALSE(moveHumidity(g, bad)) << bad;
    EXPECT_EQ(s.main.humidity, 0);
    ASSERT_TRUE(moveHumidity(g, 100));
    ASSERT_TRUE(moveHumidity(g, 70));
    EXPECT_EQ(s.main.humidity, 70);

    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::HumidifierOff));
    EXPECT_EQ(humidifierSetting(s), HumidifierSetting::Off);
    EXPECT_EQ(s.main.humidity, 0);
    EXPECT_FALSE(s.main.humidityUsable);
    EXPECT_FALSE(moveHumidity(g, 70));

    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::HumidifierOn));
    EXPECT_TRUE(s.main.humidityUsable);
    EXPECT_EQ(s.main.humidity, 0);   // it keeps the position the "Off" left
}

// The temperature sums heat from slot 1's light cycle, each lamp size present once, the fan and
// the heater, held between 0 and 15: the cycle alone gives 3, a 250w lamp brings it to 5, and
// lamps give nothing when slot 1 has no cycle.
TEST_F(Climate, TemperatureFromLampsFanAndHeater) {
    struct Case {
        const char* name;
        std::vector<std::string> lights;   // slot 1 first
        bool cycle;                        // slot 1 has a light cycle
        std::string fan, heater;
        int expected;
    };
    const Case cases[] = {
        {"one 250w, fan Normal, heater Low", {"250w HPS"}, true, "Normal", "Low", 7},
        {"250w and 600w, fan Slow, no heater", {"250w MH", "600w HPS"}, true, "Slow", "", 7},
        {"a size counts once", {"400w HPS", "400w MH", "1000w HPS"}, true, "", "", 11},
        {"small lamps add only the cycle's heat", {"70w HPS", "150w MH"}, true, "", "", 3},
        {"lamps without any cycle", {"1000w HPS", "600w MH"}, false, "", "", 0},
        {"devices switched off", {"250w HPS"}, true, "Off", "Off", 5},
        {"fan Fast in an empty room is held at 0", {}, false, "Fast", "", 0},
        {"every size and the heater on High is held at 15", {"250w HPS", "400w HPS", "600w MH", "1000w MH"}, true, "", "High", 15},
        {"heater High alone", {}, false, "", "High", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        for (size_t i = 0; i < c.lights.size(); ++i) plant(static_cast<int>(i) + 1).light = c.lights[i];
        if (c.cycle) s.slot(1).cycle = "18/6";
        fan(c.fan);
        heater(c.heater);
        temperatureStep(g);
        EXPECT_EQ(s.main.temperature, c.expected);
    }
    // 0 on the slider reads 68 °F and 15 reads 95 °F.
    EXPECT_DOUBLE_EQ(temperatureFahrenheit(0), 68);
    EXPECT_DOUBLE_EQ(temperatureFahrenheit(15), 95);
}

// heatStep returns 6 per degree over 9 (10 gives 6, 15 gives 36) and takes 0.1 health per degree
// over 6 from each occupied slot, germinating included; the counter gains 1 at 10 and 11, 3 at 12
// and 13, 6 at 14 and 15. Boxes appear only at levels 1 and 2, and at level 1 without a fan
// suggest buying one.
TEST_F(Climate, HeatStepByTemperatureAndLevel) {
    struct Case {
        int t;
        int level;
        bool fanOwned;
        std::vector<std::string> boxes;
        double counter;      // heat counter gained by each occupied slot
        double loss;         // health lost by each occupied slot
        int offset;
    };
    const Case cases[] = {
        {9, 1, false, {}, 0, 0, 0},
        {10, 1, false, {"The temperature is too high, to reduce it buy a fan."}, 1, 0.4, 6},
        {10, 1, true, {"The temperature is too high."}, 1, 0.4, 6},
        {10, 2, false, {}, 1, 0.4, 6},
        {11, 3, false, {}, 1, 0.5, 12},
        {12, 2, true, {"The temperature is far too high for your plants."}, 3, 0.6, 18},
        {12, 1, true, {"The temperature is too high."}, 3, 0.6, 18},
        {13, 3, false, {}, 3, 0.7, 24},
        {14, 3, false, {}, 6, 0.8, 30},
        {15, 2, false, {"The temperature is far too high for your plants."}, 6, 0.9, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("t " + std::to_string(c.t) + " level " + std::to_string(c.level));
        startGame("200", "2", c.level);
        plant(2);
        plant(4, PlantStatus::Germinating);
        fan(c.fanOwned ? "Off" : "");
        s.main.temperature = c.t;
        EXPECT_EQ(heatStep(g), c.offset);
        EXPECT_EQ(ui.boxes(), c.boxes);
        for (int n : {2, 4}) {
            EXPECT_EQ(s.slot(n).temp, c.counter);
            EXPECT_NEAR(s.slot(n).health, 100 - c.loss, 1e-9);
        }
        // A free slot feels no heat.
        EXPECT_EQ(s.slot(1).temp, 0);
        EXPECT_EQ(s.slot(1).health, 100);
    }
}

// With slot 1's watered hours at 48, 72, 96 or 150 the offset is 0; at 42, never or unset, 15
// degrees give the full 36.
TEST_F(Climate, HeatOffsetWaitsWhilePlantOneIsAtAWarningHour) {
    s.main.temperature = 15;
    for (double hours : {48.0, 72.0, 96.0, 150.0}) {
        s.slot(1).watered = Hours::of(hours);
        EXPECT_EQ(heatStep(g), 0) << hours;
    }
    for (Hours h : {Hours::of(42), Hours::never(), Hours{}}) {
        s.slot(1).watered = h;
        EXPECT_EQ(heatStep(g), 36) << h.text();
    }
}

// At 15 degrees the counter gains 6 a turn until it stays at 20; from then the curling message is
// new feedback kept out of history, and each such turn costs 4 health on top of the 0.9.
TEST_F(Climate, HeatCounterCurlsTheLeavesEveryFourPoints) {
    plant(3);
    s.main.temperature = 15;
    const std::string curling = "Your Haze3 plants leaves are curling and the tips are turning yellow.";
    const double counters[] = {6, 12, 18, 20, 20, 20};
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE(turn);
        s.feed.feedback.clear();
        s.feed.isnew = false;
        heatStep(g);
        EXPECT_EQ(s.slot(3).temp, counters[turn - 1]);
        const bool curled = turn >= 4;
        EXPECT_EQ(s.feed.feedback, curled ? curling : "");
        EXPECT_EQ(s.feed.isnew, curled);
    }
    EXPECT_EQ(std::find(s.feed.history.begin(), s.feed.history.end(), curling), s.feed.history.end());
    EXPECT_NEAR(s.slot(3).health, 100 - 6 * 0.9 - 3 * 4, 1e-9);
}

// Every slot holds a plant, only the listed ones lit. At 85 only the first lit plant gains 3 mould
// and loses 0.1; at 70, and 80 with a fan, each lit plant gains 0.02, and without a fan the first
// lit one also gains 2 mould and loses 0.04 (0.05 in slot 5); at 50 and 55 without a fan each lit
// plant gains 1 and loses 0.02; 49 does nothing.
TEST_F(Climate, HumidityAndMouldBranches) {
    struct Case {
        const char* name;
        int humidity;
        bool fanOwned;
        std::vector<int> lit;
        std::vector<double> H;          // mould points gained, slots 1 to 5
        std::vector<double> health;     // health change, slots 1 to 5
    };
    const Case cases[] = {
        {"85: only the first lit plant", 85, true, {2, 4}, {0, 3, 0, 0, 0}, {0, -0.1, 0, 0, 0}},
        {"85 without a fan is the same", 85, false, {2, 4}, {0, 3, 0, 0, 0}, {0, -0.1, 0, 0, 0}},
        {"70, no fan: good humidity and the first lit plant", 70, false, {1, 2, 3}, {2, 0, 0, 0, 0}, {0.02 - 0.04, 0.02, 0.02, 0, 0}},
        {"70, no fan, slot 5 the first lit", 70, false, {5}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 0.02 - 0.05}},
        {"70 with a fan: good humidity only", 70, true, {1, 3}, {0, 0, 0, 0, 0}, {0.02, 0, 0.02, 0, 0}},
        {"55, no fan: every lit plant", 55, false, {1, 2, 3}, {1, 1, 1, 0, 0}, {-0.02, -0.02, -0.02, 0, 0}},
        {"55 with a fan switched off: nothing", 55, true, {1, 2, 3}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"50 at the edge of the third branch", 50, false, {4}, {0, 0, 0, 1, 0}, {0, 0, 0, -0.02, 0}},
        {"49: dry enough", 49, false, {4}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"80 with a fan: still good", 80, true, {2}, {0, 0, 0, 0, 0}, {0, 0.02, 0, 0, 0}},
        {"nobody lit", 90, false, {}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        for (int n = 1; n <= kSlots; ++n) plant(n);
        for (int n : c.lit) litPlant(n);
        fan(c.fanOwned ? "Off" : "");
        humidifierOn(c.humidity);
        humidityAndMould(g);
        for (int n = 1; n <= kSlots; ++n) {
            EXPECT_EQ(s.slot(n).H, c.H[static_cast<size_t>(n - 1)]) << n;
            EXPECT_NEAR(s.slot(n).health, 100 + c.health[static_cast<size_t>(n - 1)], 1e-9) << n;
        }
    }
}

// With no humidifier owned even a humidity of 90 adds no mould and costs no health.
TEST_F(Climate, NoMouldWhileTheHumidifierIsOffOrMissing) {
    litPlant(1);
    s.main.humidity = 90;   // a value the slider could not hold without a humidifier running
    humidityAndMould(g);
    EXPECT_EQ(s.slot(1).H, 0);
    EXPECT_EQ(s.slot(1).health, 100);
}

// A counter of 100 to 102 gives the first mould message, which at level 1 adds the humidity hint
// and costs 2 instead of 4; 99 and 103 give none; 300 and 450 give the severe one at 4. The text
// never reaches history.
TEST_F(Climate, MouldMessagesByCounterAndLevel) {
    struct Case { int level; double H; std::string message; double loss; };
    const Case cases[] = {
        {2, 100, "Your Haze1 plant is showing signs of mould on the leaves.", 4},
        {3, 102, "Your Haze1 plant is showing signs of mould on the leaves.", 4},
        {1, 101, "Your Haze1 plant is showing signs of mould on the leaves. This could be a result of high humidity.", 2},
        {2, 103, "", 0},
        {2, 99, "", 0},
        {1, 300, "Your Haze1 is suffering from servere mould problems.", 4},
        {3, 450, "Your Haze1 is suffering from servere mould problems.", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.H));
        startGame("200", "2", c.level);
        plant(1).H = c.H;          // not lit: the counter rests where it is
        humidifierOn(30);
        s.feed.feedback.clear();
        const auto history = s.feed.history;
        humidityAndMould(g);
        EXPECT_EQ(s.feed.feedback, c.message);
        EXPECT_EQ(s.feed.history, history);
        EXPECT_NEAR(s.slot(1).health, 100 - c.loss, 1e-9);
        // A counter resting on the mark repeats its loss every turn.
        humidityAndMould(g);
        EXPECT_NEAR(s.slot(1).health, 100 - 2 * c.loss, 1e-9);
    }
}

// A lit plant at 55 with no fan gains 1 a turn: 99 gives no mould message, 100 the first one,
// costing 4 on top of two 0.02 losses.
TEST_F(Climate, MouldBuildsUpToItsFirstMessage) {
    litPlant(2).H = 98;
    humidifierOn(55);
    humidityAndMould(g);
    EXPECT_EQ(s.slot(2).H, 99);
    EXPECT_TRUE(s.feed.feedback.empty() || s.feed.feedback.find("mould") == std::string::npos);
    humidityAndMould(g);
    EXPECT_EQ(s.slot(2).H, 100);
    EXPECT_EQ(s.feed.feedback, "Your Haze2 plant is showing signs of mould on the leaves.");
    EXPECT_NEAR(s.slot(2).health, 100 - 0.02 - 0.02 - 4, 1e-9);
}

// noHumidifier costs vegetating and flowering plants 0.01 a call whether the humidifier is
// missing, On or Off; lowHumidity costs planted, vegetating and flowering plants 0.02 at a
// humidity of 40 or less, 0 while Off included, and nothing at 41.
TEST_F(Climate, NoHumidifierAndLowHumidity) {
    plant(1, PlantStatus::Vegetating);
    plant(2, PlantStatus::Flowering);
    plant(3, PlantStatus::Planted);
    plant(4, PlantStatus::Germinated).selectable = false;

    noHumidifier(g);    // none owned
    expectHealth({99.99, 99.99, 100, 100, 100});

    buyEquipment("Humidifier");   // on: "On" is unavailable, so it costs the same
    noHumidifier(g);
    expectHealth({99.98, 99.98, 100, 100, 100});
    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::HumidifierOff));
    noHumidifier(g);
    expectHealth({99.98, 99.98, 100, 100, 100});

    // Health is reset so the lowHumidity losses are counted alone.
    for (auto& p : s.slots) p.health = 100;
    lowHumidity(g);     // off: the humidity is 0
    expectHealth({99.98, 99.98, 99.98, 100, 100});
    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::HumidifierOn));
    ASSERT_TRUE(moveHumidity(g, 41));
    lowHumidity(g);
    expectHealth({99.98, 99.98, 99.98, 100, 100});
    ASSERT_TRUE(moveHumidity(g, 40));
    lowHumidity(g);
    expectHealth({99.96, 99.96, 99.96, 100, 100});
}

// Within a Done turn heatStep runs before the temperature is recomputed: the first press warms the
// room to 15 with slot 1's counter still 0, and only the second adds 6 to both plants with lamps.
TEST_F(Climate, TheHeatOfOneTurnStressesThePlantsTheNextTurn) {
    PlantSlot& p = plant(1);
    p.light = "1000w HPS";
    p.L = 1;
    p.cycle = "18/6";
    p.lightDistanceEditable = true;
    p.lightDistance = 4;
    plant(2).light = "600w HPS";
    buyEquipment("Mini Heater");
    ASSERT_TRUE(chooseClimateEntry(g, ClimateEntry::HeaterHigh));
    chooseTimeStep(g, TimeStep::SixHours);

    ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(s.main.temperature, 15);   // 3 + 5 + 4 + 8, held on the slider
    EXPECT_EQ(p.temp, 0);                // the heat step ran before the room warmed
    ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(p.temp, 6);
    EXPECT_EQ(s.slot(2).temp, 6);
    EXPECT_EQ(s.main.temperature, 15);
}

} // namespace
} // namespace canopia::test
