// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Catalogue.h"

#include "state/Text.h"

#include <array>
#include <cstddef>

namespace canopia {

namespace {

// Each row gives key, name, label, sold, price, feminized, extraYield, fastRipening and info, in
// that order. The row order is the strains-grown record's order, and a seed entry's item is its
// index here, counting the unsold rows. The five unsold rows have price 0 and empty info. Top 44
// is the only row whose label differs from its name. The array's size is kStrains, so strains()
// can return a span of fixed extent.
constexpr std::array<Strain, kStrains> kStrainTable{{
    {"masterkush", "Master Kush", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "This plant is a 2 time winner of the cannabis cup. Master kush is a strong plant for almost all climates. Only the real cool countries out will have a second guess. This plant has maintained a high quality with a great taste. Flowering within 8 weeks makes it an excellent choice. This plant is a tetraploide kind, which means that it can show female flowers in the splitting of the internodes making it unique.")},
    {"afghan", "Afghan", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "Strong odour with large fat leaves and big round buds. Pure Indica. The seeds are from Afghanistan, but selected and stabilised in Holland. Outside & inside cultivation early flowering - 8 weeks.")},
    {"cob", "California Orange Bud", "", false, 0, false, false, false, ""},
    {"northernlights", "Northern Lights", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "Pure Indica 88/89/90. An absolute must for the indoor grower! For the last couple of years the Northern Lights has dominated the various harvest festivals. Compact, powerful with a good yield and exceptional resin production. The most lucrative plant for the indoor grower.")},
    {"hmw", "Hawii Mauwi Waui", "", false, 0, false, false, false, ""},
    {"whitewidow", "White Widow", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "One of a kind, the winner of the Cannabis Cup '95. This plant is the strongest among the weed species. A short plant with rather large but few leaves. Compact with many exstremely THC-covered buds. Indica Sativa mix. Flowering time 8 weeks")},
    {"durbanpoison", "Durban Posion", "", false, 0, false, false, false, ""},
    {"citral", "Citral", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "A nice and mellow herbal taste. Strong hard buds. Produces a very good yield. Mostly Indica.")},
    {"bigbud", "Big Bud", "", true, 10, false, true, false,
     CANOPIA_TEXT("Game", "This is one of the oldest commercial flowers. The purpose of the big bud is yield. Big strong flowers with a lot of product. The big bud will flower in 8 weeks with a great skunky taste in quantity.")},
    {"haze", "Haze", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "Sativa indica mix, indoor, 8 weeks flowering. Medium to tall plant, bushy, and a strong high.")},
    {"ppp", "PPP", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "This is a very strong variety with loads of crystals and a very good yield. One of the new strongest kinds, very much wanted by growers of the white kinds of grass. Indica Sativa mix.")},
    {"auroraindica", "Aurora Indica", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "Afgan mixed with Northern Light. Produces a mango like odour. Short plant with big buds. Gives a heavy Indica buzz. Inside cultivation - Flowering time 8/9 weeks - Indica")},
    {"crystal", "Crystal", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "This is White Widow re-crossed with Northern Lights. Buds are big and sticky. It has a special, almost kerosene aroma with a quick hitting high. Indica Sativa Mix. Flowering time 9 weeks 1st prize winner highlife 2002!")},
    {"top44", "TOP 44", "Top 44", true, 10, false, true, true,
     CANOPIA_TEXT("Game", "Commerical plant, unlike the big bud the flowers have a sweeter taste. This is our fastest flowering plant ready in only 6 weeks. Strong and easy to handle also makes a great plant for first timers.")},
    {"k2", "K2", "", false, 0, false, false, false, ""},
    {"shiva", "Shiva", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "Pungent Afghan smell with Indica. Bountiful crop with a good quality. Short bushy plant. Mostly Indica. Flowering time 7 weeks")},
    {"bluemystic", "Blue Mystic", "", false, 0, false, false, false, ""},
    {"misty", "Misty", "", true, 10, false, false, false,
     CANOPIA_TEXT("Game", "Misty is a strong flavoured plant that remains short and bushy and produces some great crystals. It is a sister of the now famous White Widow or Snow White. Flowering in 8 weeks with a fruity taste makes her a great choice.")},
    {"northernbright", "Northern Bright", "", true, 20, true, false, false,
     CANOPIA_TEXT("Game", "Northern light x Haze hybrid, for good yielding and a heavy smoke for long lasting high. The plant has tiny leaves and long strechy buds, indoor plant.")},
    {"kaya", "Kaya", "", true, 20, true, false, false,
     CANOPIA_TEXT("Game", "A 50/50 indica sativa hybrid with sweet tasting buds. Easy to grow for indoor and outdoor. This plant is not that strong so it will give a refreshing feeling during the daytime.")},
}};

