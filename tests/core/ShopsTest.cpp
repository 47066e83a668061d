// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <functional>

#include "economy/Cash.h"
#include "economy/Shops.h"
#include "engine/Windows.h"
#include "health/Climate.h"
#include "health/LightStress.h"
#include "progress/CashWrite.h"

namespace canopia::test {
namespace {

class Shops : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // Opens the shop, selects the entry by its list text and presses "Buy".
    void buyEntry(ShopId shop, const std::string& entry) {
        // Opens the shop first, so the selection starts from the opening entry and the shown
        // budget is refreshed before the entry is looked up.
        openShop(g, shop);
        // The lookup matches the list text exactly and gives -1 for text that is not listed, as
        // the refused-selection test shows with "150W HPS".
        int i = findShopEntry(shop, entry);
        // An ASSERT in a void helper returns only from the helper, not from the calling test; the
        // failure is still recorded, with the missing entry text attached.
        ASSERT_GE(i, 0) << entry;
        ASSERT_TRUE(selectShopEntry(g, shop, i));
        buy(g, shop);
    }
    // The cash shown afterwards is always written with two decimals, so 123.5 appears as "123.50".
    void cash(double v) { setCash(g, v); }
};

TEST_F(Shops, CatalogueListsEveryEntryInOrderWithItsPrice) {
    using List = std::vector<std::pair<std::string, int>>;
    // Each list mirrors a catalogue row by row. The dashed header rows cost 0 and carry no info,
    // and every real entry has a price and an info text.
    const std::pair<ShopId, List> shops[] = {
        {ShopId::Seeds, {{"------Normal Indoor Seeds------", 0}, {"Master Kush", 10}, {"Afghan", 10},
                         {"Northern Lights", 10}, {"White Widow", 10}, {"Citral", 10}, {"Big Bud", 10},
                         {"Haze", 10}, {"PPP", 10}, {"Aurora Indica", 10}, {"Crystal", 10}, {"TOP 44", 10},
                         {"Shiva", 10}, {"Misty", 10}, {"------Female Indoor Seeds------", 0},
                         {"Northern Bright", 20}, {"Kaya", 20}}},
        {ShopId::Compost, {{"------Composts------", 0}, {"Multipurpose compost", 10},
                           {"Seed and Potting Compost", 10}, {"Seed Compost", 10}, {"Potting Compost", 10},
                           {"Container Compost", 10}, {"Propagation Compost", 10},
                           {"------Pots & Containers------", 0}, {"3.5 inch pots (Ten pack)", 1},
                           {"5.0 inch pots (Ten pack)", 3}, {"1 gallon container", 3},
                           {"3 gallon container", 5}, {"------V & P-------", 0}, {"Vermiculite", 4},
                           {"Perlite", 4}}},
        {ShopId::Lights, {{"------High Pressure Sodium (HPS)------", 0}, {"70w HPS", 30}, {"150w HPS", 50},
                          {"250w HPS", 55}, {"400w HPS", 60}, {"600w HPS", 70}, {"1000w HPS", 190},
                          {"------Metal Halide (MH)------", 0}, {"70w MH", 35}, {"150w MH", 55},
                          {"250w MH", 60}, {"400w MH", 65}, {"600w MH", 75}, {"1000w MH", 205}}},
        {ShopId::Equipment, {{"------Equipment Available------", 0}, {"Humidifier", 30}, {"Fan", 50},
                             {"Mini Heater", 55}, {"pH Tester", 6}}},
    };
    for (const auto& [shop, expected] : shops) {
        const auto& list = catalogue(shop);
        ASSERT_EQ(list.size(), expected.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].text, expected[i].first);
            EXPECT_EQ(list[i].price, expected[i].second) << list[i].text;
            // A row has no info text exactly when it is a header, so a header can be told apart by
            // its empty info.
            EXPECT_EQ(list[i].info.empty(), list[i].isHeader()) << list[i].text;
        }
    }
    // Index 4 of the compost list is "Potting Compost" (0 header, 1 Multipurpose, 2 Seed and
    // Potting, 3 Seed Compost). Index 6 of the lights list is "1000w HPS".
    EXPECT_EQ(catalogue(ShopId::Compost)[4].info, "Contains standard nutrients. pH range 5.6 - 5.8.");
    EXPECT_EQ(catalogue(ShopId::Lights)[6].info,
              "1000 watt High Power Sodium. Suitable for up to 5 feet of grow space.");
}

