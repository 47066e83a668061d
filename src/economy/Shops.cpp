#include "economy/Shops.h"

#include "economy/Cash.h"
#include "health/Climate.h"
#include "lifecycle/Potting.h"

namespace canopia {

namespace {

int index(ShopId shop) { return static_cast<int>(shop); }

// What an entry of the compost and pots shop puts into the pot window.
enum class PotItem { None, Compost, Pots, Vermiculite, Perlite };
struct PotPurchase {
    const char* entry;
    PotItem item;
    const char* stockName;   // the compost name written into the bag
    int size;                // pot size 1..4
    int pack;
};

constexpr PotPurchase kPotPurchases[] = {
    {"Multipurpose compost", PotItem::Compost, "Multipurpose Compost", 0, 0},
    {"Seed and Potting Compost", PotItem::Compost, "Seed and Potting Compost", 0, 0},
    {"Seed Compost", PotItem::Compost, "Seed Compost", 0, 0},
    {"Potting Compost", PotItem::Compost, "Potting Compost", 0, 0},
    {"Container Compost", PotItem::Compost, "Container Compost", 0, 0},
    {"Propagation Compost", PotItem::Compost, "Propagation Compost", 0, 0},
    {"3.5 inch pots (Ten pack)", PotItem::Pots, nullptr, 1, 10},
    {"5.0 inch pots (Ten pack)", PotItem::Pots, nullptr, 2, 10},
    {"1 gallon container", PotItem::Pots, nullptr, 3, 1},
    {"3 gallon container", PotItem::Pots, nullptr, 4, 1},
    {"Vermiculite", PotItem::Vermiculite, nullptr, 0, 0},
    {"Perlite", PotItem::Perlite, nullptr, 0, 0},
};

const PotPurchase* potPurchase(const std::string& entry) {
    for (const auto& p : kPotPurchases)
        if (entry == p.entry) return &p;
    return nullptr;
}

const CatalogueEntry* selectedEntry(const GameState& s, ShopId shop) {
    const auto& list = catalogue(shop);
    int i = s.shops[index(shop)].selected;
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(i)];
}

// Each placement returns the refusal to show, or nullptr when the item found its place.

const char* placeSeeds(GameState& s, const std::string& strain) {
    for (auto& row : s.seeds) {
        if (row.strain.empty() || row.strain == strain) {
            row.strain = strain;
            row.quantity += 10;
            return nullptr;
        }
    }
    return "You already have enough seeds.";
}

const char* placePotItem(GameState& s, const std::string& entry) {
    const PotPurchase* p = potPurchase(entry);
    if (!p) return nullptr;
    auto& w = s.pots;
    switch (p->item) {
    case PotItem::Compost:
        // Bags are never merged, even of the same compost.
        for (auto& bag : w.bags) {
            if (!bag.type.empty()) continue;
            bag.type = p->stockName;
            bag.litres = 50;
            return nullptr;
        }
        return "You have run out of storage space.";
    case PotItem::Pots: {
        auto& size = w.sizes[static_cast<size_t>(p->size - 1)];
        size.count += p->pack;
        return nullptr;
    }
    case PotItem::Vermiculite: w.vermiculiteOwned = true; return nullptr;
    case PotItem::Perlite: w.perliteOwned = true; return nullptr;
    case PotItem::None: break;
    }
    return nullptr;
}

const char* placeLamp(GameState& s, const std::string& lamp) {
    for (auto& row : s.lighting.lamps) {
        if (!row.type.empty()) continue;
        row.type = lamp;
        return nullptr;
    }
    return "You have run out of storage space.";
}

const char* placeEquipment(GameState& s, const std::string& entry) {
    auto& mn = s.main.menus;
    if (entry == "Humidifier") {
        if (humidifierSetting(s) != HumidifierSetting::None) return "You already have this item.";
        mn.humidOn = false;          // it arrives switched on
        mn.humidOff = true;
        s.main.humidityUsable = true;
    } else if (entry == "Fan") {
        if (fanSetting(s) != FanSetting::None) return "You already have this item.";
        mn.fanNormal = false;
        mn.fanFast = mn.fanSlow = mn.fanOff = true;
    } else if (entry == "Mini Heater") {
        if (heaterSetting(s) != HeaterSetting::None) return "You already have this item.";
        mn.heaterLow = false;
        mn.heaterHigh = mn.heaterOff = true;
    } else if (entry == "pH Tester") {
        s.hidden.phtester = YesNo::Yes;
        for (auto& slot : s.slots)
            if (slot.status == PlantStatus::Planted || slot.status == PlantStatus::Vegetating || slot.status == PlantStatus::Flowering)
                slot.phReading = formatNumber(slot.ph);
    }
    return nullptr;
}

const char* confirmation(ShopId shop, int level) {
    switch (shop) {
    case ShopId::Seeds:
        return level == 3 ? "You have bought 10 new seeds."
                          : "You have bought 10 new seeds, to germinate them or view your current stock click on 'seeds'.";
    case ShopId::Compost:
        return level == 3 ? "You have bought some compost."
                          : "You have bought some compost, to use it or view your current stock click on 'pot size'.";
    case ShopId::Lights:
        if (level == 1) return "You have bought a new light, to use it select a plant from one of the tabs and then click on 'lights'.";
        if (level == 2) return "You have bought a new light, to view your current stock click on 'lights'.";
        return "You have bought a new light.";
    case ShopId::Equipment:
        break;
    }
    return nullptr;
}

} // namespace