// Each row gives the list text, the bag name findCompost matches, the pH a potted plant gets, the
// price and the info. The first row's list text and bag name differ in case, so only the bag field
// finds it.
constexpr Compost kComposts[] = {
    {"Multipurpose compost", CANOPIA_TEXT("Game", "Multipurpose Compost"), 5.6, 10, CANOPIA_TEXT("Game", "Standard compost with low/moderate nutrient content. pH range 5.5 - 5.8")},
    {"Seed and Potting Compost", CANOPIA_TEXT("Game", "Seed and Potting Compost"), 5.7, 10, CANOPIA_TEXT("Game", "Contains standard base nutrients. pH range 5.5 - 6.0.")},
    {"Seed Compost", CANOPIA_TEXT("Game", "Seed Compost"), 5.7, 10, CANOPIA_TEXT("Game", "Contains standard base nutrients. pH range 5.6 - 5.8.")},
    {"Potting Compost", CANOPIA_TEXT("Game", "Potting Compost"), 5.7, 10, CANOPIA_TEXT("Game", "Contains standard nutrients. pH range 5.6 - 5.8.")},
    {"Container Compost", CANOPIA_TEXT("Game", "Container Compost"), 5.0, 10, CANOPIA_TEXT("Game", "Low pH with a proportion of soil and bark.")},
    {"Propagation Compost", CANOPIA_TEXT("Game", "Propagation Compost"), 5.7, 10, CANOPIA_TEXT("Game", "For seed sowing and cuttings. pH range 5.5 - 5.8.")},
};

// Each row gives the list text, the pot size, the pots in the pack, the price and the info. For
// example, the first row sells ten 3.5 inch pots for 1 pound, and a single 3 gallon container
// costs 5.
constexpr PotPack kPotPacks[] = {
    {CANOPIA_TEXT("Game", "3.5 inch pots (Ten pack)"), PotSize::Inch3_5, 10, 1, CANOPIA_TEXT("Game", "3.5 inch pots (10 pack). Suitable for first few weeks of vegetation.")},
    {CANOPIA_TEXT("Game", "5.0 inch pots (Ten pack)"), PotSize::Inch5_0, 10, 3, CANOPIA_TEXT("Game", "5 inch pots (10 pack) Suitable up until flowering.")},
    {CANOPIA_TEXT("Game", "1 gallon container"), PotSize::Gallon1, 1, 3, CANOPIA_TEXT("Game", "1 gallon container. Suitable for full lifespan of plant.")},
    {CANOPIA_TEXT("Game", "3 gallon container"), PotSize::Gallon3, 1, 5, CANOPIA_TEXT("Game", "3 gallon container. This larger container will give your plants roots more space to spread thus increasing the yield of the plant.")},
};

// All six HPS lamps come before the six MH lamps, but lampList groups them by scanning for each
// kind, so the order only fixes each lamp's item index. For example, 70w MH is item 6. The names
// are hashed into kLampSlots.
constexpr std::array<Lamp, 12> kLamps{{
    {"70w HPS", 70, LampKind::HighPressureSodium, 30, CANOPIA_TEXT("Game", "70 watt High Power Sodium. Suitable for a very small grow space.")},
    {"150w HPS", 150, LampKind::HighPressureSodium, 50, CANOPIA_TEXT("Game", "150 watt High Power Sodium. Suitable for small grow space.")},
    {"250w HPS", 250, LampKind::HighPressureSodium, 55, CANOPIA_TEXT("Game", "250 watt High Power Sodium. Suitable for up to 2 feet of grow space.")},
    {"400w HPS", 400, LampKind::HighPressureSodium, 60, CANOPIA_TEXT("Game", "400 watt High Power Sodium. Suitable for up to 3 feet of grow space.")},
    {"600w HPS", 600, LampKind::HighPressureSodium, 70, CANOPIA_TEXT("Game", "600 watt High Power Sodium. Suitable for up to 3.5 feet of grow space.")},
    {"1000w HPS", 1000, LampKind::HighPressureSodium, 190, CANOPIA_TEXT("Game", "1000 watt High Power Sodium. Suitable for up to 5 feet of grow space.")},
    {"70w MH", 70, LampKind::MetalHalide, 35, CANOPIA_TEXT("Game", "70 watt Metal Halide. Suitable for a very small grow space.")},
    {"150w MH", 150, LampKind::MetalHalide, 55, CANOPIA_TEXT("Game", "150 watt Metal Halide. Suitable for small grow space.")},
    {"250w MH", 250, LampKind::MetalHalide, 60, CANOPIA_TEXT("Game", "250 watt Metal Halide. Suitable for up to 2 feet of grow space.")},
    {"400w MH", 400, LampKind::MetalHalide, 65, CANOPIA_TEXT("Game", "400 watt Metal Halide. Suitable for up to 3 feet of grow space.")},
    {"600w MH", 600, LampKind::MetalHalide, 75, CANOPIA_TEXT("Game", "600 watt Metal Halide. Suitable for up to 3.5 feet of grow space.")},
    {"1000w MH", 1000, LampKind::MetalHalide, 205, CANOPIA_TEXT("Game", "1000 watt Metal Halide. Suitable for up to 5 feet of grow space.")},
}};