// What a purchase puts into the record is kept by its name, and the rules find the goods again
// by that name: a strain's traits, a compost's pH, a lamp's wattage and kind. Each entry bought
// in the first free place must be found again, as the game knew it before its goods were data.
TEST_F(Shops, EverythingSoldIsFoundAgainByTheNameItIsKeptUnder) {
    // Gives the wattage and kind the lamp rules must report for each lamp name the shop sells.
    struct LampSold { const char* name; int watts; bool metalHalide; };
    const LampSold lampsSold[] = {{"70w HPS", 70, false}, {"150w HPS", 150, false}, {"250w HPS", 250, false},
                              {"400w HPS", 400, false}, {"600w HPS", 600, false}, {"1000w HPS", 1000, false},
                              {"70w MH", 70, true}, {"150w MH", 150, true}, {"250w MH", 250, true},
                              {"400w MH", 400, true}, {"600w MH", 600, true}, {"1000w MH", 1000, true}};
    // The default 200 would not cover this test. The lamps alone cost 950, the six composts 60 and
    // the seeds 12×10 + 2×20 = 160, so 1170 in all.
    cash(10000);
    for (const LampSold& l : lampsSold) {
        // Freeing row 0 before each purchase makes every lamp land in that same first free row, so
        // the kept name can be read from one place.
        s.lighting.lamps[0].type.clear();
        buyEntry(ShopId::Lights, l.name);
        const std::string& kept = s.lighting.lamps[0].type;
        EXPECT_EQ(kept, l.name);
        EXPECT_EQ(lampWattage(kept), l.watts) << l.name;
        const Lamp* lamp = findLamp(kept);
        ASSERT_NE(lamp, nullptr) << l.name;
        EXPECT_EQ(lamp->kind == LampKind::MetalHalide, l.metalHalide) << l.name;
    }
    struct Soil { const char* entry; const char* bag; double ph; };
    // The list text and the kept bag name can differ: "Multipurpose compost" is stored as
    // "Multipurpose Compost". Container Compost is the one entry with pH 5.0.
    const Soil soils[] = {{"Multipurpose compost", "Multipurpose Compost", 5.6},
                          {"Seed and Potting Compost", "Seed and Potting Compost", 5.7},
                          {"Seed Compost", "Seed Compost", 5.7}, {"Potting Compost", "Potting Compost", 5.7},
                          {"Container Compost", "Container Compost", 5.0},
                          {"Propagation Compost", "Propagation Compost", 5.7}};
    for (const Soil& soil : soils) {
        s.pots.bags[0].type.clear();
        buyEntry(ShopId::Compost, soil.entry);
        EXPECT_EQ(s.pots.bags[0].type, soil.bag);
        const Compost* c = findCompost(s.pots.bags[0].type);
        ASSERT_NE(c, nullptr) << soil.entry;
        EXPECT_EQ(c->ph, soil.ph) << soil.entry;
    }
    // Only the female seeds are feminized; Big Bud and TOP 44 flower heavier, TOP 44 ripens faster.
    for (const auto& entry : catalogue(ShopId::Seeds)) {
        if (entry.isHeader()) continue;
        // The whole row is reset, not just its name, so each strain lands in row 0 and quantities
        // never add up across strains.
        s.seeds[0] = SeedRow{};
        buyEntry(ShopId::Seeds, entry.text);
        const std::string& kept = s.seeds[0].strain;
        const Strain* strain = findStrain(kept);
        ASSERT_NE(strain, nullptr) << entry.text;
        EXPECT_TRUE(strain->sold);
        // Traits are checked against the kept name, so a strain kept under a different name would
        // fail here rather than pass silently.
        EXPECT_EQ(strain->feminized, kept == "Kaya" || kept == "Northern Bright") << kept;
        EXPECT_EQ(strain->extraYield, kept == "Big Bud" || kept == "TOP 44") << kept;
        EXPECT_EQ(strain->fastRipening, kept == "TOP 44") << kept;
    }
}

