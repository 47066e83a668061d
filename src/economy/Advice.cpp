#include "economy/Advice.h"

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

namespace canopia {

namespace {

// ---- reading the grow room ------------------------------------------------------------------

// A level or a number "is 0" as the game shows it: the text "0".
bool showsZero(double v) { return formatNumber(v) == "0"; }

bool daysAtLeast(const PlantSlot& p, double d) { return p.days.value() >= d; }

// Ownership is read off the Options menu: a device not owned has every entry unavailable.
bool humidifierNotOwned(const GameState& s) { return !s.main.menus.humidOn && !s.main.menus.humidOff; }

bool ownsLamp(const GameState& s, const char* name = nullptr) {
    for (const auto& row : s.lighting.lamps)
        if (name ? row.type == name : !row.type.empty()) return true;
    return false;
}

bool grown(const GameState& s, const char* harvestedName) {
    const auto& keys = strainGrownKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (std::string_view(keys[i].harvestedName) == harvestedName) return s.progress.strainsGrown[i];
    return false;
}

// A plant place's number as the advice texts write it.
std::string_view digit(int n) {
    static constexpr std::string_view digits[] = {"0", "1", "2", "3", "4", "5"};
    return n >= 0 && n <= kSlots ? digits[n] : "?";
}

// The strains the reminders of entries 44 to 58 name: Aurora Indica has none, Shiva two.
constexpr const char* kReminderStrains[] = {
    "Master Kush", "Afghan", "Northern Lights", "White Widow", "Citral", "Big Bud", "Haze", "PPP",
    "Crystal", "TOP 44", "Shiva", "Misty", "Northern Bright", "Kaya", "Shiva"};

// Entries 75 to 82: the status reminders, from "Newbie Grower" (rank 9) up to "Supreme Grower".
constexpr const char* kStatusReminders[] = {
    "Your current status is 'Newbie Grower'.",
    "Your current status is 'Learning Grower' - getting better!",
    "Your current status is 'Average Grower'.",
    "Your current status is 'Good Grower'.",
    "Your current status is 'Excellent Grower' - looks like you know your stuff.",
    "Your current status is 'Advanced Grower'.",
    "Your current status is 'Insane Grower' - not far to go!.",
    "Your current status is 'Supreme Grower'."};

// ---- the friends' offers --------------------------------------------------------------------

enum class Goods { Lamp, Fan, Seeds, Ounces };

struct Offer {
    int flag;                  // 1..7: the friends flag Check<flag>
    double price;
    Goods goods;
    const char* strain;        // seeds
    int seeds;
    double ounces;
    const char* question;
};

constexpr Offer kOffers[] = {
    {1, 100, Goods::Lamp, nullptr, 0, 0,
     "A friend has offered to sell you a 1000 watt HPS light for £100, would you like to buy it off him?"},
    {2, 5, Goods::Fan, nullptr, 0, 0,
     "A friend has offered to sell you a fan for £5, would you like to buy it off him?"},
    {3, 10, Goods::Seeds, "Master Kush", 10, 0,
     "A friend has offered to sell you a 10 pack of Master Kush seeds for £10, would you like to buy it off him?"},
    {4, 70, Goods::Ounces, nullptr, 0, 1,
     "A friend has offered to sell you an ounce for £70, would you like to buy it off him?"},
    {4, 40, Goods::Ounces, nullptr, 0, 0.5,
     "A friend has offered to sell you half an ounce for £40, would you like to buy it off him?"},
    {4, 5, Goods::Seeds, "White Widow", 10, 0,
     "A friend has offered to sell you a 10 pack of White Widow seeds for £5, would you like to buy it off him?"},
    {5, 30, Goods::Ounces, nullptr, 0, 0.5,
     "A friend has offered to sell you half an ounce for £30, would you like to buy it off him?"},
    {6, 5, Goods::Seeds, "Afghan", 10, 0,
     "A friend has offered to sell you a 10 pack of Afghan seeds for £5, would you like to buy it off him?"},
    {7, 5, Goods::Seeds, "Haze", 20, 0,
     "A friend has offered to sell you a 20 pack of Haze seeds for £5, would you like to buy it off him?"},
};

constexpr const char* kOfferedLamp = "1000w HPS";

bool& offerFlag(GameState& s, const Offer& o) { return s.hidden.friends[static_cast<size_t>(o.flag - 1)]; }

bool offerHolds(const GameState& s, const Offer& o) {
    if (s.hidden.friends[static_cast<size_t>(o.flag - 1)] || s.main.budget < o.price) return false;
    if (o.goods == Goods::Lamp)
        return !ownsLamp(s, kOfferedLamp) && s.lighting.lamps[0].type.empty() && s.hidden.sex == Sex::Male;
    if (o.goods == Goods::Fan) {
        const auto& m = s.main.menus;
        return !m.fanFast && !m.fanNormal && !m.fanSlow;
    }
    return true;
}

void deliver(GameState& s, const Offer& o) {
    switch (o.goods) {
    case Goods::Lamp:
        for (auto& row : s.lighting.lamps)
            if (row.type.empty()) {
                row.type = kOfferedLamp;
                break;
            }
        break;
    case Goods::Fan: {
        auto& m = s.main.menus;
        m.fanNormal = false;
        m.fanFast = m.fanSlow = m.fanOff = true;
        break;
    }
    case Goods::Seeds:
        // The first row that is free or holds the strain; with none the seeds are lost.
        for (auto& row : s.seeds)
            if (row.strain.empty() || row.strain == o.strain) {
                row.strain = o.strain;
                row.quantity += o.seeds;
                break;
            }
        break;
    case Goods::Ounces: {
        auto& row = s.harvest.stash[kStashRows - 1];
        row.hstrain = kBoughtStrain;
        row.oz += o.ounces;
        row.value = s.market.p1 * row.oz;
        row.active = true;
        row.markAvailable = true;
        break;
    }
    }
}

} // namespace

void adviceStep(Game& g) {
    if (g.s.feed.isnew) return;
    for (int draw = 1; draw <= kAdviceDraws; ++draw) performAdviceEntry(g, g.rng.below(kAdviceEntries), draw);
}

void performAdviceEntry(Game& g, int e, int draw) {
    GameState& s = g.s;
    const PlantSlot& first = s.slot(1);
    auto show = [&s](std::string_view text) { feed::showOnly(s.feed, text); };
    auto showJoined = [&s](std::initializer_list<std::string_view> pieces) { feed::showOnly(s.feed, pieces); };
    const bool middleDraw = draw == 2 || draw == 3;

    if (e >= 11 && e <= 20) {
        const int n = e <= 15 ? e - 10 : e - 15;
        const PlantSlot& p = s.slot(n);
        const bool due = e <= 15 ? daysAtLeast(p, 7) && p.potsize == PotSize::Inch3_5 : daysAtLeast(p, 15) && p.potsize == PotSize::Inch5_0;
        if (p.days.isSet() && due)
            showJoined({"It is recommended that you transplant your ", p.strain, " (plant", digit(n), ") into a bigger pot/container."});
        return;
    }
    if (e >= 21 && e <= 25) {
        const int n = e - 20;
        const PlantSlot& p = s.slot(n);
        if (p.days.isSet() && daysAtLeast(p, 45) && plant::isVegetating(p))
            showJoined({"Now would be a suitable time to switch your ", p.strain, " (plant", digit(n), ") to a '12/12' light cycle to stimulate flowering."});
        return;
    }
    if (e >= 26 && e <= 28) {
        double PlantStats::*level = e == 26 ? &PlantStats::Potassium : e == 27 ? &PlantStats::nitrogen : &PlantStats::Phosphours;
        bool noneFed = true;
        for (const auto& p : s.slots) noneFed = noneFed && showsZero(p.*level);
        if (!(daysAtLeast(first, 10) && first.nutrients.value() >= 100 && noneFed)) return;
        if (e == 26)
            show("To reduce the risk of potassium deficiency it is recommended that you feed your plants some potassium. (Click on 'Water' and select the nutrients to add)");
        else if (e == 27)
            show("Throughout a plants life cycle it is important that it has sufficient nitrogen to grow. To reduce the risk of nitrogen deficiency it is recommended that you feed your plants some nitrogen. (Click on 'Water' and select the nutrients to add)");
        else
            show("Especially during the flowering stage of a plant, it is important that it has sufficient phosphours to grow. To reduce the risk of phosphours deficiency it is recommended that you feed your plants some phosphours. (Click on 'Water' and select the nutrients to add)");
        return;
    }
    if (e >= 30 && e <= 33) {
        if (first.days.value() <= 4 && s.main.timeStep == TimeStep::SixHours)
            show("For the first few days of your plants growth it is recommended that you switch to '1 Day' option in the time box.");
        return;
    }
    if (e >= 36 && e <= 39) {
        if (!middleDraw) return;
        deficiencyCheck(g, e == 36 ? Nutrient::Calcium : e == 37 ? Nutrient::Nitrogen
                           : e == 38 ? Nutrient::Phosphorus : Nutrient::Potassium);
        return;
    }
    if (e >= 44 && e <= 58) {
        const char* strain = kReminderStrains[e - 44];
        if (!grown(s, strain))
            showJoined({"You have not yet grown the strain ", strain, ". To view all strains you have/haven't grown go to the objectives window and click 'Strains Grown'."});
        return;
    }
    if (e >= 60 && e <= 64) {
        const int n = e - 59;
        const PlantSlot& p = s.slot(n);
        if (p.days.isSet() && p.bar <= 50) showJoined({"Your ", p.strain, "'s health is below 50%!"});
        return;
    }
    if (e >= 66 && e <= 70) {
        const int n = e - 65;
        const PlantSlot& p = s.slot(n);
        if (p.moisture < 20 && p.days.isSet())
            showJoined({"The moisture of the soil for your ", p.strain, " is low. You can check this from the watering section."});
        return;
    }
    if (e >= 75 && e <= 82) {
        if (titleEnabled(s, kBottomRank - 1 - (e - 75))) show(kStatusReminders[e - 75]);
        return;
    }

    switch (e) {
    case 0:
        if (!ownsLamp(s))
            show("You have not yet bought a light, to do so click on 'shopping' and then click on 'lights' at the bottom of the form. You can then select an appropriate light to buy for your plants.");
        break;
    case 1:
        if (humidifierNotOwned(s))
            show("You have not yet bought a humidifier, this will help to control the humidity of your grow room thus increasing the quality of your plants outcome. To buy a humidifier click on 'Shopping' then click on 'Equipment' at the bottom of the form and finally select the humidifer and click to buy it.");
        break;
    case 2:
        if (humidifierSetting(s) == HumidifierSetting::Off)
            show("You have bought a humidifer but it is switched off, humidity should be controlled thoughtout the plants lifespan. To switch your humidifier back on go to options > humidifier > on in the options menu.");
        break;
    case 3:
        if (s.market.p1 >= 195) show("Rumour has it that there will soon be a decrease in the price of marijuana.");
        break;
    case 4:
        if (s.market.p1 <= 105) show("Rumour has it that there will soon be an increase in the price of marijuana.");
        break;
    case 5:
        if (s.slot(2).strain.empty()) show("For maximum profit use all your plant tab spaces.");
        break;
    case 8:
        if (!fanOwned(s))
            show("You have not yet bought a fan for your plants. This item is useful to control the temperature of your grow room. To buy a fan look under 'Equipment' in the 'Shopping' section.");
        break;
    case 9:
    case 10:
        if (!first.light.empty() && !plant::hasCycle(first))
            show("You have bought a light but you have not yet switched it on by setting it a light cycle. (18/6 Recommended start)");
        break;
    case 29:
        if (daysAtLeast(first, 7) && s.main.timeStep == TimeStep::Day)
            show("It is recommended that you switch to '6 Hours' in the time box. This will ensure that you don't miss any information and that your plants recieve the necessary attention.");
        break;
    case 34:
        show("Remember that your money must last you until the end of the game and that the 'personal use' handicap is taken off your money weekly if you have no stash.");
        break;
    case 35:
        if (middleDraw) friendsOffers(g);
        break;
    case 41:
        show("Big Bud will produce the largest yield from strains available.");
        break;
    case 42:
        show("TOP 44 is the fasted growing plant from the strains available.");
        break;
    case 43:
        show("You should aim for a temperature of around 80F");
        break;
    case 59: {
        // Every qualifying plant is advised in turn; the last one's text is the one that stays.
        int last = 0;
        for (int n = 1; n <= kSlots; ++n)
            if (daysAtLeast(s.slot(n), 7) && s.slot(n).ph <= 6.5) last = n;
        if (last)
            showJoined({"It is recommended that you give your ", s.slot(last).strain, " some calcium. Marijuana will grow in conditions of pH 5 - 9, you should aim pH 7.0 for optimum growth."});
        break;
    }
    case 65:
        show("MBY Top 3 Growing Tips - 1. Don't over do it! The biggest problem faced by beginners is their lack of patience. 2. Buy the biggest light you can afford, it is one of the biggest factors that will affect a plants growth. 3. Tell no-one! Don't expect someone else to keep a secret you can't keep yourself.");
        break;
    case 71:
        if (s.main.budget <= 20) show("You are running low on cash!");
        break;
    case 72:
        if (s.main.stash == 0) show("You don't have any stash, you can buy some from the 'Value' section");
        break;
    case 73:
        if (s.main.temperature > 10) show("The temperature of your grow room is a little high, you can use a fan to control this.");
        break;
    case 74:
        if (s.main.ref >= 400 && titleEnabled(s, kBottomRank))
            show("Your current status is 'Clueless' perhaps you should take a look at the help files?");
        break;
    case 83:
        show("You will need to water your plants more during the Vegetation stage when they are bigger.");
        break;
    default:   // 6, 7, 40, 84: nothing
        break;
    }
}

void friendsOffers(Game& g) {
    GameState& s = g.s;
    const int f = g.rng.below(kFriendOffers);
    if (f < static_cast<int>(std::size(kOffers))) {
        const Offer& o = kOffers[f];
        if (offerHolds(s, o)) {
            // Made once per game, whatever the answer.
            offerFlag(s, o) = true;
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
    for (auto& p : g.s.slots)
        if (p.status != PlantStatus::Empty) p.health -= 0.02;
}

} // namespace canopia