// Each row gives the equipment kind, the list text, the price and the info.
constexpr EquipmentItem kEquipment[] = {
    {Equipment::Humidifier, CANOPIA_TEXT("Game", "Humidifier"), 30, CANOPIA_TEXT("Game", "Control the humidity of your grow room. To switch this function on go to 'Options', 'Humidifier', 'On' and then change the humidity via the slider on the main form.")},
    {Equipment::Fan, CANOPIA_TEXT("Game", "Fan"), 50, CANOPIA_TEXT("Game", "Growing plants need a fan to supply them with fresh co2 and to help them grow strong through resistance against the wind. A fan will also help to control the temperature of your growroom.")},
    {Equipment::MiniHeater, CANOPIA_TEXT("Game", "Mini Heater"), 55, CANOPIA_TEXT("Game", "Helps to control the temperature of your growroom. To switch this function on go to 'Options', 'Heater', and then select a heat setting.")},
    {Equipment::PhTester, CANOPIA_TEXT("Game", "pH Tester"), 6, CANOPIA_TEXT("Game", "This will allow you to view the pH of your soil from each plants tab.")},
};

// The compost shop's two additives, sold to mix into the compost.
struct Additive { Goods goods; std::string_view name; int price; std::string_view info; };
// compostList gives these item -1, so a buyer can tell them apart only by their goods.
constexpr Additive kAdditives[] = {
    {Goods::Vermiculite, CANOPIA_TEXT("Game", "Vermiculite"), 4, CANOPIA_TEXT("Game", "Vermiculite. Used to mix with compost.")},
    {Goods::Perlite, CANOPIA_TEXT("Game", "Perlite"), 4, CANOPIA_TEXT("Game", "Perlite. Used to mix with compost.")},
};
// The slot of each name holds its entry; a name whose slot is taken goes to the next free one.
template <class T, std::size_t N>
constexpr catalogue_detail::NameSlots<T> slotsOf(const std::array<T, N>& table, std::string_view T::*name) {
    using namespace catalogue_detail;
    // At least one slot always stays free, so the probe loops here and in find always reach an
    // empty slot and stop.
    static_assert(N < kNameSlots);
    NameSlots<T> slots{};
    for (const T& e : table) {
        // The hash adds the length, twice the first letter and eight times the second-to-last
        // letter. For "Haze" that is 4 + 2·72 + 8·122 = 1124, and 1124 mod 64 = 36.
        std::size_t h = nameHash(e.*name);
        while (slots[h].entry) h = (h + 1) % kNameSlots;
        // The slot keeps pointers into the constexpr table and the name's characters. Both are
        // static, so the slots can be built while compiling.
        slots[h] = {&e, (e.*name).data(), (e.*name).size()};
    }
    return slots;
}

// A header has price 0, which is what isHeader tests, and item -1.
CatalogueEntry header(const char* text) { return {text, 0, "", Goods::Header, -1}; }

// An entry selling `e`, the entry of its table that starts at `first`.
template <class T>
CatalogueEntry entry(std::string_view text, const T& e, Goods goods, const T* first) {
    // item is the pointer distance from `first`, so `first` must be the start of the same table
    // that holds `e`. Otherwise the index is meaningless.
    return {std::string(text), e.price, std::string(e.info), goods, static_cast<int>(&e - first)};
}