TEST_F(Shops, OpeningShowsTheOpeningSelectionAndTheCash) {
    cash(123.5);
    // At first the seed shop has nothing selected, so it shows price 0 and an empty info text.
    openShop(g, ShopId::Seeds);
    EXPECT_TRUE(s.isOpen(win::SeedShop));
    EXPECT_EQ(shopPrompt(ShopId::Seeds), "Select a strain");
    EXPECT_EQ(shownPrice(s, ShopId::Seeds), 0);
    EXPECT_EQ(shownInfo(s, ShopId::Seeds), "");
    // The shops array is indexed by the ShopId value; index 0 is the seed shop and index 3 the
    // equipment shop.
    EXPECT_EQ(s.shops[0].budgetBox, "123.50");

    // The other shops open with their first real entry selected. For Lights that is index 2,
    // because 70w HPS sits between the header and 150w HPS.
    const std::tuple<ShopId, const char*, int> opening[] = {
        {ShopId::Lights, "150w HPS", 50}, {ShopId::Equipment, "Humidifier", 30},
        {ShopId::Compost, "Multipurpose compost", 10}};
    for (auto [shop, entry, price] : opening) {
        openShop(g, shop);
        int i = s.shops[static_cast<int>(shop)].selected;
        ASSERT_EQ(i, openingSelection(shop));
        ASSERT_GE(i, 0);
        // The entry the list shows is the one "Buy" buys.
        EXPECT_EQ(catalogue(shop)[static_cast<size_t>(i)].text, entry);
        // The shown price and info come from the selected catalogue row, so they must agree with
        // the entry checked above.
        EXPECT_EQ(shownPrice(s, shop), price);
        EXPECT_EQ(shownInfo(s, shop), catalogue(shop)[static_cast<size_t>(i)].info);
    }
}

TEST_F(Shops, OtherItemsOpensTheNamedShopAndClosesThisOne) {
    openShop(g, ShopId::Equipment);
    selectShopEntry(g, ShopId::Equipment, findShopEntry(ShopId::Equipment, "Fan"));
    cash(77);
    // Switching closes the source window and opens the target. The target's budget box is written
    // from the cash current at that moment, here 77.
    switchShop(g, ShopId::Equipment, ShopId::Seeds);
    EXPECT_TRUE(s.isOpen(win::SeedShop));
    EXPECT_FALSE(s.isOpen(win::EquipmentShop));
    EXPECT_EQ(s.shops[0].budgetBox, "77.00");
    // Opened again, the equipment shop has forgotten its selection.
    switchShop(g, ShopId::Seeds, ShopId::Equipment);
    // Reopening falls back to the opening selection. Fan, chosen before the switch, is not kept.
    EXPECT_EQ(catalogue(ShopId::Equipment)[static_cast<size_t>(s.shops[3].selected)].text, "Humidifier");
    EXPECT_FALSE(s.isOpen(win::SeedShop));
}

TEST_F(Shops, SelectingOutsideTheListIsRefused) {
    openShop(g, ShopId::Lights);
    EXPECT_FALSE(selectShopEntry(g, ShopId::Lights, -1));
    // The lights list has 14 rows, indices 0 to 13, so 14 is one past the end.
    EXPECT_FALSE(selectShopEntry(g, ShopId::Lights, 14));
    // A refused selection leaves the opening 150w HPS still selected, with its price of 50.
    EXPECT_EQ(shownPrice(s, ShopId::Lights), 50);
    EXPECT_EQ(findShopEntry(ShopId::Lights, "150W HPS"), -1);   // exact text only
}

