// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"
#include "engine/Feed.h"

#include <functional>

#include "economy/Advice.h"
#include "economy/Cash.h"
#include "progress/CashWrite.h"
#include "turn/Turn.h"
#include "progress/Objectives.h"

namespace canopia::test {
namespace {

// The texts the entries show, where several cases expect the same one.
const std::string kTransplant3 =
    "It is recommended that you transplant your Haze (plant3) into a bigger pot/container.";
const std::string kOneDay =
    "For the first few days of your plants growth it is recommended that you switch to '1 Day' option in the time box.";
const std::string kPotassium =
    "To reduce the risk of potassium deficiency it is recommended that you feed your plants some potassium. (Click on 'Water' and select the nutrients to add)";
const std::string kNoHumidifier =
    "You have not yet bought a humidifier, this will help to control the humidity of your grow room thus increasing the quality of your plants outcome. To buy a humidifier click on 'Shopping' then click on 'Equipment' at the bottom of the form and finally select the humidifer and click to buy it.";
const std::string kHumidifierOff =
    "You have bought a humidifer but it is switched off, humidity should be controlled thoughtout the plants lifespan. To switch your humidifier back on go to options > humidifier > on in the options menu.";

// Fixture for the advice feed: it exposes the game g and state s to the case tables' lambdas and
// adds helpers that fill a slot or set the humidifier menu.
class Advice : public GameTest {
public:
    // The cases of the tables below prepare the game through these.
    using GameTest::g;
    using GameTest::s;

protected:
    void SetUp() override {
        startGame();
        // Cleared so that any isnew seen afterwards was set by the code under test.
        s.feed.isnew = false;
    }

public:
    // A plant in slot n with its days set.
    PlantSlot& plant(int n, const std::string& strain, double days) {
        // Fills only what the advice entries read; moisture 500 and pH 7 lie above the dryness
        // (under 20) and calcium (6.5 and under) boundaries the cases test.
        PlantSlot& p = s.slot(n);
        p.strain = strain;
        p.status = PlantStatus::Vegetating;
        p.days = days;
        p.moisture = 500;
        p.ph = 7;
        return p;
    }
    // Ownership is shown through two menu flags set opposite to each other: switched on leaves
    // humidOn false and humidOff true, switched off does the reverse, and untouched flags mean
    // none is owned.
    void ownHumidifier(bool on) {
        s.main.menus.humidOn = !on;
        s.main.menus.humidOff = on;
    }
};

// One entry performed by one draw, from a prepared grow room: the text it leaves in the box
// ("" when it shows nothing). A case is written so that it fails when the entry reads the
// wrong slot, the wrong boundary or the wrong control.
TEST_F(Advice, EntryConditionsAndTexts) {
    using Setup = std::function<void(Advice&)>;
    // entry is the advice entry's index, draw which of a turn's four draws (1 to 4) performs it,
    // and shown the expected text, with "" meaning none.
    struct Case { const char* name; int entry; int draw; Setup setup; std::string shown; };
    const Setup none = [](Advice&) {};
    // Cases come in pairs across each boundary: price 195 against 194.99 and 105 against 105.01,
    // days 6/7, 14/15 and 44/45, 96 against 100 hours unfed, moisture 19.5 against 20, cash 20.00
    // against 20.01, temperature 10 against 11, turn 399 against 400, health 50 against 51, and pH
    // 6.5 against 6.51.
    const Case cases[] = {
        {"no lamp", 0, 1, none, "You have not yet bought a light, to do so click on 'shopping' and then click on 'lights' at the bottom of the form. You can then select an appropriate light to buy for your plants."},
        {"a lamp in row 5", 0, 1, [](Advice& t) { t.s.lighting.lamps[4].type = "70w HPS"; }, ""},
        {"no humidifier", 1, 1, none, kNoHumidifier},
        {"humidifier on: not 'not owned'", 1, 1, [](Advice& t) { t.ownHumidifier(true); }, ""},
        {"humidifier off: not 'not owned'", 1, 1, [](Advice& t) { t.ownHumidifier(false); }, ""},
        {"humidifier off", 2, 1, [](Advice& t) { t.ownHumidifier(false); }, kHumidifierOff},
        {"humidifier on", 2, 1, [](Advice& t) { t.ownHumidifier(true); }, ""},
        {"no humidifier is not 'off'", 2, 1, none, ""},
        {"price 195", 3, 1, [](Advice& t) { t.s.market.p1 = 195; }, "Rumour has it that there will soon be a decrease in the price of marijuana."},
        {"price 194.99", 3, 1, [](Advice& t) { t.s.market.p1 = 194.99; }, ""},
        {"price 105", 4, 1, [](Advice& t) { t.s.market.p1 = 105; }, "Rumour has it that there will soon be an increase in the price of marijuana."},
        {"price 105.01", 4, 1, [](Advice& t) { t.s.market.p1 = 105.01; }, ""},
        {"slot 2 free", 5, 1, [](Advice& t) { t.plant(1, "Haze", 3); }, "For maximum profit use all your plant tab spaces."},
        {"slot 2 taken", 5, 1, [](Advice& t) { t.plant(2, "Haze", 3); }, ""},
        {"nothing 6", 6, 1, none, ""},
        {"nothing 7", 7, 1, none, ""},
        {"no fan", 8, 1, none, "You have not yet bought a fan for your plants. This item is useful to control the temperature of your grow room. To buy a fan look under 'Equipment' in the 'Shopping' section."},
        {"fan switched off is owned", 8, 1, [](Advice& t) {
             // With the three speed flags set the fan counts as owned, so entry 8 stays quiet.
             auto& m = t.s.main.menus;
             m.fanFast = m.fanNormal = m.fanSlow = true;
         }, ""},
        {"lamp and no cycle", 10, 1, [](Advice& t) { t.plant(1, "Haze", 3).light = "250w HPS"; },
         "You have bought a light but you have not yet switched it on by setting it a light cycle. (18/6 Recommended start)"},
        {"lamp and a cycle", 9, 1, [](Advice& t) {
             // A lamp with a cycle set leaves entry 9 quiet.
             auto& p = t.plant(1, "Haze", 3);
             p.light = "250w HPS";
             p.cycle = "18/6";
         }, ""},
        {"slot 3, 3.5 inch, day 7", 13, 1, [](Advice& t) { t.plant(3, "Haze", 7).potsize = PotSize::Inch3_5; }, kTransplant3},
        {"slot 3, 3.5 inch, day 25", 13, 1, [](Advice& t) { t.plant(3, "Haze", 25).potsize = PotSize::Inch3_5; }, kTransplant3},
        {"slot 3, 3.5 inch, day 6", 13, 1, [](Advice& t) { t.plant(3, "Haze", 6).potsize = PotSize::Inch3_5; }, ""},
        {"slot 3 read by entry 12", 12, 1, [](Advice& t) { t.plant(3, "Haze", 9).potsize = PotSize::Inch3_5; }, ""},
        {"slot 3, 5.0 inch, day 15", 18, 1, [](Advice& t) { t.plant(3, "Haze", 15).potsize = PotSize::Inch5_0; }, kTransplant3},
        {"slot 3, 5.0 inch, day 14", 18, 1, [](Advice& t) { t.plant(3, "Haze", 14).potsize = PotSize::Inch5_0; }, ""},
        {"slot 3, 5.0 inch, entry of the 3.5 inch pot", 13, 1, [](Advice& t) { t.plant(3, "Haze", 20).potsize = PotSize::Inch5_0; }, ""},
        {"slot 5 vegetating at day 45", 25, 1, [](Advice& t) { t.plant(5, "Kaya", 45); },
         "Now would be a suitable time to switch your Kaya (plant5) to a '12/12' light cycle to stimulate flowering."},
        {"slot 5 flowering at day 45", 25, 1, [](Advice& t) { t.plant(5, "Kaya", 45).status = PlantStatus::Flowering; }, ""},
        {"slot 5 vegetating at day 44", 25, 1, [](Advice& t) { t.plant(5, "Kaya", 44); }, ""},
        {"unfed for 100 hours", 26, 1, [](Advice& t) { t.plant(1, "Haze", 10).nutrients = Hours::of(100); }, kPotassium},
        {"unfed for 96 hours", 26, 1, [](Advice& t) { t.plant(1, "Haze", 10).nutrients = Hours::of(96); }, ""},
        {"never fed is not 100 hours", 26, 1, [](Advice& t) { t.plant(1, "Haze", 10).nutrients = Hours::never(); }, ""},
        {"slot 4 has potassium", 26, 1, [](Advice& t) {
             // Slot 1, unfed for 100 hours, would bring the potassium advice, but potassium in
             // slot 4 suppresses it.
             t.plant(1, "Haze", 10).nutrients = Hours::of(100);
             t.s.slot(4).Potassium = 0.2;
         }, ""},
        {"slot 4 has potassium, nitrogen advised", 27, 1, [](Advice& t) {
             // The nitrogen entry still speaks despite slot 4's potassium.
             t.plant(1, "Haze", 10).nutrients = Hours::of(100);
             t.s.slot(4).Potassium = 0.2;
         }, "Throughout a plants life cycle it is important that it has sufficient nitrogen to grow. To reduce the risk of nitrogen deficiency it is recommended that you feed your plants some nitrogen. (Click on 'Water' and select the nutrients to add)"},
        {"phosphorus", 28, 1, [](Advice& t) { t.plant(1, "Haze", 10).nutrients = Hours::of(200); },
         "Especially during the flowering stage of a plant, it is important that it has sufficient phosphours to grow. To reduce the risk of phosphours deficiency it is recommended that you feed your plants some phosphours. (Click on 'Water' and select the nutrients to add)"},
        {"day 7 with 1 Day", 29, 1, [](Advice& t) {
             // Day 7 with the one-day step brings the advice to switch to six hours.
             t.plant(1, "Haze", 7);
             t.s.main.timeStep = TimeStep::Day;
         }, "It is recommended that you switch to '6 Hours' in the time box. This will ensure that you don't miss any information and that your plants recieve the necessary attention."},
        {"day 7 with 6 Hours", 29, 1, [](Advice& t) {
             t.plant(1, "Haze", 7);
             t.s.main.timeStep = TimeStep::SixHours;
         }, ""},
        {"slot 1 free with 6 Hours", 30, 1, [](Advice& t) { t.s.main.timeStep = TimeStep::SixHours; }, kOneDay},
        {"day 4 with 6 Hours", 33, 1, [](Advice& t) {
             // Day 4 with the six-hour step brings the advice to switch to one day; day 5 under
             // entry 31 does not.
             t.plant(1, "Haze", 4);
             t.s.main.timeStep = TimeStep::SixHours;
         }, kOneDay},
        {"day 5 with 6 Hours", 31, 1, [](Advice& t) {
             t.plant(1, "Haze", 5);
             t.s.main.timeStep = TimeStep::SixHours;
         }, ""},
        {"slot 1 free with 1 Day", 32, 1, [](Advice& t) { t.s.main.timeStep = TimeStep::Day; }, ""},
        {"always 34", 34, 4, none, "Remember that your money must last you until the end of the game and that the 'personal use' handicap is taken off your money weekly if you have no stash."},
        {"nothing 40", 40, 2, none, ""},
        {"always 41", 41, 1, none, "Big Bud will produce the largest yield from strains available."},
        {"always 42", 42, 1, none, "TOP 44 is the fasted growing plant from the strains available."},
        {"always 43", 43, 1, none, "You should aim for a temperature of around 80F"},
        {"first reminder", 44, 1, none, "You have not yet grown the strain Master Kush. To view all strains you have/haven't grown go to the objectives window and click 'Strains Grown'."},
        {"TOP 44 not grown", 53, 1, none, "You have not yet grown the strain TOP 44. To view all strains you have/haven't grown go to the objectives window and click 'Strains Grown'."},
        {"TOP 44 grown", 53, 1, [](Advice& t) { markStrainGrown(t.g, "TOP 44"); }, ""},
        {"Crystal, after PPP", 52, 1, none, "You have not yet grown the strain Crystal. To view all strains you have/haven't grown go to the objectives window and click 'Strains Grown'."},
        {"Shiva again", 58, 1, none, "You have not yet grown the strain Shiva. To view all strains you have/haven't grown go to the objectives window and click 'Strains Grown'."},
        {"Shiva grown", 58, 1, [](Advice& t) { markStrainGrown(t.g, "Shiva"); }, ""},
        {"calcium: the last low pH plant", 59, 1, [](Advice& t) {
             // Slots 2 and 4 both qualify, at pH 6.5 and 5.5 and at least 7 days old, and the text
             // names Kaya, the later of the two.
             t.plant(2, "Haze", 7).ph = 6.5;
             t.plant(4, "Kaya", 30).ph = 5.5;
             t.plant(5, "Misty", 6).ph = 5.5;        // too young
         }, "It is recommended that you give your Kaya some calcium. Marijuana will grow in conditions of pH 5 - 9, you should aim pH 7.0 for optimum growth."},
        {"calcium: pH 6.51", 59, 1, [](Advice& t) { t.plant(2, "Haze", 7).ph = 6.51; }, ""},
        {"slot 4's health bar at 50", 63, 1, [](Advice& t) { t.plant(4, "Kaya", 2).bar = 50; }, "Your Kaya's health is below 50%!"},
        {"slot 4's health bar at 51", 63, 1, [](Advice& t) { t.plant(4, "Kaya", 2).bar = 51; }, ""},
        {"a seed's health bar", 63, 1, [](Advice& t) {
             // A slot with a strain and a low bar but no status set by plant() is not reported by
             // entry 63.
             t.s.slot(4).strain = "Kaya";
             t.s.slot(4).bar = 10;
         }, ""},
        {"always 65", 65, 1, none, "MBY Top 3 Growing Tips - 1. Don't over do it! The biggest problem faced by beginners is their lack of patience. 2. Buy the biggest light you can afford, it is one of the biggest factors that will affect a plants growth. 3. Tell no-one! Don't expect someone else to keep a secret you can't keep yourself."},
        {"slot 1 dry", 66, 1, [](Advice& t) { t.plant(1, "Haze", 0).moisture = 19.5; },
         "The moisture of the soil for your Haze is low. You can check this from the watering section."},
        {"slot 5 moist enough", 70, 1, [](Advice& t) { t.plant(5, "Haze", 0).moisture = 20; }, ""},
        {"slot 5 read by entry 69", 69, 1, [](Advice& t) { t.plant(5, "Haze", 0).moisture = 0; }, ""},
        {"cash 20.00", 71, 1, [](Advice& t) { setCash(t.g, 20); }, "You are running low on cash!"},
        {"cash 20.01", 71, 1, [](Advice& t) { setCash(t.g, 20.01); }, ""},
        {"no stash", 72, 1, none, "You don't have any stash, you can buy some from the 'Value' section"},
        {"some stash", 72, 1, [](Advice& t) { t.s.main.stash = 0.01; }, ""},
        {"temperature 11", 73, 1, [](Advice& t) { t.s.main.temperature = 11; },
         "The temperature of your grow room is a little high, you can use a fan to control this."},
        {"temperature 10", 73, 1, [](Advice& t) { t.s.main.temperature = 10; }, ""},
        {"Clueless at turn 400", 74, 1, [](Advice& t) { t.s.main.ref = 400; },
         "Your current status is 'Clueless' perhaps you should take a look at the help files?"},
        {"Clueless at turn 399", 74, 1, [](Advice& t) { t.s.main.ref = 399; }, ""},
        {"Newbie at turn 400", 74, 1, [](Advice& t) {
             // Once promoted past 'Clueless', turn 400 no longer brings the help-files hint.
             t.s.main.ref = 400;
             promote(t.g);
         }, ""},
        {"Newbie", 75, 1, [](Advice& t) { promote(t.g); }, "Your current status is 'Newbie Grower'."},
        {"Good Grower", 78, 1, [](Advice& t) { makeCurrentTitle(t.g, 6); }, "Your current status is 'Good Grower'."},
        {"Good Grower is not Average", 77, 1, [](Advice& t) { makeCurrentTitle(t.g, 6); }, ""},
        {"Insane", 81, 1, [](Advice& t) { makeCurrentTitle(t.g, 3); }, "Your current status is 'Insane Grower' - not far to go!."},
        {"Supreme", 82, 1, [](Advice& t) { makeCurrentTitle(t.g, 2); }, "Your current status is 'Supreme Grower'."},
        {"the top title has no reminder", 82, 1, [](Advice& t) { makeCurrentTitle(t.g, 1); }, ""},
        {"always 83", 83, 1, none, "You will need to water your plants more during the Vegetation stage when they are bigger."},
        {"nothing 84", 84, 1, none, ""},
    };
    // Each case starts a fresh game, so no case's setup leaks into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + ": " + c.name);
        startGame();
        s.feed.isnew = false;
        // A setup may draw, post or raise UI events, so clearing afterwards lets the checks see
        // only what the entry itself does.
        c.setup(*this);
        ui.clear();
        s.feed.isnew = false;
        // "-" marks an untouched box, so an empty expected text is compared as "-".
        s.feed.feedback = "-";
        const auto history = s.feed.history;
        const long draws = g.rng.draws();
        // The entry is named, not drawn, and performed as draw c.draw.
        performAdviceEntry(g, c.entry, c.draw);
        EXPECT_EQ(s.feed.feedback, c.shown.empty() ? "-" : c.shown);
        // Advice only shows: no history entry, no new-message mark, no draw, no box.
        EXPECT_EQ(s.feed.history, history);
        EXPECT_FALSE(s.feed.isnew);
        EXPECT_EQ(g.rng.draws(), draws);
        EXPECT_TRUE(ui.events.empty());
    }
}

// The friends' offers and the four deficiency checks come only from the second and third draws;
// each of them takes one draw of its own when it runs.
TEST_F(Advice, OffersAndDeficiencyChecksOnlyOnTheMiddleDraws) {
    // Entries 35 to 39 at each of the four draw positions; the one queued value is consumed only
    // when the entry runs.
    for (int draw = 1; draw <= 4; ++draw)
        for (int e = 35; e <= 39; ++e) {
            g.rng.push(0.99);                   // an offer or a check draws it: nothing happens
            performAdviceEntry(g, e, draw);
            const bool middle = draw == 2 || draw == 3;
            // Draws 2 and 3 consume the pushed value; draws 1 and 4 leave it queued.
            EXPECT_EQ(g.rng.queued(), middle ? 0u : 1u) << "entry " << e << ", draw " << draw;
            // Drops an unconsumed value so it cannot feed the next entry.
            g.rng.clearQueue();
        }
}

// A quiet adviceStep makes four draws, each performing one entry, and only entries that show text
// change the box.
TEST_F(Advice, FourDrawsTheLastTextStays) {
    // 41 Big Bud, 6 nothing, 42 TOP 44, 84 nothing: e = floor(85u).
    for (double u : {41.5 / 85, 6.5 / 85, 42.5 / 85, 84.5 / 85}) g.rng.push(u);
    s.feed.feedback = "-";
    adviceStep(g);
    // Entry 84, drawn last, shows nothing, so the text of entry 42 from the third draw is what
    // remains.
    EXPECT_EQ(s.feed.feedback, "TOP 44 is the fasted growing plant from the strains available.");
    EXPECT_EQ(g.rng.queued(), 0u);
    // Advice text does not raise the new-message mark.
    EXPECT_FALSE(s.feed.isnew);
}

// A turn that has already posted news keeps it in the box: the advice waits for a quiet turn.
TEST_F(Advice, ANewMessageThisTurnSuppressesTheDraws) {
    // Posting marks the feed as new for this turn.
    feed::post(s.feed, "Your Haze has sprouted.");
    const long draws = g.rng.draws();
    adviceStep(g);
    // No draw at all: adviceStep chooses no entry.
    EXPECT_EQ(g.rng.draws(), draws);
    EXPECT_EQ(s.feed.feedback, "Your Haze has sprouted.");
}

// Offer f, its question and what "Yes" brings, from cash 200 and an empty grow room.
TEST_F(Advice, EachOfferAskedAndDelivered) {
    // f is the offer number, cash the budget text after "Yes", and flag the 1-based index into
    // s.hidden.friends that asking sets.
    struct Case {
        int f;
        std::string question;
        std::string cash;
        std::function<void(Advice&)> setup;
        std::function<void(Advice&)> check;
        int flag;
    };
    const Case cases[] = {
        {0, "A friend has offered to sell you a 1000 watt HPS light for £100, would you like to buy it off him?", "100.00",
         [](Advice& t) { t.s.hidden.sex = Sex::Male; },
         [](Advice& t) {
             // The lamp lands in row 0 and is usable at once.
             EXPECT_EQ(t.s.lighting.lamps[0].type, "1000w HPS");
             EXPECT_TRUE(t.s.lighting.lamps[0].available());
         }, 1},
        {1, "A friend has offered to sell you a fan for £5, would you like to buy it off him?", "195.00", nullptr,
         [](Advice& t) {
             const auto& m = t.s.main.menus;
             EXPECT_TRUE(m.fanFast && m.fanSlow && m.fanOff);
             EXPECT_FALSE(m.fanNormal);
         }, 2},
        {2, "A friend has offered to sell you a 10 pack of Master Kush seeds for £10, would you like to buy it off him?", "190.00",
         [](Advice& t) { t.s.seeds[0] = {"Afghan", 3, false}; },
         [](Advice& t) {
             // The setup put Afghan in row 0, so the Master Kush pack goes into row 1.
             EXPECT_EQ(t.s.seeds[1].strain, "Master Kush");
             EXPECT_EQ(t.s.seeds[1].quantity, 10);
             EXPECT_TRUE(t.s.seeds[1].available());
         }, 3},
        {3, "A friend has offered to sell you an ounce for £70, would you like to buy it off him?", "130.00", nullptr,
         [](Advice& t) {
             // The bought ounce lands in stash row 5 as "Unknown", and the main stash rises to 1.
             const auto& row = t.s.harvest.stash[5];
             EXPECT_EQ(row.hstrain, "Unknown");
             EXPECT_EQ(row.oz, 1);
             EXPECT_EQ(row.value, 160);
             EXPECT_TRUE(row.active && row.markAvailable);
             EXPECT_EQ(t.s.main.stash, 1);
         }, 4},
        {4, "A friend has offered to sell you half an ounce for £40, would you like to buy it off him?", "160.00",
         [](Advice& t) {
             // Stash row 5 starts at 0.25 oz and the price at 150, so the half ounce makes 0.75
             // oz, valued at 0.75 × 150 = 112.5.
             t.s.harvest.stash[5] = {"Unknown", 0.25, 40, false, true, true};
             t.s.market.p1 = 150;
         },
         [](Advice& t) {
             EXPECT_EQ(t.s.harvest.stash[5].oz, 0.75);
             EXPECT_EQ(t.s.harvest.stash[5].value, 112.5);
             EXPECT_EQ(t.s.main.stash, 0.75);
         }, 4},
        {5, "A friend has offered to sell you a 10 pack of White Widow seeds for £5, would you like to buy it off him?", "195.00",
         [](Advice& t) { t.s.seeds[0] = {"White Widow", 3, false}; },
         [](Advice& t) { EXPECT_EQ(t.s.seeds[0].quantity, 13); }, 4},
        {6, "A friend has offered to sell you half an ounce for £30, would you like to buy it off him?", "170.00", nullptr,
         [](Advice& t) { EXPECT_EQ(t.s.harvest.stash[5].oz, 0.5); }, 5},
        {7, "A friend has offered to sell you a 10 pack of Afghan seeds for £5, would you like to buy it off him?", "195.00", nullptr,
         [](Advice& t) { EXPECT_EQ(t.s.seeds[0].strain, "Afghan"); }, 6},
        {8, "A friend has offered to sell you a 20 pack of Haze seeds for £5, would you like to buy it off him?", "195.00", nullptr,
         [](Advice& t) { EXPECT_EQ(t.s.seeds[0].quantity, 20); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        for (bool yes : {true, false}) {
            startGame();
            if (c.setup) c.setup(*this);
            // Snapshot kept for the checks after a "No".
            const GameState before = s;
            ui.answers = {yes};
            // (f + 0.5) / 50 is the middle of the f-th fiftieth of [0, 1), the value these tests
            // push to bring up offer f; for f = 3 it is 0.07.
            g.rng.push((c.f + 0.5) / 50);
            friendsOffers(g);
            EXPECT_EQ(ui.texts("ask"), std::vector<std::string>{c.question});
            // Asking sets the flag, whatever the answer.
            EXPECT_TRUE(s.hidden.friends[static_cast<size_t>(c.flag - 1)]);
            EXPECT_EQ(ui.boxes(), std::vector<std::string>{});
            EXPECT_EQ(s.feed.history, before.feed.history);   // no message
            if (yes) {
                EXPECT_EQ(s.main.budgetText, c.cash);
                c.check(*this);
            } else {
                // "No" costs nothing and delivers nothing.
                EXPECT_EQ(s.main.budgetText, "200.00");
                EXPECT_EQ(s.seeds[1].strain, before.seeds[1].strain);
                EXPECT_EQ(s.harvest.stash[5].oz, before.harvest.stash[5].oz);
                EXPECT_EQ(s.lighting.lamps[0].type, "");
            }
            // Made once per game, whatever the answer.
            ui.clear();
            // The same draw again brings no question.
            g.rng.push((c.f + 0.5) / 50);
            friendsOffers(g);
            EXPECT_TRUE(ui.events.empty());
        }
    }
}

TEST_F(Advice, OfferConditions) {
    // Reports whether offer f was asked; each call clears the UI first.
    auto offer = [this](int f) {
        ui.clear();
        g.rng.push((f + 0.5) / 50);
        friendsOffers(g);
        return !ui.texts("ask").empty();
    };
    // The lamp: only after a male, with row 1 empty, no such lamp yet and the cash.
    EXPECT_FALSE(offer(0));
    s.hidden.sex = Sex::Male;
    // Another lamp in row 1 blocks the offer.
    s.lighting.lamps[0].type = "250w HPS";
    EXPECT_FALSE(offer(0));
    s.lighting.lamps[0].type = "";
    // A 1000w HPS in any row, here row 4, blocks it.
    s.lighting.lamps[3].type = "1000w HPS";
    EXPECT_FALSE(offer(0));
    // A 1000w MH does not count as the same lamp.
    s.lighting.lamps[3].type = "1000w MH";
    setCash(g, 99.99);
    // £99.99 is short of the £100 price.
    EXPECT_FALSE(offer(0));
    setCash(g, 100);
    EXPECT_TRUE(offer(0));

    // The fan: not to an owner, not without £5.
    s.main.menus.fanFast = s.main.menus.fanSlow = s.main.menus.fanOff = true;
    EXPECT_FALSE(offer(1));
    // An offer not made is not asked, so its flag stays clear.
    EXPECT_FALSE(s.hidden.friends[1]);

    // Nothing beyond 8.
    setCash(g, 200);
    for (int f : {9, 25, 49}) EXPECT_FALSE(offer(f)) << f;
}

// The £70 ounce, the £40 half ounce and the White Widow seeds share one flag; the £30 half ounce
// has its own.
TEST_F(Advice, OneFlagForThreeOffers) {
    // One "No" is queued for the first question.
    ui.answers = {false};
    g.rng.push(3.5 / 50);
    friendsOffers(g);
    for (int f : {4, 5, 6}) {
        g.rng.push((f + 0.5) / 50);
        friendsOffers(g);
    }
    // Offers 4 and 5 are not asked after offer 3 set the shared flag; offer 6, with its own flag,
    // still is.
    EXPECT_EQ(ui.texts("ask"), (std::vector<std::string>{
                                   "A friend has offered to sell you an ounce for £70, would you like to buy it off him?",
                                   "A friend has offered to sell you half an ounce for £30, would you like to buy it off him?"}));
}

// Every seed row holds another strain, leaving no row for the Master Kush pack.
TEST_F(Advice, SeedsWithNoRoomArePaidForAndLost) {
    for (int k = 0; k < kSeedRows; ++k) s.seeds[static_cast<size_t>(k)] = {"Afghan", 1, false};
    const auto seeds = s.seeds;
    ui.answers = {true};
    g.rng.push(2.5 / 50);
    friendsOffers(g);
    // The £10 is still taken, and no row changes.
    EXPECT_EQ(s.main.budgetText, "190.00");
    for (int k = 0; k < kSeedRows; ++k) EXPECT_EQ(s.seeds[static_cast<size_t>(k)].quantity, 1);
}

// Each occupied slot loses 0.02 health per basementStep, 100 to 99.98 and 50 to 49.98, while slot
// 2, with no status set, keeps 100.
TEST_F(Advice, BasementCostsEveryOccupiedPlace) {
    s.slot(1).status = PlantStatus::Germinating;
    s.slot(3).status = PlantStatus::Flowering;
    s.slot(3).health = 50;
    basementStep(g);
    EXPECT_DOUBLE_EQ(s.slot(1).health, 99.98);
    EXPECT_EQ(s.slot(2).health, 100);
    EXPECT_DOUBLE_EQ(s.slot(3).health, 49.98);
}

// In a turn: a quiet six-hour turn draws four entries, and an offer comes through one of the
// middle ones. The numbers alternate between the offers entry and the ounce offer, so whatever
// an earlier step of the turn draws, one of the middle draws finds the offer.
TEST_F(Advice, AnOfferInATurn) {
    // The six-hour step makes the turn draw four advice entries.
    chooseTimeStep(g, TimeStep::SixHours);
    ui.clear();
    ui.answers = {true};
    // Eight alternating pairs: 35.5/85 picks entry 35, the offers entry, and 3.5/50 picks the £70
    // ounce.
    for (int i = 0; i < 8; ++i) {
        g.rng.push(35.5 / 85);
        g.rng.push(3.5 / 50);
    }
    // Once the queue runs out every draw returns 0.999.
    g.rng.setConstant(0.999);
    ASSERT_TRUE(pressDone(g));
    // Only one question: the ounce offer sets its flag, so later pairs bring nothing more.
    EXPECT_EQ(ui.texts("ask"), std::vector<std::string>{"A friend has offered to sell you an ounce for £70, would you like to buy it off him?"});
    // 200 - 70 = 130.
    EXPECT_EQ(s.main.budgetText, "130.00");
    EXPECT_EQ(s.main.stash, 1);
    EXPECT_EQ(s.harvest.stash[5].hstrain, "Unknown");
}

} // namespace
} // namespace canopia::test