const std::vector<CatalogueEntry>& catalogue(ShopId shop) {
    static const std::vector<CatalogueEntry> seeds{
        {"------Normal Indoor Seeds------", 0, ""},
        {"Master Kush", 10, "This plant is a 2 time winner of the cannabis cup. Master kush is a strong plant for almost all climates. Only the real cool countries out will have a second guess. This plant has maintained a high quality with a great taste. Flowering within 8 weeks makes it an excellent choice. This plant is a tetraploide kind, which means that it can show female flowers in the splitting of the internodes making it unique."},
        {"Afghan", 10, "Strong odour with large fat leaves and big round buds. Pure Indica. The seeds are from Afghanistan, but selected and stabilised in Holland. Outside & inside cultivation early flowering - 8 weeks."},
        {"Northern Lights", 10, "Pure Indica 88/89/90. An absolute must for the indoor grower! For the last couple of years the Northern Lights has dominated the various harvest festivals. Compact, powerful with a good yield and exceptional resin production. The most lucrative plant for the indoor grower."},
        {"White Widow", 10, "One of a kind, the winner of the Cannabis Cup '95. This plant is the strongest among the weed species. A short plant with rather large but few leaves. Compact with many exstremely THC-covered buds. Indica Sativa mix. Flowering time 8 weeks"},
        {"Citral", 10, "A nice and mellow herbal taste. Strong hard buds. Produces a very good yield. Mostly Indica."},
        {"Big Bud", 10, "This is one of the oldest commercial flowers. The purpose of the big bud is yield. Big strong flowers with a lot of product. The big bud will flower in 8 weeks with a great skunky taste in quantity."},
        {"Haze", 10, "Sativa indica mix, indoor, 8 weeks flowering. Medium to tall plant, bushy, and a strong high."},
        {"PPP", 10, "This is a very strong variety with loads of crystals and a very good yield. One of the new strongest kinds, very much wanted by growers of the white kinds of grass. Indica Sativa mix."},
        {"Aurora Indica", 10, "Afgan mixed with Northern Light. Produces a mango like odour. Short plant with big buds. Gives a heavy Indica buzz. Inside cultivation - Flowering time 8/9 weeks - Indica"},
        {"Crystal", 10, "This is White Widow re-crossed with Northern Lights. Buds are big and sticky. It has a special, almost kerosene aroma with a quick hitting high. Indica Sativa Mix. Flowering time 9 weeks 1st prize winner highlife 2002!"},
        {"TOP 44", 10, "Commerical plant, unlike the big bud the flowers have a sweeter taste. This is our fastest flowering plant ready in only 6 weeks. Strong and easy to handle also makes a great plant for first timers."},
        {"Shiva", 10, "Pungent Afghan smell with Indica. Bountiful crop with a good quality. Short bushy plant. Mostly Indica. Flowering time 7 weeks"},
        {"Misty", 10, "Misty is a strong flavoured plant that remains short and bushy and produces some great crystals. It is a sister of the now famous White Widow or Snow White. Flowering in 8 weeks with a fruity taste makes her a great choice."},
        {"------Female Indoor Seeds------", 0, ""},
        {"Northern Bright", 20, "Northern light x Haze hybrid, for good yielding and a heavy smoke for long lasting high. The plant has tiny leaves and long strechy buds, indoor plant."},
        {"Kaya", 20, "A 50/50 indica sativa hybrid with sweet tasting buds. Easy to grow for indoor and outdoor. This plant is not that strong so it will give a refreshing feeling during the daytime."},
    };
    static const std::vector<CatalogueEntry> compost{
        {"------Composts------", 0, ""},
        {"Multipurpose compost", 10, "Standard compost with low/moderate nutrient content. pH range 5.5 - 5.8"},
        {"Seed and Potting Compost", 10, "Contains standard base nutrients. pH range 5.5 - 6.0."},
        {"Seed Compost", 10, "Contains standard base nutrients. pH range 5.6 - 5.8."},
        {"Potting Compost", 10, "Contains standard nutrients. pH range 5.6 - 5.8."},
        {"Container Compost", 10, "Low pH with a proportion of soil and bark."},
        {"Propagation Compost", 10, "For seed sowing and cuttings. pH range 5.5 - 5.8."},
        {"------Pots & Containers------", 0, ""},
        {"3.5 inch pots (Ten pack)", 1, "3.5 inch pots (10 pack). Suitable for first few weeks of vegetation."},
        {"5.0 inch pots (Ten pack)", 3, "5 inch pots (10 pack) Suitable up until flowering."},
        {"1 gallon container", 3, "1 gallon container. Suitable for full lifespan of plant."},
        {"3 gallon container", 5, "3 gallon container. This larger container will give your plants roots more space to spread thus increasing the yield of the plant."},
        {"------V & P-------", 0, ""},
        {"Vermiculite", 4, "Vermiculite. Used to mix with compost."},
        {"Perlite", 4, "Perlite. Used to mix with compost."},
    };
    static const std::vector<CatalogueEntry> lights{
        {"------High Pressure Sodium (HPS)------", 0, ""},
        {"70w HPS", 30, "70 watt High Power Sodium. Suitable for a very small grow space."},
        {"150w HPS", 50, "150 watt High Power Sodium. Suitable for small grow space."},
        {"250w HPS", 55, "250 watt High Power Sodium. Suitable for up to 2 feet of grow space."},
        {"400w HPS", 60, "400 watt High Power Sodium. Suitable for up to 3 feet of grow space."},
        {"600w HPS", 70, "600 watt High Power Sodium. Suitable for up to 3.5 feet of grow space."},
        {"1000w HPS", 190, "1000 watt High Power Sodium. Suitable for up to 5 feet of grow space."},
        {"------Metal Halide (MH)------", 0, ""},
        {"70w MH", 35, "70 watt Metal Halide. Suitable for a very small grow space."},
        {"150w MH", 55, "150 watt Metal Halide. Suitable for small grow space."},
        {"250w MH", 60, "250 watt Metal Halide. Suitable for up to 2 feet of grow space."},
        {"400w MH", 65, "400 watt Metal Halide. Suitable for up to 3 feet of grow space."},
        {"600w MH", 75, "600 watt Metal Halide. Suitable for up to 3.5 feet of grow space."},
        {"1000w MH", 205, "1000 watt Metal Halide. Suitable for up to 5 feet of grow space."},
    };
    static const std::vector<CatalogueEntry> equipment{
        {"------Equipment Available------", 0, ""},
        {"Humidifier", 30, "Control the humidity of your grow room. To switch this function on go to 'Options', 'Humidifier', 'On' and then change the humidity via the slider on the main form."},
        {"Fan", 50, "Growing plants need a fan to supply them with fresh co2 and to help them grow strong through resistance against the wind. A fan will also help to control the temperature of your growroom."},
        {"Mini Heater", 55, "Helps to control the temperature of your growroom. To switch this function on go to 'Options', 'Heater', and then select a heat setting."},
        {"pH Tester", 6, "This will allow you to view the pH of your soil from each plants tab."},
    };
    switch (shop) {
    case ShopId::Seeds: return seeds;
    case ShopId::Compost: return compost;
    case ShopId::Lights: return lights;
    case ShopId::Equipment: break;
    }
    return equipment;
}