TEST_F(Shops, PriceCheckAllowsPenceBelowZero) {
    // budget before, bought?, cash text after
    const std::tuple<double, bool, const char*> cases[] = {
        {10.00, true, "0.00"}, {9.00, false, "9.00"}, {9.50, true, "-0.50"}, {9.01, true, "-0.99"}};
    for (auto [before, bought, after] : cases) {
        SCOPED_TRACE(before);
        // Each case restarts the game so the seed rows and feed begin empty. Cash is then set
        // again, because restarting resets it.
        startGame();
        cash(before);
        buyEntry(ShopId::Seeds, "Afghan");
        EXPECT_EQ(s.main.budgetText, after);
        EXPECT_EQ(s.shops[0].budgetBox, after);
        // One purchase of a strain adds 10 seeds.
        EXPECT_EQ(s.seeds[0].quantity, bought ? 10 : 0);
        EXPECT_EQ(ui.boxes(), bought ? std::vector<std::string>{}
                                     : std::vector<std::string>{"You can't afford this item."});
        // The boxes are cleared so the next case sees only its own messages.
        ui.clear();
    }
}

TEST_F(Shops, EveryPressEndsByRecordingTheCurrentMessage) {
    feed::showOnly(s.feed, "before");
    size_t history = s.feed.history.size();
    openShop(g, ShopId::Seeds);
    // Both refused presses still add a history entry. The message is unchanged, so the two entries
    // repeat "before".
    buy(g, ShopId::Seeds);   // nothing selected
    selectShopEntry(g, ShopId::Seeds, 0);
    buy(g, ShopId::Seeds);   // a header
    EXPECT_EQ(ui.boxes(), (std::vector<std::string>{"You haven't selected anything to buy!",
                                                    "You haven't selected anything to buy!"}));
    EXPECT_EQ(s.feed.history.size(), history + 2);
    EXPECT_EQ(s.feed.history.back(), "before");
    // Refused presses charge nothing, so the starting 200.00 is untouched.
    EXPECT_EQ(s.main.budgetText, "200.00");

    // The Fan costs 50 and sets no confirmation, yet the press still adds one history entry
    // holding the unchanged message.
    buyEntry(ShopId::Equipment, "Fan");   // equipment confirms nothing
    EXPECT_EQ(s.feed.feedback, "before");
    EXPECT_EQ(s.feed.history.size(), history + 3);

    // Clearing the flag lets the test see that the light purchase sets it again.
    s.feed.isnew = false;
    buyEntry(ShopId::Lights, "70w MH");
    EXPECT_TRUE(s.feed.isnew);
    EXPECT_EQ(s.feed.history.back(), "You have bought a new light, to view your current stock click on 'lights'.");
    // 200 - 50 for the Fan - 35 for the 70w MH leaves 115.00.
    EXPECT_EQ(s.main.budgetText, "115.00");
}

