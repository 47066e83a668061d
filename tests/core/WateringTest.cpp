// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "engine/Windows.h"
#include "health/Watering.h"
#include "lifecycle/Death.h"

namespace canopia::test {
namespace {

// Clearing the history after startGame leaves each test with only the messages it causes.
class Watering : public GameTest {
protected:
    void SetUp() override {
        startGame();
        s.feed.history.clear();
    }

    // Fills slot n as a never-watered, never-fed, selectable plant named "Haze<n>", so messages
    // name their slot. It does not change the slot's selected flag.
    PlantSlot& plant(int n, PlantStatus status = PlantStatus::Vegetating, double days = 10) {
        PlantSlot& p = s.slot(n);
        p.strain = "Haze" + std::to_string(n);
        p.status = status;
        p.days = days;
        p.watered = Hours::never();
        p.nutrients = Hours::never();
        p.selectable = true;
        return p;
    }
    // A dry pot, `hours` since watering.
    PlantSlot& dry(int n, double hours, bool sprayed) {
        PlantSlot& p = plant(n);
        p.watered = Hours::of(hours);
        p.moisture = 0;
        // Table A rows use W 1 and table B rows use W 3.
        if (sprayed) p.W = 1;
        else p.W = 3;
        return p;
    }
    // Drives the window in the user's order: open it, choose a method, set all four sliders, then
    // press OK. Sliders left at their default are set to 0.
    void ok(WateringMethod m, int A = 0, int B = 0, int C = 0, int D = 0) {
        openWateringWindow(g);
        wateringChooseMethod(g, m);
        wateringSetSlider(g, 1, A);
        wateringSetSlider(g, 2, B);
        wateringSetSlider(g, 3, C);
        wateringSetSlider(g, 4, D);
        wateringOk(g);
    }
};

// ---- the window ---------------------------------------------------------------------------

TEST_F(Watering, NothingSelectedRefusesBeforeAnythingElse) {
    // The plant is not selected, so OK must refuse before any nutrient burn or watering happens.
    PlantSlot& p = plant(1);
    p.nutrients = Hours::of(12);         // would be burnt by an OK that gets that far
    ok(WateringMethod::Soak, 0, 5);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You haven't selected any plants to water or add nutrients to."});
    EXPECT_EQ(p.health, 100);
    EXPECT_EQ(p.nitrogen, 0);
    EXPECT_EQ(p.moisture, 0);
    EXPECT_EQ(s.watering.B, 0);          // the sliders go back to 0
    EXPECT_EQ(wateringMethod(s), WateringMethod::Soak);
    EXPECT_TRUE(s.isOpen(win::Watering));

    // Clearing the front end lets the next check count only the boxes from the second OK.
    ui.clear();
    // Still nothing is selected, so the same single box appears, but choosing None also hides the
    // window.
    ok(WateringMethod::None, 3);
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_FALSE(s.isOpen(win::Watering));   // "None" chosen: the window hides
}

// Slider values add a tenth each to their nutrient, so slider B at 5 gives nitrogen 0.5. Without a
// method, the plant is still fed and burnt, and only the watering is refused.
TEST_F(Watering, NoMethodStillBurnsAndFeedsThenRefuses) {
    PlantSlot& p = plant(2);
    p.selected = true;
    p.nutrients = Hours::of(12);
    p.Phosphours = 1;
    ok(WateringMethod::Unchosen, 0, 5);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You haven't selected a watering method to water the plants with."});
    EXPECT_DOUBLE_EQ(p.health, 100 - 2 - 10 - 0.5);
    EXPECT_EQ(p.nitrogen, 0.5);
    // Feeding resets the hours since nutrients to 0. The watering time stays never, because no
    // water was given.
    EXPECT_EQ(p.nutrients, Hours::of(0));
    EXPECT_EQ(p.moisture, 0);
    EXPECT_EQ(p.watered, Hours::never());
    EXPECT_EQ(s.watering.B, 0);
    EXPECT_TRUE(s.isOpen(win::Watering));
    // The burn message is posted before the feeding message.
    ASSERT_GE(s.feed.history.size(), 2u);
    EXPECT_EQ(s.feed.history[s.feed.history.size() - 2],
              "Your Haze2 has been given too much nutrients. If this is repeated too often the plant will die. Prevent nutrient burn by flushing out your plant with water.");
    EXPECT_EQ(s.feed.history.back(), "Nutrients have been added to your Haze2.");
}

// Every selected plant is fed, and only potted ones are watered. All feeding messages come before
// any watering message. Slider D at 2 gives potassium 0.2.
TEST_F(Watering, OkFeedsThenWatersThePottedSelectedPlants) {
    plant(1, PlantStatus::Germinated).selected = true;   // not potted: neither watered nor mentioned
    plant(2, PlantStatus::Planted).selected = true;
    plant(3).selected = false;
    plant(4, PlantStatus::Flowering).selected = true;
    s.feed.history.clear();
    ok(WateringMethod::Watering, 0, 0, 0, 2);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(s.feed.history, (std::vector<std::string>{
        "Nutrients have been added to your Haze1.", "Nutrients have been added to your Haze2.",
        "Nutrients have been added to your Haze4.", "Your Haze2 has been watered.", "Your Haze4 has been watered."}));
    for (int n : {2, 4}) {
        EXPECT_EQ(s.slot(n).moisture, 200);
        EXPECT_EQ(s.slot(n).watered, Hours::of(0));
        EXPECT_TRUE(s.slot(n).W.equals(2));
    }
    EXPECT_EQ(s.slot(1).moisture, 0);
    EXPECT_EQ(s.slot(1).Potassium, 0.2);   // fed whatever its status
    EXPECT_EQ(s.slot(3).moisture, 0);
    // A successful OK resets the method to None and the sliders to 0, then hides the window.
    EXPECT_EQ(wateringMethod(s), WateringMethod::None);
    EXPECT_EQ(s.watering.D, 0);
    EXPECT_FALSE(s.isOpen(win::Watering));
}

TEST_F(Watering, MethodsAddTheirWater) {
    // Spray adds 50 ml and sets W 1, Watering adds 200 ml and W 2, and Soak adds 300 ml and W 3.
    // None adds no water and leaves W unset. Moisture starts at 10, so the expected value is 10
    // plus the added millilitres.
    struct Case { WateringMethod m; double ml; std::optional<int> W; };
    const Case cases[] = {{WateringMethod::Spray, 50, 1}, {WateringMethod::Watering, 200, 2},
                          {WateringMethod::Soak, 300, 3}, {WateringMethod::None, 0, std::nullopt}};
    for (const Case& c : cases) {
        // Each case refills slot 1 through plant(), so one case does not carry over into the next.
        PlantSlot& p = plant(1);
        p.selected = true;
        p.moisture = 10;
        p.W.unset();
        ok(c.m);
        EXPECT_EQ(p.moisture, 10 + c.ml);
        EXPECT_EQ(p.W.isSet(), c.W.has_value());
        if (c.W) { EXPECT_TRUE(p.W.equals(*c.W)); }
    }
}

// Slider numbers run from 1 to 4 and values from 0 to 10. An out-of-range call returns false and
// changes nothing. Cancel hides the window but keeps the sliders and the chosen method.
TEST_F(Watering, CancelAndSlidersKeepTheirRanges) {
    openWateringWindow(g);
    wateringChooseMethod(g, WateringMethod::Spray);
    EXPECT_TRUE(wateringSetSlider(g, 1, 10));
    EXPECT_TRUE(wateringSetSlider(g, 4, 0));
    EXPECT_FALSE(wateringSetSlider(g, 2, 11));
    EXPECT_FALSE(wateringSetSlider(g, 2, -1));
    EXPECT_FALSE(wateringSetSlider(g, 5, 1));
    EXPECT_FALSE(wateringSetSlider(g, 0, 1));
    EXPECT_EQ(s.watering.B, 0);
    wateringCancel(g);
    EXPECT_FALSE(s.isOpen(win::Watering));
    EXPECT_EQ(s.watering.A, 10);
    EXPECT_EQ(wateringMethod(s), WateringMethod::Spray);
}

// ---- watering one plant -------------------------------------------------------------------

TEST_F(Watering, OverwateringTable) {
    struct Case { WateringMethod m; std::optional<double> hours; double wd; bool message; };
    // Each case gives a method, hours since watering and the overwatering amount added. For
    // example, a Soak at 6 hours adds 5, so wd goes from 2 to 7 and health drops by 7/10 = 0.7. A
    // plant that was never watered adds 0.
    const Case cases[] = {
        {WateringMethod::Soak, 6, 5, true},      {WateringMethod::Soak, 0, 5, true},
        {WateringMethod::Watering, 6, 4, true},  {WateringMethod::Watering, 0, 4, true},
        {WateringMethod::Spray, 6, 1, false},    {WateringMethod::Spray, 0, 1, false},
        {WateringMethod::Soak, 12, 4, true},     {WateringMethod::Soak, 18, 4, true},
        {WateringMethod::Watering, 12, 3, false}, {WateringMethod::Watering, 18, 3, false},
        {WateringMethod::Spray, 12, 1, false},   {WateringMethod::Spray, 18, 1, false},
        {WateringMethod::Soak, 24, 1, false},    {WateringMethod::Soak, 30, 1, false},
        {WateringMethod::Watering, 24, 0, false}, {WateringMethod::Spray, 30, 0, false},
        {WateringMethod::Soak, 36, 0, false},    {WateringMethod::Soak, std::nullopt, 0, false},   // never
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(3);
        p.wd = 2;
        p.health = 100;
        p.watered = c.hours ? Hours::of(*c.hours) : Hours::never();
        s.feed.history.clear();
        waterPlant(g, 3, c.m);
        const std::string what = std::to_string(static_cast<int>(c.m)) + " at " + p.watered.text();
        EXPECT_EQ(p.wd, 2 + c.wd) << what;
        // Health drops by the whole new wd over ten, so overwatering from earlier waterings is
        // charged again.
        EXPECT_DOUBLE_EQ(p.health, 100 - (2 + c.wd) / 10) << what;
        EXPECT_EQ(s.feed.history, c.message ? std::vector<std::string>{" Haze3 (Plant3) has been overwatered."}
                                            : std::vector<std::string>{}) << what;
        EXPECT_EQ(p.watered, Hours::of(0));
    }
}

// Each soak comes 6 hours after the last and adds 5, giving wd 5, 10 and 15. The fourth soak
// removes the plant and frees the slot, with wd and moisture back to 0.
TEST_F(Watering, FourSoakingsInARowRemoveThePlant) {
    PlantSlot& p = plant(2);
    p.selected = true;
    for (int i = 1; i <= 4; ++i) {
        p.watered = Hours::of(6);
        // Clearing the mark before each soak shows that the fourth soak sets it again.
        s.feed.isnew = false;
        ok(WateringMethod::Soak);
        if (i < 4) { EXPECT_EQ(p.wd, 5 * i); }
    }
    EXPECT_TRUE(p.isFree());
    EXPECT_EQ(p.wd, 0);
    EXPECT_EQ(p.moisture, 0);
    EXPECT_TRUE(s.feed.isnew);
    // The last words are the overwatering of the fourth soaking; nothing says the plant is gone.
    EXPECT_EQ(s.feed.history.back(), " Haze2 (Plant2) has been overwatered.");
}

// A spray at 12 hours adds 1 to wd and costs 0.1. A later soak at 72 hours adds nothing to wd, yet
// costs wd/10 = 0.1 again, leaving 99.8.
TEST_F(Watering, ASpray12HoursLaterCostsForGood) {
    PlantSlot& p = plant(1);
    p.watered = Hours::of(12);
    waterPlant(g, 1, WateringMethod::Spray);
    EXPECT_EQ(p.wd, 1);
    EXPECT_DOUBLE_EQ(p.health, 99.9);
    p.watered = Hours::of(72);
    waterPlant(g, 1, WateringMethod::Soak);
    EXPECT_DOUBLE_EQ(p.health, 99.8);
}

// ---- hours since watering -----------------------------------------------------------------

TEST_F(Watering, From78HoursAPlantLoses5EveryTurn) {
    // Each call adds 6 hours: 66 to 72, 78, then 84. The 5-point loss starts at 78 hours. A
    // never-watered plant stays never and unharmed, and an empty slot keeps its default Hours.
    PlantSlot& p = plant(1);
    p.watered = Hours::of(66);
    PlantSlot& never = plant(2);
    hoursSinceWatering(g);   // 72
    EXPECT_EQ(p.health, 100);
    hoursSinceWatering(g);   // 78
    EXPECT_EQ(p.health, 95);
    hoursSinceWatering(g);   // 84
    EXPECT_EQ(p.health, 90);
    EXPECT_EQ(p.watered, Hours::of(84));
    EXPECT_EQ(never.watered, Hours::never());
    EXPECT_EQ(never.health, 100);
    EXPECT_TRUE(s.slot(3).watered == Hours{});
}

TEST_F(Watering, HeatOffset) {
    // At 8 and 9 degrees there is no offset. Each degree above 9 adds 6 hours, up to 36 at 15
    // degrees.
    const int expected[] = {0, 0, 6, 12, 18, 24, 30, 36};   // temperature 8 to 15
    for (int t = 8; t <= 15; ++t) {
        s.main.temperature = t;
        EXPECT_EQ(heatOffset(s), expected[t - 8]) << t;
    }
    // Temperature is still 15 here. Slot 1 watered exactly 48, 72, 96 or 150 hours ago sets the
    // offset to 0, while 54 hours keeps it at 36.
    for (double h : {48, 72, 96, 150}) {
        s.slot(1).watered = Hours::of(h);
        EXPECT_EQ(heatOffset(s), 0) << h;
    }
    s.slot(1).watered = Hours::of(54);
    EXPECT_EQ(heatOffset(s), 36);
}

// ---- dryness ------------------------------------------------------------------------------

const char* const Ma = " plant has not been given enough water and the soil is looking dry. All plants should be properly watered at least once every three days.";
// Each tail follows "Your Haze<n>". Mc and Md begin with "s", which makes the name possessive.
const char* const Mb = " plant has not been given enough water and the soil is looking dry.";
const char* const Mc = "s soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered.";
const char* const Md = "s soil is looking dry and the leaves are curling up.";
const char* const Me = " plant is starting to shrivel up, the soil is dry and the leaves are also curling downward.";
const char* const Mf = " plant has not been given enough water and the soil is looking dry. To water select the appropriate plant from one of the tabs, click on 'Water', choose a watering method and click ok. All plants should be watered at least once every three days.";
const char* const Mg = " plant has not been given enough water and the soil is looking dry. All plants should be watered at least once every three days.";
const char* const Mh = " plant has not been given enough water, the soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered.";
const char* const Mi = " plant has not been given enough water, the soil is looking dry and the leaves are curling up.";

// Feed means the text is posted as feedback, added to the history and marked as new. Box and
// BareBox show a message box and leave the mark unset. After Box the history holds the earlier
// feedback "earlier", and after BareBox it stays empty.
enum class Post { Feed, Box, BareBox };

// health is the loss expected from 100, not the remaining health.
struct DryCase { int slot; double hours; int level; const char* msg; Post post; double health; };

void checkWarning(GameState& s, RecordingFrontend& ui, const DryCase& c) {
    const std::string text = "Your Haze" + std::to_string(c.slot) + c.msg;
    const std::string what = "slot " + std::to_string(c.slot) + " at " + std::to_string(c.hours) + " h, level " + std::to_string(c.level);
    if (c.post == Post::Feed) {
        EXPECT_TRUE(ui.boxes().empty()) << what;
        EXPECT_EQ(s.feed.history, std::vector<std::string>{text}) << what;
        EXPECT_TRUE(s.feed.isnew) << what;
    } else {
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{text}) << what;
        EXPECT_EQ(s.feed.history, c.post == Post::Box ? std::vector<std::string>{"earlier"} : std::vector<std::string>{})
            << what;
        EXPECT_FALSE(s.feed.isnew) << what;
    }
    EXPECT_DOUBLE_EQ(s.slot(c.slot).health, 100 - c.health) << what;
}

// Sprayed pots, with W 1. The warning depends on slot, hours and level, and the health loss
// differs by slot. Slot 3 at 150 hours costs 0.5 at level 1 but 0.4 at levels 2 and 3.
TEST_F(Watering, DrynessTableA) {
    const DryCase rows[] = {
        {1, 48, 2, Ma, Post::Feed, 0.1}, {1, 48, 3, Mb, Post::Feed, 0.1}, {1, 96, 1, Mc, Post::Box, 0.1},
        {1, 96, 2, Md, Post::Feed, 0.1}, {1, 96, 3, Me, Post::Feed, 0.2},
        {2, 48, 2, Ma, Post::Feed, 0.1}, {2, 48, 3, Mb, Post::Feed, 0.1}, {2, 96, 1, Mc, Post::Box, 0.2},
        {2, 96, 2, Md, Post::Feed, 0.2}, {2, 96, 3, Me, Post::Feed, 0.2},
        {3, 72, 2, Ma, Post::Feed, 0.2}, {3, 72, 3, Mb, Post::Feed, 0.2}, {3, 150, 1, Mc, Post::Box, 0.5},
        {3, 150, 2, Md, Post::Feed, 0.4}, {3, 150, 3, Me, Post::Feed, 0.4},
        {4, 72, 1, Mf, Post::Box, 0.4}, {4, 72, 2, Ma, Post::Feed, 0.2}, {4, 72, 3, Mb, Post::Feed, 0.2},
        {4, 150, 1, Mc, Post::Box, 0.4}, {4, 150, 2, Md, Post::Feed, 0.4}, {4, 150, 3, Me, Post::Feed, 0.4},
        {5, 72, 1, Mf, Post::Box, 0.2}, {5, 72, 2, Ma, Post::Feed, 0.2}, {5, 72, 3, Mb, Post::Feed, 0.2},
        {5, 150, 1, Mc, Post::Box, 0.4}, {5, 150, 2, Md, Post::Feed, 0.4}, {5, 150, 3, Me, Post::Feed, 0.4},
    };
    for (const DryCase& c : rows) {
        // Empty every slot so the row's plant is the only dry one.
        for (int n = 1; n <= kSlots; ++n) clearSlot(g, n);
        dry(c.slot, c.hours, true);
        s.main.level = c.level;
        s.feed.history.clear();
        // An earlier feedback text and a cleared mark let checkWarning tell a feed post from a
        // box.
        s.feed.feedback = "earlier";
        s.feed.isnew = false;
        ui.clear();
        wateringAndDryness(g);
        checkWarning(s, ui, c);
    }
}

// Unsprayed pots, with W 3. The same six rows are run for every slot, and none of them costs
// health.
TEST_F(Watering, DrynessTableB) {
    struct Row { double hours; int level; const char* msg; Post post; };
    const Row rows[] = {{72, 1, Mf, Post::Box}, {72, 2, Mg, Post::Feed}, {72, 3, Mb, Post::Feed},
                        {150, 1, Mh, Post::Box}, {150, 2, Mi, Post::Feed}, {150, 3, Me, Post::Feed}};
    for (int n = 1; n <= kSlots; ++n)
        for (const Row& r : rows) {
            for (int m = 1; m <= kSlots; ++m) clearSlot(g, m);
            dry(n, r.hours, false);
            s.main.level = r.level;
            s.feed.history.clear();
            s.feed.feedback = "earlier";
            s.feed.isnew = false;
            ui.clear();
            wateringAndDryness(g);
            // Slot 1 at 72 hours on level 1 differs from the other slots: its box leaves the
            // history empty.
            Post post = n == 1 && r.msg == Mf ? Post::BareBox : r.post;
            checkWarning(s, ui, {n, r.hours, r.level, r.msg, post, 0});
        }
}

// With two equally dry pots, only slot 1 is warned and harmed, and slot 2 keeps full health.
TEST_F(Watering, OneDrynessWarningATurn) {
    s.main.level = 2;
    dry(1, 48, true);
    dry(2, 48, true);
    wateringAndDryness(g);
    EXPECT_EQ(s.feed.history, std::vector<std::string>{std::string("Your Haze1") + Ma});
    EXPECT_EQ(s.slot(2).health, 100);

    // Table A comes first, whatever the slot.
    for (int n = 1; n <= kSlots; ++n) clearSlot(g, n);
    s.feed.history.clear();
    dry(1, 72, false);
    dry(3, 72, true);
    wateringAndDryness(g);
    EXPECT_EQ(s.feed.history, std::vector<std::string>{std::string("Your Haze3") + Ma});
}

// No warning in any of these cases: moisture 1 is not empty, 42 hours is not a warning hour, W is
// unset, and plant 4 was never watered.
TEST_F(Watering, DrynessNeedsAnEmptyPotAtTheExactHour) {
    s.main.level = 2;
    dry(1, 48, true).moisture = 1;
    dry(2, 42, true);
    dry(3, 48, true).W.unset();
    PlantSlot& never = plant(4);
    never.moisture = 0;
    wateringAndDryness(g);
    EXPECT_TRUE(s.feed.history.empty());
    EXPECT_TRUE(ui.boxes().empty());
}

// At 11 degrees the offset is 12 hours, so a pot at 36 hours warns as if at 48.
TEST_F(Watering, HeatBringsTheWarningsForward) {
    s.main.level = 2;
    s.main.temperature = 11;   // 12 hours
    dry(2, 36, true);
    wateringAndDryness(g);
    EXPECT_EQ(s.feed.history, std::vector<std::string>{std::string("Your Haze2") + Ma});

    s.feed.history.clear();
    dry(2, 36, true);
    // Slot 1 at exactly 48 hours zeroes the offset, so slot 2 at 36 no longer warns. Moisture 5
    // keeps slot 1 from warning itself.
    dry(1, 48, false).moisture = 5;   // plant 1 at 48 hours: no offset this turn
    wateringAndDryness(g);
    EXPECT_TRUE(s.feed.history.empty());
}

TEST_F(Watering, DeathByDrought) {
    // At 300 hours the plant dies even with moisture 100. A never-watered plant dies at day 12 but
    // not at day 11, and deaths are reported in slot order.
    dry(1, 300, false).moisture = 100;
    plant(2).days = 12;              // never watered
    plant(3).days = 11;
    wateringAndDryness(g);
    EXPECT_TRUE(s.slot(1).isFree());
    EXPECT_TRUE(s.slot(2).isFree());
    EXPECT_FALSE(s.slot(3).isFree());
    EXPECT_EQ(s.feed.history, (std::vector<std::string>{"Your Haze1 has gone too long without water and is now dead.",
                                                        "Your Haze2 has gone too long without water and is now dead."}));
}

TEST_F(Watering, NeverWateredWarningForTheFirstPlantOnly) {
    plant(2).days = 3;
    s.feed.isnew = false;
    // Only slot 1 can raise this warning, so a never-watered plant in slot 2 alone posts nothing.
    neverWateredWarning(g);
    EXPECT_FALSE(s.feed.isnew);
    plant(1).days = 3;
    // The warning replaces the feedback and sets the mark, but is not added to the history.
    neverWateredWarning(g);
    EXPECT_TRUE(s.feed.isnew);
    EXPECT_TRUE(s.feed.history.empty());
    EXPECT_EQ(s.feed.feedback, "Your Haze1 has never been watered. Plants should be watered at least once every three days. To water your plants select those to be watered from the tabs and click on 'Water' to bring up the water form. Select a watering method and click 'ok'.");
}

// ---- moisture -----------------------------------------------------------------------------

TEST_F(Watering, MoistureLossPerSlot) {
    struct Case { int slot; PotSize pot; PlantStatus status; double days; double hours; double u; double expected; };
    // Each case gives the slot, pot, status, days, hours since watering, the constant draw u and
    // the expected moisture from 500. For example, a 3.5-inch pot at day 7 loses 20 + 19 in slot
    // 1, 20 + 20 in slot 2 and 20 + 18 in slot 3, but only 20 at day 6.
    const Case cases[] = {
        {1, PotSize::Inch3_5, PlantStatus::Vegetating, 7, 12, 0.0, 500 - 20 - 19},
        {2, PotSize::Inch3_5, PlantStatus::Vegetating, 7, 12, 0.0, 500 - 20 - 20},
        {3, PotSize::Inch3_5, PlantStatus::Vegetating, 7, 12, 0.0, 500 - 20 - 18},
        {3, PotSize::Inch3_5, PlantStatus::Vegetating, 6, 12, 0.0, 500 - 20},          // before day 7 small pots dry as any
        {1, PotSize::Inch5_0, PlantStatus::Vegetating, 7, 12, 0.6, 500 - 24 - 12},     // d = 24
        {2, PotSize::Inch5_0, PlantStatus::Vegetating, 7, 12, 0.99, 500 - 39 - 11},
        {3, PotSize::Inch5_0, PlantStatus::Flowering, 7, 12, 0.0, 500 - 20 - 14 - 10},
        {4, PotSize::Gallon1, PlantStatus::Flowering, 30, 12, 0.0, 500 - 20 - 14},
        {2, PotSize::Gallon3, PlantStatus::Flowering, 30, 12, 0.5, 500 - 20 - 13},  // d = 20
        {5, PotSize::Gallon3, PlantStatus::Vegetating, 30, 66, 0.0, 500 - 20 - 20},  // 66 hours: 20 more
    };
    for (const Case& c : cases) {
        PlantSlot& p = plant(c.slot, c.status, c.days);
        p.potsize = c.pot;
        p.watered = Hours::of(c.hours);
        p.moisture = 500;
        // Every draw returns u, and the draw counter shows how many draws the call made.
        g.rng.setConstant(c.u);
        const long before = g.rng.draws();
        moistureLoss(g);
        EXPECT_EQ(g.rng.draws() - before, 5);   // every slot draws, empty or not
        EXPECT_EQ(p.moisture, c.expected) << c.slot << " " << wordOf(c.pot) << " " << wordOf(c.status);
        EXPECT_EQ(p.health, 100);
        // Clear the slot so the next case's plant is the only one.
        clearSlot(g, c.slot);
    }
}

TEST_F(Watering, ADriedOutPotCostsHealth) {
    PlantSlot& p = plant(1, PlantStatus::Vegetating, 7);
    p.potsize = PotSize::Inch3_5;
    // With u 0, this slot-1 pot at day 7 loses 20 + 19 = 39. Starting from 35, the moisture stops
    // at 0 instead of going negative, and each dry call then costs 0.3 health.
    p.moisture = 35;
    g.rng.setConstant(0.0);
    moistureLoss(g);
    EXPECT_EQ(p.moisture, 0);
    EXPECT_DOUBLE_EQ(p.health, 99.7);
    moistureLoss(g);
    EXPECT_DOUBLE_EQ(p.health, 99.4);
    PlantSlot& seed = plant(2, PlantStatus::Germinating);
    // A germinating seed with unset days loses no health.
    seed.days.unset();
    moistureLoss(g);
    EXPECT_EQ(seed.health, 100);
}

TEST_F(Watering, OverwateringWarningIsShownOnly) {
    PlantSlot& wet = plant(2);
    // Moisture 1000 triggers the warning and 999.5 does not. After two calls the wet plant's
    // health is 90.
    wet.moisture = 1000;
    plant(3).moisture = 999.5;
    s.feed.isnew = false;
    overwateringWarning(g);
    overwateringWarning(g);
    EXPECT_EQ(wet.health, 90);
    EXPECT_EQ(s.slot(3).health, 100);
    EXPECT_EQ(s.feed.feedback, "Your Haze2 has been overwatered! Keep an eye on the moisture levels in the watering section.");
    EXPECT_TRUE(s.feed.history.empty());
    EXPECT_FALSE(s.feed.isnew);
}

} // namespace
} // namespace canopia::test