const char* shopWindowName(ShopId shop) {
    static const char* const names[] = {"dialog2", "Dialog4", "Dialog5", "Dialog7"};
    return names[index(shop)];
}

std::string shopPrompt(ShopId shop) { return shop == ShopId::Seeds ? "Select a strain" : ""; }

// The compost and pots shop opens on the entry its list shows first, so what the player sees
// is what "Buy" buys.
int openingSelection(ShopId shop) {
    switch (shop) {
    case ShopId::Seeds: return -1;
    case ShopId::Compost: return findShopEntry(shop, "Multipurpose compost");
    case ShopId::Lights: return findShopEntry(shop, "150w HPS");
    case ShopId::Equipment: break;
    }
    return findShopEntry(shop, "Humidifier");
}

void openShop(Game& g, ShopId shop) {
    auto& w = g.s.shops[index(shop)];
    // A shop already showing keeps the player's selection.
    if (!g.s.isOpen(shopWindowName(shop))) w.selected = openingSelection(shop);
    w.budgetBox = g.s.main.budgetText;
    g.openWindow(shopWindowName(shop));
}

void closeShop(Game& g, ShopId shop) {
    g.s.shops[index(shop)] = ShopWindow{};
    g.closeWindow(shopWindowName(shop));
}

void switchShop(Game& g, ShopId from, ShopId to) {
    openShop(g, to);
    if (from != to) closeShop(g, from);
}