TEST_F(Shops, ConfirmationsDependOnTheLevel) {
    // At levels 1 and 2 the message tells the player where to click, and at level 3 it only states
    // the purchase. The Lights text differs between levels 1 and 2, while Seeds and Compost share
    // one text. Pots and Perlite report as "some compost".
    const std::tuple<ShopId, const char*, int, const char*> cases[] = {
        {ShopId::Seeds, "Kaya", 1, "You have bought 10 new seeds, to germinate them or view your current stock click on 'seeds'."},
        {ShopId::Seeds, "Kaya", 2, "You have bought 10 new seeds, to germinate them or view your current stock click on 'seeds'."},
        {ShopId::Seeds, "Kaya", 3, "You have bought 10 new seeds."},
        {ShopId::Compost, "Perlite", 1, "You have bought some compost, to use it or view your current stock click on 'pot size'."},
        {ShopId::Compost, "3 gallon container", 2, "You have bought some compost, to use it or view your current stock click on 'pot size'."},
        {ShopId::Compost, "Seed Compost", 3, "You have bought some compost."},
        {ShopId::Lights, "70w HPS", 1, "You have bought a new light, to use it select a plant from one of the tabs and then click on 'lights'."},
        {ShopId::Lights, "70w HPS", 2, "You have bought a new light, to view your current stock click on 'lights'."},
        {ShopId::Lights, "70w HPS", 3, "You have bought a new light."},
    };
    for (auto [shop, entry, level, text] : cases) {
        SCOPED_TRACE(entry + std::string(" ") + std::to_string(level));
        // Each case starts a new game at its own level, so feedback from the previous case cannot
        // remain.
        startGame("200", "2", level);
        buyEntry(shop, entry);
        EXPECT_EQ(s.feed.feedback, text);
        EXPECT_EQ(s.feed.history.back(), text);
    }
}

TEST_F(Shops, PurchasesEnableTheirMainWindowButtons) {
    // Seeds enable the Seeds button, while lights and equipment, the pH Tester included, enable
    // Lights. Compost enables neither, and no purchase here enables Pots.
    const std::tuple<ShopId, const char*, bool, bool> cases[] = {
        {ShopId::Seeds, "Haze", true, false},
        {ShopId::Compost, "Seed Compost", false, false},
        {ShopId::Lights, "400w MH", false, true},
        {ShopId::Equipment, "pH Tester", false, true},
    };
    for (auto [shop, entry, seeds, lights] : cases) {
        SCOPED_TRACE(entry);
        // The buttons are reset so each case sees only what its own purchase enabled.
        s.main.buttons = Buttons{};
        buyEntry(shop, entry);
        EXPECT_EQ(s.main.buttons.Seeds, seeds);
        EXPECT_EQ(s.main.buttons.Lights, lights);
        EXPECT_FALSE(s.main.buttons.Pots);
    }
}

TEST_F(Shops, SeedsTakeTheFirstRowThatIsFreeOrHoldsTheStrain) {
    // Row 1 is left free between Afghan in row 0 and Master Kush in row 2.
    s.seeds[0] = {"Afghan", 4, false};
    s.seeds[2] = {"Master Kush", 3, false};
    // Row 1 is free and comes before row 2, so the new Master Kush goes there rather than joining
    // row 2.
    buyEntry(ShopId::Seeds, "Master Kush");
    EXPECT_EQ(s.seeds[1].strain, "Master Kush");
    EXPECT_EQ(s.seeds[1].quantity, 10);
    EXPECT_TRUE(s.seeds[1].available());
    EXPECT_EQ(s.seeds[2].quantity, 3);
    buyEntry(ShopId::Seeds, "Afghan");
    // Afghan already holds row 0, so 4 + 10 = 14 there instead of a new row.
    EXPECT_EQ(s.seeds[0].quantity, 14);
}

TEST_F(Shops, ElevenStrainsDoNotFit) {
    const char* strains[] = {"Master Kush", "Afghan", "Northern Lights", "White Widow", "Citral",
                             "Big Bud", "Haze", "PPP", "Aurora Indica", "Crystal"};
    // Ten strains at 10 each fill the ten rows and spend 100 of the 200.
    for (const char* st : strains) buyEntry(ShopId::Seeds, st);
    EXPECT_EQ(s.main.budgetText, "100.00");
    ui.clear();
    // A new strain with no free row is refused and not charged.
    buyEntry(ShopId::Seeds, "Shiva");
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You already have enough seeds."});
    EXPECT_EQ(s.main.budgetText, "100.00");
    // A strain already held still merges when every row is full: Crystal in row 9 goes from 10 to
    // 20, and 10 more is charged.
    buyEntry(ShopId::Seeds, "Crystal");
    EXPECT_EQ(s.seeds[9].quantity, 20);
    EXPECT_EQ(s.main.budgetText, "90.00");
}

