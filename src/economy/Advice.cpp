// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Advice.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/Feed.h"
#include "economy/Cash.h"
#include "economy/Stash.h"
#include "health/Nutrients.h"
#include "progress/CashWrite.h"
#include "progress/Objectives.h"
#include "state/Catalogue.h"
#include "state/PlantWords.h"
#include "state/Text.h"

namespace canopia {

namespace {

// ---- reading the grow room ------------------------------------------------------------------

// A level or a number "is 0" as the game shows it: the text "0".
bool showsZero(double v) { return formatNumber(v) == "0"; }

// Reads the day count without checking isSet; the pot and flowering conditions check isSet first,
// while unfed and lowPh do not.
bool daysAtLeast(const PlantSlot& p, double d) { return p.days.value() >= d; }

// Ownership is read off the Options menu: a device not owned has every entry unavailable.
bool humidifierNotOwned(const GameState& s) { return !s.main.menus.humidOn && !s.main.menus.humidOff; }

// With no name, any row with a type counts as a lamp; with one, only a row of exactly that type.
bool ownsLamp(const GameState& s, const char* name = nullptr) {
    for (const auto& row : s.lighting.lamps)
        if (name ? row.type == name : !row.type.empty()) return true;
    return false;
}

// A plant place's number as the advice texts write it.
std::string_view digit(int n) {
    static constexpr std::string_view digits[] = {"0", "1", "2", "3", "4", "5"};
    // In range the number is the table's text; any other gives "?". The transplant and flowering
    // texts print it after "plant", as in plant3.
    return n >= 0 && n <= kSlots ? digits[n] : "?";
}

// The strains the reminders name, in the order of their entries: Aurora Indica has none,
// Shiva two.
constexpr const char* kReminderStrains[] = {
    "Master Kush", "Afghan", "Northern Lights", "White Widow", "Citral", "Big Bud", "Haze", "PPP",
    "Crystal", "TOP 44", "Shiva", "Misty", "Northern Bright", "Kaya", "Shiva"};

// Whether reminder k's strain has been grown. Its place in the strains-grown list is looked
// up once: a reminder is drawn on about one turn in five.
bool reminderStrainGrown(const GameState& s, int k) {
    // Built on first use: each reminder's index in strainGrownKeys, matched on harvestedName, with
    // keys.size() standing for no match. Shiva sits at reminders 10 and 14, so both find the same
    // index.
    static const auto places = [] {
        const auto& keys = strainGrownKeys();
        std::array<size_t, std::size(kReminderStrains)> at{};
        for (size_t r = 0; r < at.size(); ++r) {
            at[r] = keys.size();   // a strain not in the list counts as never grown
            // The search stops at the first match, so a name listed twice among the keys maps to
            // its first place.
            for (size_t i = 0; i < keys.size() && at[r] == keys.size(); ++i)
                if (std::string_view(keys[i].harvestedName) == kReminderStrains[r]) at[r] = i;
        }
        return at;
    }();
    // k comes only from a reminder entry's arg, 0 to 14.
    const size_t i = places[static_cast<size_t>(k)];
    // The no-match index, and any index past a shorter strainsGrown, read as not grown.
    return i < s.progress.strainsGrown.size() && s.progress.strainsGrown[i];
}

// The status reminders, from "Newbie Grower" (rank 9) up to "Supreme Grower".
constexpr std::string_view kStatusReminders[] = {
    CANOPIA_TEXT("Game", "Your current status is 'Newbie Grower'."),
    CANOPIA_TEXT("Game", "Your current status is 'Learning Grower' - getting better!"),
    CANOPIA_TEXT("Game", "Your current status is 'Average Grower'."),
    CANOPIA_TEXT("Game", "Your current status is 'Good Grower'."),
    CANOPIA_TEXT("Game", "Your current status is 'Excellent Grower' - looks like you know your stuff."),
    CANOPIA_TEXT("Game", "Your current status is 'Advanced Grower'."),
    CANOPIA_TEXT("Game", "Your current status is 'Insane Grower' - not far to go!."),
    CANOPIA_TEXT("Game", "Your current status is 'Supreme Grower'.")};

// ---- the friends' offers --------------------------------------------------------------------

enum class OfferGoods { Lamp, Fan, Seeds, Ounces };

struct Offer {
    // Three offers share flag 4, so once any one of them is made the other two no longer hold.
    int flag;                  // 1..7: the friends flag Check<flag>
    // The budget must be at least this; on a yes it is paid through setCash.
    double price;
    OfferGoods goods;
    const char* strain;        // seeds
    // Pack size added to a seed row; used only by Seeds offers.
    int seeds;
    // Added to the last stash row; used only by Ounces offers.
    double ounces;
    const char* question;
};

// Nine offers; friendsOffers draws below kFriendOffers, and a draw past the last offer makes none.
constexpr Offer kOffers[] = {
    {1, 100, OfferGoods::Lamp, nullptr, 0, 0,
     CANOPIA_TEXT("Game", "A friend has offered to sell you a 1000 watt HPS light for £100, would you like to buy it off him?")},
    {2, 5, OfferGoods::Fan, nullptr, 0, 0,
     CANOPIA_TEXT("Game", "A friend has offered to sell you a fan for £5, would you like to buy it off him?")},
    {3, 10, OfferGoods::Seeds, "Master Kush", 10, 0,
     CANOPIA_TEXT("Game", "A friend has offered to sell you a 10 pack of Master Kush seeds for £10, would you like to buy it off him?")},
    {4, 70, OfferGoods::Ounces, nullptr, 0, 1,
     CANOPIA_TEXT("Game", "A friend has offered to sell you an ounce for £70, would you like to buy it off him?")},
    {4, 40, OfferGoods::Ounces, nullptr, 0, 0.5,
     CANOPIA_TEXT("Game", "A friend has offered to sell you half an ounce for £40, would you like to buy it off him?")},
    {4, 5, OfferGoods::Seeds, "White Widow", 10, 0,
     CANOPIA_TEXT("Game", "A friend has offered to sell you a 10 pack of White Widow seeds for £5, would you like to buy it off him?")},
    {5, 30, OfferGoods::Ounces, nullptr, 0, 0.5,
     CANOPIA_TEXT("Game", "A friend has offered to sell you half an ounce for £30, would you like to buy it off him?")},
    {6, 5, OfferGoods::Seeds, "Afghan", 10, 0,
     CANOPIA_TEXT("Game", "A friend has offered to sell you a 10 pack of Afghan seeds for £5, would you like to buy it off him?")},
    {7, 5, OfferGoods::Seeds, "Haze", 20, 0,
     CANOPIA_TEXT("Game", "A friend has offered to sell you a 20 pack of Haze seeds for £5, would you like to buy it off him?")},
};

// The lamp type the first offer checks for and installs.
constexpr const char* kOfferedLamp = "1000w HPS";

// Flag 1 maps to friends[0]; the reference lets friendsOffers mark the offer made.
bool& offerFlag(GameState& s, const Offer& o) { return s.hidden.friends[static_cast<size_t>(o.flag - 1)]; }

bool offerHolds(const GameState& s, const Offer& o) {
    // A made offer, or one the budget can't cover (budget 99 against price 100), never holds.
    if (s.hidden.friends[static_cast<size_t>(o.flag - 1)] || s.main.budget < o.price) return false;
    // The lamp also needs no 1000w HPS owned, the first lamp row empty and hidden.sex set to Male.
    if (o.goods == OfferGoods::Lamp)
        return !ownsLamp(s, kOfferedLamp) && s.lighting.lamps[0].type.empty() && s.hidden.sex == Sex::Male;
    if (o.goods == OfferGoods::Fan) {
        // Holds while no fan speed entry is available; the menu change in deliver makes one
        // available, so the offer stops holding.
        const auto& m = s.main.menus;
        return !m.fanFast && !m.fanNormal && !m.fanSlow;
    }
    // Seeds and ounces hold on flag and budget alone.
    return true;
}

void deliver(GameState& s, const Offer& o) {
    switch (o.goods) {
    case OfferGoods::Lamp:
        // With the first row empty, as offerHolds required, the lamp lands in row 0.
        for (auto& row : s.lighting.lamps)
            if (row.type.empty()) {
                row.type = kOfferedLamp;
                break;
            }
        break;
    case OfferGoods::Fan: {
        auto& m = s.main.menus;
        // Owning a fan is shown through its menu entries: Normal unavailable and Fast, Slow and
        // Off available.
        m.fanNormal = false;
        m.fanFast = m.fanSlow = m.fanOff = true;
        break;
    }
    case OfferGoods::Seeds:
        // The first row that is free or holds the strain; with none the seeds are lost.
        for (auto& row : s.seeds)
            if (row.strain.empty() || row.strain == o.strain) {
                // Quantities add up: 10 seeds into a row holding 4 of that strain leave 14.
                row.strain = o.strain;
                row.quantity += o.seeds;
                break;
            }
        break;
    case OfferGoods::Ounces: {
        // Bought ounces always go to the last stash row, marked kBoughtStrain whatever strain it
        // held before.
        auto& row = s.harvest.stash[kStashRows - 1];
        row.hstrain = kBoughtStrain;
        row.oz += o.ounces;
        // Value is recomputed for the whole row at the current price: 0.5 oz already there plus 1
        // oz at p1 150 gives 225.
        row.value = s.market.p1 * row.oz;
        row.active = true;
        row.markAvailable = true;
        break;
    }
    }
}

// ---- the advice list ------------------------------------------------------------------------

// How an entry's text is made when its condition holds: the text alone; the text around the
// name of the plant the condition found (and its place's number); the text around the name of
// the entry's strain. Two entries run a rule instead, and only on the second and third draws.
enum class Says { Nothing, Text, Plant, PlantAndPlace, Strain, Deficiency, Offers };

// An entry's condition: 0 when it says nothing now, else the plant place its text names (any
// other number for a text that names none). `arg` is the entry's place, strain or rank.
using Condition = int (*)(const GameState& s, int arg);

struct AdviceEntry {
    Says says;
    Condition holds;          // none: always
    int arg = 0;              // a plant place, a reminder's strain, a status rank, a nutrient
    std::string_view text;    // the whole text, or its pattern: %1 the name, %2 the place's number
};

// For entries whose text names no plant, so any non-zero will do.
int when(bool holds) { return holds ? 1 : 0; }

int noLamp(const GameState& s, int) { return when(!ownsLamp(s)); }
int noHumidifier(const GameState& s, int) { return when(humidifierNotOwned(s)); }
int humidifierOff(const GameState& s, int) { return when(humidifierSetting(s) == HumidifierSetting::Off); }
// Both rumours read only p1: 195 and up warns of a fall, 105 and down of a rise; between them
// neither holds.
int priceHigh(const GameState& s, int) { return when(s.market.p1 >= 195); }
int priceLow(const GameState& s, int) { return when(s.market.p1 <= 105); }
// Only the second place is looked at.
int secondPlaceFree(const GameState& s, int) { return when(s.slot(2).strain.empty()); }
int noFan(const GameState& s, int) { return when(!fanOwned(s)); }
// Only the first place is checked: a light assigned to it without a cycle.
int lampWithoutCycle(const GameState& s, int) {
    const PlantSlot& p = s.slot(1);
    return when(!p.light.empty() && !plant::hasCycle(p));
}
// Returns the place itself so the text can name that plant: plant 3 at day 7 in a 3.5 inch pot
// gives 3, and kTransplant then reads plant3.
int outgrowsSmallPot(const GameState& s, int n) {
    const PlantSlot& p = s.slot(n);
    return p.days.isSet() && daysAtLeast(p, 7) && p.potsize == PotSize::Inch3_5 ? n : 0;
}
// The same at 15 days for the 5 inch pot, so a plant moved up once is told again later.
int outgrowsMediumPot(const GameState& s, int n) {
    const PlantSlot& p = s.slot(n);
    return p.days.isSet() && daysAtLeast(p, 15) && p.potsize == PotSize::Inch5_0 ? n : 0;
}
// From day 45 a plant still vegetating is offered the switch to 12/12.
int readyToFlower(const GameState& s, int n) {
    const PlantSlot& p = s.slot(n);
    return p.days.isSet() && daysAtLeast(p, 45) && plant::isVegetating(p) ? n : 0;
}
// No plant shows any of the level, while the first has gone long without nutrients.
int unfed(const GameState& s, int level) {
    // The first place gates it: at least 10 days old and a nutrients count of at least 100.
    const PlantSlot& first = s.slot(1);
    if (!(daysAtLeast(first, 10) && first.nutrients.value() >= 100)) return 0;
    // level picks the member: 0 Potassium, 1 nitrogen, 2 Phosphours, matching entries 26 to 28.
    constexpr double PlantStats::*kLevels[] = {&PlantStats::Potassium, &PlantStats::nitrogen, &PlantStats::Phosphours};
    for (const auto& p : s.slots)
        if (!showsZero(p.*kLevels[level])) return 0;
    return 1;
}
// The first plant at 7 days or more under the one-day step is told to use six hours.
int daysOnEarlyPlant(const GameState& s, int) { return when(daysAtLeast(s.slot(1), 7) && s.main.timeStep == TimeStep::Day); }
// The reverse: up to 4 days under six hours; four entries carry it, so it comes up four times as
// often.
int hoursOnYoungPlant(const GameState& s, int) { return when(s.slot(1).days.value() <= 4 && s.main.timeStep == TimeStep::SixHours); }
// k is a reminder index, not a strain index; reminderStrainGrown maps it.
int strainNotGrown(const GameState& s, int k) { return when(!reminderStrainGrown(s, k)); }
// Every plant with a low pH qualifies; the last one is named.
int lowPh(const GameState& s, int) {
    int last = 0;
    for (int n = 1; n <= kSlots; ++n)
        if (daysAtLeast(s.slot(n), 7) && s.slot(n).ph <= 6.5) last = n;
    return last;
}
int weak(const GameState& s, int n) {
    const PlantSlot& p = s.slot(n);
    // A bar of 50 or lower on a place with a day count returns the place.
    return p.days.isSet() && p.bar <= 50 ? n : 0;
}
int dry(const GameState& s, int n) {
    const PlantSlot& p = s.slot(n);
    // Moisture under 20 on a place with a day count returns the place; 20 itself does not count.
    return p.moisture < 20 && p.days.isSet() ? n : 0;
}
int lowCash(const GameState& s, int) { return when(s.main.budget <= 20); }
int noStash(const GameState& s, int) { return when(s.main.stash == 0); }
int warm(const GameState& s, int) { return when(s.main.temperature > 10); }
// Needs both ref at 400 or more and the bottom rank's title enabled.
int stillClueless(const GameState& s, int) { return when(s.main.ref >= 400 && titleEnabled(s, kBottomRank)); }
// arg is a rank number here, set by status().
int hasRank(const GameState& s, int rank) { return when(titleEnabled(s, rank)); }

// %1 takes the plant's strain, %2 its place's number from digit.
constexpr std::string_view kTransplant = CANOPIA_TEXT("Game", "It is recommended that you transplant your %1 (plant%2) into a bigger pot/container.");
constexpr std::string_view kFlower = CANOPIA_TEXT("Game", "Now would be a suitable time to switch your %1 (plant%2) to a '12/12' light cycle to stimulate flowering.");
constexpr std::string_view kOneDay = CANOPIA_TEXT("Game", "For the first few days of your plants growth it is recommended that you switch to '1 Day' option in the time box.");
constexpr std::string_view kNotGrown = CANOPIA_TEXT("Game", "You have not yet grown the strain %1. To view all strains you have/haven't grown go to the objectives window and click 'Strains Grown'.");
constexpr std::string_view kWeak = CANOPIA_TEXT("Game", "Your %1's health is below 50%!");
constexpr std::string_view kDry = CANOPIA_TEXT("Game", "The moisture of the soil for your %1 is low. You can check this from the watering section.");

constexpr AdviceEntry nothing{Says::Nothing, nullptr, 0, {}};
// With no condition an entry holds on every draw, as performAdviceEntry then takes n as 1.
constexpr AdviceEntry text(std::string_view t, Condition c = nullptr) { return {Says::Text, c, 0, t}; }
constexpr AdviceEntry transplant(Condition c, int n) { return {Says::PlantAndPlace, c, n, kTransplant}; }
constexpr AdviceEntry flower(int n) { return {Says::PlantAndPlace, readyToFlower, n, kFlower}; }
// reminder(k) asks about kReminderStrains[k] and names it in kNotGrown.
constexpr AdviceEntry reminder(int k) { return {Says::Strain, strainNotGrown, k, kNotGrown}; }
constexpr AdviceEntry weakPlant(int n) { return {Says::Plant, weak, n, kWeak}; }
constexpr AdviceEntry dryPlant(int n) { return {Says::Plant, dry, n, kDry}; }
// Rule entries carry no condition or text; the nutrient travels in arg.
constexpr AdviceEntry deficiency(Nutrient x) { return {Says::Deficiency, nullptr, static_cast<int>(x), {}}; }
// Rank falls as k rises: status(0), Newbie, asks for kBottomRank - 1 and status(7), Supreme, for
// kBottomRank - 8; entry 74 covers kBottomRank itself.
constexpr AdviceEntry status(int k) { return {Says::Text, hasRank, kBottomRank - 1 - k, kStatusReminders[k]}; }

// The advice list, entry by entry: one of them is drawn four times a turn.
constexpr AdviceEntry kAdvice[kAdviceEntries] = {
    /* 0 */ text(CANOPIA_TEXT("Game", "You have not yet bought a light, to do so click on 'shopping' and then click on 'lights' at the bottom of the form. You can then select an appropriate light to buy for your plants."), noLamp),
    /* 1 */ text(CANOPIA_TEXT("Game", "You have not yet bought a humidifier, this will help to control the humidity of your grow room thus increasing the quality of your plants outcome. To buy a humidifier click on 'Shopping' then click on 'Equipment' at the bottom of the form and finally select the humidifer and click to buy it."), noHumidifier),
    /* 2 */ text(CANOPIA_TEXT("Game", "You have bought a humidifer but it is switched off, humidity should be controlled thoughtout the plants lifespan. To switch your humidifier back on go to options > humidifier > on in the options menu."), humidifierOff),
    /* 3 */ text(CANOPIA_TEXT("Game", "Rumour has it that there will soon be a decrease in the price of marijuana."), priceHigh),
    /* 4 */ text(CANOPIA_TEXT("Game", "Rumour has it that there will soon be an increase in the price of marijuana."), priceLow),
    /* 5 */ text(CANOPIA_TEXT("Game", "For maximum profit use all your plant tab spaces."), secondPlaceFree),
    /* 6 */ nothing,
    /* 7 */ nothing,
    /* 8 */ text(CANOPIA_TEXT("Game", "You have not yet bought a fan for your plants. This item is useful to control the temperature of your grow room. To buy a fan look under 'Equipment' in the 'Shopping' section."), noFan),
    /* 9 */ text(CANOPIA_TEXT("Game", "You have bought a light but you have not yet switched it on by setting it a light cycle. (18/6 Recommended start)"), lampWithoutCycle),
    /* 10 */ text(CANOPIA_TEXT("Game", "You have bought a light but you have not yet switched it on by setting it a light cycle. (18/6 Recommended start)"), lampWithoutCycle),
    /* 11 */ transplant(outgrowsSmallPot, 1),
    /* 12 */ transplant(outgrowsSmallPot, 2),
    /* 13 */ transplant(outgrowsSmallPot, 3),
    /* 14 */ transplant(outgrowsSmallPot, 4),
    /* 15 */ transplant(outgrowsSmallPot, 5),
    /* 16 */ transplant(outgrowsMediumPot, 1),
    /* 17 */ transplant(outgrowsMediumPot, 2),
    /* 18 */ transplant(outgrowsMediumPot, 3),
    /* 19 */ transplant(outgrowsMediumPot, 4),
    /* 20 */ transplant(outgrowsMediumPot, 5),
    /* 21 */ flower(1),
    /* 22 */ flower(2),
    /* 23 */ flower(3),
    /* 24 */ flower(4),
    /* 25 */ flower(5),
    /* 26 */ {Says::Text, unfed, 0, CANOPIA_TEXT("Game", "To reduce the risk of potassium deficiency it is recommended that you feed your plants some potassium. (Click on 'Water' and select the nutrients to add)")},
    /* 27 */ {Says::Text, unfed, 1, CANOPIA_TEXT("Game", "Throughout a plants life cycle it is important that it has sufficient nitrogen to grow. To reduce the risk of nitrogen deficiency it is recommended that you feed your plants some nitrogen. (Click on 'Water' and select the nutrients to add)")},
    /* 28 */ {Says::Text, unfed, 2, CANOPIA_TEXT("Game", "Especially during the flowering stage of a plant, it is important that it has sufficient phosphours to grow. To reduce the risk of phosphours deficiency it is recommended that you feed your plants some phosphours. (Click on 'Water' and select the nutrients to add)")},
    /* 29 */ text(CANOPIA_TEXT("Game", "It is recommended that you switch to '6 Hours' in the time box. This will ensure that you don't miss any information and that your plants recieve the necessary attention."), daysOnEarlyPlant),
    /* 30 */ text(kOneDay, hoursOnYoungPlant),
    /* 31 */ text(kOneDay, hoursOnYoungPlant),
    /* 32 */ text(kOneDay, hoursOnYoungPlant),
    /* 33 */ text(kOneDay, hoursOnYoungPlant),
    /* 34 */ text(CANOPIA_TEXT("Game", "Remember that your money must last you until the end of the game and that the 'personal use' handicap is taken off your money weekly if you have no stash.")),
    /* 35 */ {Says::Offers, nullptr, 0, {}},
    /* 36 */ deficiency(Nutrient::Calcium),
    /* 37 */ deficiency(Nutrient::Nitrogen),
    /* 38 */ deficiency(Nutrient::Phosphorus),
    /* 39 */ deficiency(Nutrient::Potassium),
    /* 40 */ nothing,
    /* 41 */ text(CANOPIA_TEXT("Game", "Big Bud will produce the largest yield from strains available.")),
    /* 42 */ text(CANOPIA_TEXT("Game", "TOP 44 is the fasted growing plant from the strains available.")),
    /* 43 */ text(CANOPIA_TEXT("Game", "You should aim for a temperature of around 80F")),
    /* 44 */ reminder(0),
    /* 45 */ reminder(1),
    /* 46 */ reminder(2),
    /* 47 */ reminder(3),
    /* 48 */ reminder(4),
    /* 49 */ reminder(5),
    /* 50 */ reminder(6),
    /* 51 */ reminder(7),
    /* 52 */ reminder(8),
    /* 53 */ reminder(9),
    /* 54 */ reminder(10),
    /* 55 */ reminder(11),
    /* 56 */ reminder(12),
    /* 57 */ reminder(13),
    /* 58 */ reminder(14),
    /* 59 */ {Says::Plant, lowPh, 0, CANOPIA_TEXT("Game", "It is recommended that you give your %1 some calcium. Marijuana will grow in conditions of pH 5 - 9, you should aim pH 7.0 for optimum growth.")},
    /* 60 */ weakPlant(1),
    /* 61 */ weakPlant(2),
    /* 62 */ weakPlant(3),
    /* 63 */ weakPlant(4),
    /* 64 */ weakPlant(5),
    /* 65 */ text(CANOPIA_TEXT("Game", "MBY Top 3 Growing Tips - 1. Don't over do it! The biggest problem faced by beginners is their lack of patience. 2. Buy the biggest light you can afford, it is one of the biggest factors that will affect a plants growth. 3. Tell no-one! Don't expect someone else to keep a secret you can't keep yourself.")),
    /* 66 */ dryPlant(1),
    /* 67 */ dryPlant(2),
    /* 68 */ dryPlant(3),
    /* 69 */ dryPlant(4),
    /* 70 */ dryPlant(5),
    /* 71 */ text(CANOPIA_TEXT("Game", "You are running low on cash!"), lowCash),
    /* 72 */ text(CANOPIA_TEXT("Game", "You don't have any stash, you can buy some from the 'Value' section"), noStash),
    /* 73 */ text(CANOPIA_TEXT("Game", "The temperature of your grow room is a little high, you can use a fan to control this."), warm),
    /* 74 */ text(CANOPIA_TEXT("Game", "Your current status is 'Clueless' perhaps you should take a look at the help files?"), stillClueless),
    /* 75 */ status(0),
    /* 76 */ status(1),
    /* 77 */ status(2),
    /* 78 */ status(3),
    /* 79 */ status(4),
    /* 80 */ status(5),
    /* 81 */ status(6),
    /* 82 */ status(7),
    /* 83 */ text(CANOPIA_TEXT("Game", "You will need to water your plants more during the Vegetation stage when they are bigger.")),
    /* 84 */ nothing,
};

} // namespace

// Each of the kAdviceDraws draws takes one entry from the random source, whatever that entry then
// does, and passes its draw number on, which decides whether rule entries act.
void adviceStep(Game& g) {
    if (g.s.feed.isnew) return;
    for (int draw = 1; draw <= kAdviceDraws; ++draw) performAdviceEntry(g, g.rng.below(kAdviceEntries), draw);
}

void performAdviceEntry(Game& g, int e, int draw) {
    // An entry number outside the table is ignored, so callers may pass any int.
    if (e < 0 || e >= kAdviceEntries) return;
    const AdviceEntry& a = kAdvice[e];
    GameState& s = g.s;
    // Rule entries act on the second and third draws only; on the others they do nothing.
    const bool middleDraw = draw == 2 || draw == 3;
    // Rule entries are handled before any condition, since they have none; the rest fall through.
    switch (a.says) {
    case Says::Nothing: return;
    case Says::Deficiency:
        if (middleDraw) deficiencyCheck(g, static_cast<Nutrient>(a.arg));
        return;
    case Says::Offers:
        if (middleDraw) friendsOffers(g);
        return;
    default: break;
    }
    // n is the place the condition found, or 1 for an unconditional entry; for plain texts only
    // its being non-zero matters.
    const int n = a.holds ? a.holds(s, a.arg) : 1;
    if (n == 0) return;
    switch (a.says) {
    case Says::Text: feed::showOnly(s.feed, a.text); break;
    case Says::Plant: feed::showOnly(s.feed, a.text, {s.slot(n).strain}); break;
    case Says::PlantAndPlace: feed::showOnly(s.feed, a.text, {s.slot(n).strain, digit(n)}); break;
    // Reminders name their strain from arg, not from n, which is only 1 here.
    case Says::Strain: feed::showOnly(s.feed, a.text, {kReminderStrains[a.arg]}); break;
    default: break;
    }
}

void friendsOffers(Game& g) {
    GameState& s = g.s;
    // One more call to the random source; f past the last offer makes no offer, yet the cash
    // rewrite and stash total below run on every call.
    const int f = g.rng.below(kFriendOffers);
    if (f < static_cast<int>(std::size(kOffers))) {
        const Offer& o = kOffers[f];
        if (offerHolds(s, o)) {
            // Made once per game, whatever the answer.
            offerFlag(s, o) = true;
            // On yes the price is taken through setCash before the goods arrive; a no leaves
            // budget and goods as they were.
            if (g.ui().askYesNoDefaultNo(o.question)) {
                setCash(g, s.main.budget - o.price);
                deliver(s, o);
            }
        }
    }
    rewriteCash(g);
    stashTotal(g);
}

void basementStep(Game& g) {
    // Each occupied place loses 0.02 health per call, with no lower bound applied here.
    for (auto& p : g.s.slots)
        if (p.status != PlantStatus::Empty) p.health -= 0.02;
}

} // namespace canopia