bool selectShopEntry(Game& g, ShopId shop, int i) {
    if (i < 0 || i >= static_cast<int>(catalogue(shop).size())) return false;
    g.s.shops[index(shop)].selected = i;
    return true;
}

int findShopEntry(ShopId shop, const std::string& text) {
    const auto& list = catalogue(shop);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].text == text) return static_cast<int>(i);
    return -1;
}

int shownPrice(const GameState& s, ShopId shop) {
    const CatalogueEntry* e = selectedEntry(s, shop);
    return e ? e->price : 0;
}

std::string shownInfo(const GameState& s, ShopId shop) {
    const CatalogueEntry* e = selectedEntry(s, shop);
    return e ? e->info : std::string();
}

void buy(Game& g, ShopId shop) {
    GameState& s = g.s;
    const CatalogueEntry* entry = selectedEntry(s, shop);
    const int price = shownPrice(s, shop);
    const char* refusal = nullptr;

    if (shop == ShopId::Equipment && entry && entry->text == "pH Tester" && s.hidden.phtester == YesNo::Yes)
        refusal = "You already have a pH tester.";
    else if (price == 0)
        refusal = "You haven't selected anything to buy!";
    else if (price >= s.main.budget + 1)   // pence may take the cash below zero by under a pound
        refusal = "You can't afford this item.";
    else {
        switch (shop) {
        case ShopId::Seeds: refusal = placeSeeds(s, entry->text); break;
        case ShopId::Compost: refusal = placePotItem(s, entry->text); break;
        case ShopId::Lights: refusal = placeLamp(s, entry->text); break;
        case ShopId::Equipment: refusal = placeEquipment(s, entry->text); break;
        }
    }

    if (refusal) {
        g.box(refusal);
    } else {
        setCash(g, s.main.budget - price);
        if (shop == ShopId::Seeds) s.main.buttons.Seeds = true;
        if (shop == ShopId::Lights || shop == ShopId::Equipment) s.main.buttons.Lights = true;
        if (const char* text = confirmation(shop, s.main.level)) feed::postWithoutHistory(s.feed, text);
    }
    feed::recordCurrent(s.feed);
}

void copyCashToShops(Game& g) {
    for (auto& shop : g.s.shops) shop.budgetBox = g.s.main.budgetText;
}

} // namespace canopia