TEST_F(Shops, CompostBagsAreNeverMergedAndFiveIsTheLimit) {
    cash(300);
    // Five bags at 10 each leave 250 of the 300. The same compost fills a new bag each time
    // instead of merging.
    for (int i = 0; i < 5; ++i) buyEntry(ShopId::Compost, "Multipurpose compost");
    for (const auto& bag : s.pots.bags) {
        EXPECT_EQ(bag.type, "Multipurpose Compost");
        EXPECT_EQ(bag.litres, 50);
        EXPECT_TRUE(bag.available());
        EXPECT_TRUE(bag.discardEnabled());
        EXPECT_EQ(bag.contents(), BagContents::Full);
    }
    ui.clear();
    buyEntry(ShopId::Compost, "Seed Compost");
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You have run out of storage space."});
    // The refused sixth bag is not charged, so 250.00 stays.
    EXPECT_EQ(s.main.budgetText, "250.00");
}

TEST_F(Shops, LampsFillFiveRows) {
    cash(300);
    // 30 + 30 + 35 + 30 + 35 = 160, so 300 - 160 leaves 140. Each lamp takes its own row even when
    // the name repeats.
    const char* lamps[] = {"70w HPS", "70w HPS", "70w MH", "70w HPS", "70w MH"};
    for (const char* l : lamps) buyEntry(ShopId::Lights, l);
    for (int k = 0; k < kLampRows; ++k) {
        EXPECT_EQ(s.lighting.lamps[static_cast<size_t>(k)].type, lamps[k]);
        EXPECT_TRUE(s.lighting.lamps[static_cast<size_t>(k)].available());
    }
    ui.clear();
    buyEntry(ShopId::Lights, "70w HPS");
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You have run out of storage space."});
    EXPECT_EQ(s.main.budgetText, "140.00");
}