// The list holds the normal-seeds header, then the sold non-feminized strains in table order, then
// the female header and the sold feminized ones. Unsold strains never appear. Northern Bright and
// Kaya are the only feminized rows, so they come after the second header.
std::vector<CatalogueEntry> seedList() {
    std::vector<CatalogueEntry> list{header(CANOPIA_TEXT("Game", "------Normal Indoor Seeds------"))};
    for (bool feminized : {false, true}) {
        if (feminized) list.push_back(header(CANOPIA_TEXT("Game", "------Female Indoor Seeds------")));
        for (const Strain& s : strains())
            if (s.sold && s.feminized == feminized) list.push_back(entry(s.name, s, Goods::Seeds, strains().data()));
    }
    return list;
}

// The list holds composts, then pots, then the two additives, each group under its own header. A
// compost's item indexes composts() and a pot pack's item indexes potPacks().
std::vector<CatalogueEntry> compostList() {
    std::vector<CatalogueEntry> list{header("------Composts------")};
    for (const Compost& c : composts()) list.push_back(entry(c.entry, c, Goods::Compost, composts().data()));
    list.push_back(header(CANOPIA_TEXT("Game", "------Pots & Containers------")));
    for (const PotPack& p : potPacks()) list.push_back(entry(p.entry, p, Goods::Pots, potPacks().data()));
    list.push_back(header("------V & P-------"));
    for (const Additive& a : kAdditives) list.push_back({std::string(a.name), a.price, std::string(a.info), a.goods, -1});
    return list;
}

// This list has no overall header, only one per lamp kind. Each lamp lands under its own kind.
std::vector<CatalogueEntry> lampList() {
    std::vector<CatalogueEntry> list;
    for (LampKind kind : {LampKind::HighPressureSodium, LampKind::MetalHalide}) {
        list.push_back(header(kind == LampKind::HighPressureSodium ? CANOPIA_TEXT("Game", "------High Pressure Sodium (HPS)------")
                                                                   : CANOPIA_TEXT("Game", "------Metal Halide (MH)------")));
        for (const Lamp& l : lamps())
            if (l.kind == kind) list.push_back(entry(l.name, l, Goods::Lamp, lamps().data()));
    }
    return list;
}

// The list is a single header, then the four items in table order, each with its index in
// equipment().
std::vector<CatalogueEntry> equipmentList() {
    std::vector<CatalogueEntry> list{header("------Equipment Available------")};
    for (const EquipmentItem& e : equipment()) list.push_back(entry(e.name, e, Goods::Equipment, equipment().data()));
    return list;
}

} // namespace

namespace catalogue_detail {
// constinit makes these tables constant-initialized. The inline findStrain and findLamp therefore
// read finished tables even when called during other files' static initialization.
constinit const NameSlots<Strain> kStrainSlots = slotsOf(kStrainTable, &Strain::name);
constinit const NameSlots<Lamp> kLampSlots = slotsOf(kLamps, &Lamp::name);
} // namespace catalogue_detail

// The returned spans view static tables, so they stay valid for the whole program.
std::span<const Strain, kStrains> strains() { return kStrainTable; }

std::span<const Compost> composts() { return kComposts; }

// This is a linear, case-sensitive scan over the six bags that compares the bag field, not the
// list text. It returns nullptr when no bag matches, including for an empty name.
const Compost* findCompost(std::string_view bag) {
    for (const Compost& c : kComposts)
        if (c.bag == bag) return &c;
    return nullptr;
}

std::span<const PotPack> potPacks() { return kPotPacks; }

std::span<const Lamp> lamps() { return kLamps; }

std::span<const EquipmentItem> equipment() { return kEquipment; }

// The four lists are function-local statics, built once on the first call and initialized
// thread-safely. The references they return stay valid until the program ends.
const std::vector<CatalogueEntry>& catalogue(ShopId shop) {
    static const std::vector<CatalogueEntry> seeds = seedList(), compost = compostList(),
                                             lights = lampList(), equip = equipmentList();
    switch (shop) {
    case ShopId::Seeds: return seeds;
    case ShopId::Compost: return compost;
    case ShopId::Lights: return lights;
    // Equipment, and any ShopId value not named above, falls through to the equipment list.
    case ShopId::Equipment: break;
    }
    return equip;
}

} // namespace canopia