TEST_F(Shops, PotsAndAdditivesHaveNoLimit) {
    const char* packs[] = {"3.5 inch pots (Ten pack)", "5.0 inch pots (Ten pack)", "1 gallon container",
                           "3 gallon container"};
    for (int round = 0; round < 2; ++round)
        for (const char* p : packs) buyEntry(ShopId::Compost, p);
    // Each pack of small pots adds 10, each container adds 1, so two rounds give 20, 20, 2, 2.
    const int counts[] = {20, 20, 2, 2};
    for (int i = 0; i < kPotSizes; ++i) {
        EXPECT_EQ(s.pots.sizes[static_cast<size_t>(i)].count, counts[i]);
        EXPECT_TRUE(s.pots.sizes[static_cast<size_t>(i)].available());
    }
    buyEntry(ShopId::Compost, "Vermiculite");
    // A second Vermiculite is charged again but changes nothing else, since ownership is only a
    // flag.
    buyEntry(ShopId::Compost, "Vermiculite");   // charged again, nothing else
    buyEntry(ShopId::Compost, "Perlite");
    EXPECT_TRUE(s.pots.vermiculiteOwned);
    EXPECT_TRUE(s.pots.perliteOwned);
    // 200 - 2×(1+3+3+5) - 3×4 = 164.
    EXPECT_EQ(s.main.budgetText, formatCash(200 - 2 * (1 + 3 + 3 + 5) - 12));
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(Shops, EquipmentArrivesWithItsFirstSetting) {
    buyEntry(ShopId::Equipment, "Humidifier");
    buyEntry(ShopId::Equipment, "Fan");
    buyEntry(ShopId::Equipment, "Mini Heater");
    // The menu items enabled below are those of the settings each device is not in: On leaves Off,
    // Normal leaves Fast, Slow and Off, and Low leaves High and Off.
    EXPECT_EQ(humidifierSetting(s), HumidifierSetting::On);
    EXPECT_TRUE(s.main.humidityUsable);
    EXPECT_TRUE(s.main.menus.humidOff);
    EXPECT_EQ(fanSetting(s), FanSetting::Normal);
    EXPECT_TRUE(s.main.menus.fanFast && s.main.menus.fanSlow && s.main.menus.fanOff);
    EXPECT_EQ(heaterSetting(s), HeaterSetting::Low);
    EXPECT_TRUE(s.main.menus.heaterHigh && s.main.menus.heaterOff);
    // 30 + 50 + 55 = 135 spent, so 200 - 135 = 65.
    EXPECT_EQ(s.main.budgetText, "65.00");
}

TEST_F(Shops, OwnedEquipmentIsRefusedInEverySetting) {
    cash(300);
    buyEntry(ShopId::Equipment, "Humidifier");
    buyEntry(ShopId::Equipment, "Fan");
    buyEntry(ShopId::Equipment, "Mini Heater");
    auto& mn = s.main.menus;
    // Switch each device to every setting by hand, as the Options menu would.
    const std::pair<const char*, std::function<void()>> settings[] = {
        {"Humidifier", [&] { mn.humidOn = true; mn.humidOff = false; }},
        {"Fan", [&] { mn.fanFast = false; mn.fanNormal = mn.fanSlow = mn.fanOff = true; }},
        {"Fan", [&] { mn.fanOff = false; mn.fanNormal = mn.fanSlow = mn.fanFast = true; }},
        {"Fan", [&] { mn.fanSlow = false; mn.fanNormal = mn.fanOff = mn.fanFast = true; }},
        {"Mini Heater", [&] { mn.heaterOff = false; mn.heaterHigh = mn.heaterLow = true; }},
        {"Mini Heater", [&] { mn.heaterHigh = false; mn.heaterOff = mn.heaterLow = true; }},
    };
    for (const auto& [entry, set] : settings) {
        SCOPED_TRACE(entry);
        set();
        // The three setting words are joined so one comparison shows whether a refused purchase
        // changed any device.
        const std::string before = std::string(wordOf(humidifierSetting(s))) + std::string(wordOf(fanSetting(s))) + std::string(wordOf(heaterSetting(s)));
        ui.clear();
        buyEntry(ShopId::Equipment, entry);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You already have this item."});
        // 300 - 135 = 165, and each refusal charges nothing.
        EXPECT_EQ(s.main.budgetText, "165.00");
        EXPECT_EQ(std::string(wordOf(humidifierSetting(s))) + std::string(wordOf(fanSetting(s))) + std::string(wordOf(heaterSetting(s))), before);
    }
}

TEST_F(Shops, PhTesterShowsThePhOfPottedPlantsAndIsRefusedBeforeTheCash) {
    const PlantStatus statuses[] = {PlantStatus::Germinating, PlantStatus::Planted, PlantStatus::Vegetating, PlantStatus::Flowering, PlantStatus::Germinated};
    for (int n = 1; n <= 5; ++n) {
        s.slot(n).strain = "Haze";
        s.slot(n).status = statuses[n - 1];
        // This gives pH 5.6, 5.7, 5.8, 5.9 and 6.0 to slots 1 to 5.
        s.slot(n).ph = 5.5 + 0.1 * n;
    }
    buyEntry(ShopId::Equipment, "pH Tester");
    EXPECT_EQ(s.hidden.phtester, YesNo::Yes);
    // Only the Planted, Vegetating and Flowering slots show a reading, with one decimal.
    // Germinating and Germinated slots stay blank.
    const char* readings[] = {"", "5.7", "5.8", "5.9", ""};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(s.slot(n).phReading, readings[n - 1]) << n;

    // With no cash left, the ownership refusal below proves it is checked before the price, since
    // "can't afford" would appear otherwise.
    cash(0);
    ui.clear();
    buyEntry(ShopId::Equipment, "pH Tester");
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You already have a pH tester."});
    EXPECT_EQ(s.main.budgetText, "0.00");
}

} // namespace
} // namespace canopia::test
