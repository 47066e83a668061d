// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Shops.h"

#include "engine/Windows.h"
#include "progress/CashWrite.h"
#include "state/Text.h"

namespace canopia {

namespace {

// The ShopId value indexes both s.shops and the names table in shopWindowName. That table lists
// seeds, compost, lights and equipment in that order.
int index(ShopId shop) { return static_cast<int>(shop); }

// Returns nullptr for the prompt (-1) or any index past the list. shownPrice turns this into 0,
// and buy turns that into the "haven't selected" refusal.
const CatalogueEntry* selectedEntry(const GameState& s, ShopId shop) {
    const auto& list = catalogue(shop);
    int i = s.shops[index(shop)].selected;
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(i)];
}

// Each placement returns the refusal to show, or nullptr when the item found its place.

const char* placeSeeds(GameState& s, const CatalogueEntry& entry) {
    // Rows are scanned in order, and the first that is empty or holds the same strain takes 10
    // more seeds. With rows [A, empty, B], buying B fills the empty second row with B. The refusal
    // comes only when every row holds another strain.
    const std::string_view strain = strains()[static_cast<size_t>(entry.item)].name;
    for (auto& row : s.seeds) {
        if (row.strain.empty() || row.strain == strain) {
            row.strain = strain;
            row.quantity += 10;
            return nullptr;
        }
    }
    return CANOPIA_TEXT("Game", "You already have enough seeds.");
}

const char* placePotItem(GameState& s, const CatalogueEntry& entry) {
    const auto item = static_cast<size_t>(entry.item);
    auto& w = s.pots;
    switch (entry.goods) {
    case Goods::Compost:
        // Bags are never merged, even of the same compost.
        for (auto& bag : w.bags) {
            if (!bag.type.empty()) continue;
            bag.type = composts()[item].bag;
            // Each new bag holds 50 litres.
            bag.litres = 50;
            return nullptr;
        }
        return CANOPIA_TEXT("Game", "You have run out of storage space.");
    case Goods::Pots: {
        const PotPack& pack = potPacks()[item];
        // The code treats the size's option number as counting from 1, so one is subtracted to
        // index sizes. The pack's pot count is added to any pots of that size already owned.
        w.sizes[static_cast<size_t>(optionOf(pack.size) - 1)].count += pack.pots;
        return nullptr;
    }
    case Goods::Vermiculite: w.vermiculiteOwned = true; return nullptr;
    case Goods::Perlite: w.perliteOwned = true; return nullptr;
    // Goods not listed here place nothing and give no refusal, so buy goes on to charge for them.
    default: break;
    }
    return nullptr;
}

// The lamp goes into the first row with no type. When every row is taken, the storage refusal is
// returned and nothing is charged.
const char* placeLamp(GameState& s, const CatalogueEntry& entry) {
    for (auto& row : s.lighting.lamps) {
        if (!row.type.empty()) continue;
        row.type = lamps()[static_cast<size_t>(entry.item)].name;
        return nullptr;
    }
    return CANOPIA_TEXT("Game", "You have run out of storage space.");
}

// This is true only for an equipment entry whose equipment is `item`. Lamps and compost never
// match, even if their item number is the same.
bool sells(const CatalogueEntry& entry, Equipment item) {
    return entry.goods == Goods::Equipment && equipment()[static_cast<size_t>(entry.item)].item == item;
}

const char* placeEquipment(GameState& s, const CatalogueEntry& entry) {
    auto& mn = s.main.menus;
    switch (equipment()[static_cast<size_t>(entry.item)].item) {
    case Equipment::Humidifier:
        // A second humidifier, fan or heater is refused while the current setting shows one is
        // already owned.
        if (humidifierSetting(s) != HumidifierSetting::None) return CANOPIA_TEXT("Game", "You already have this item.");
        mn.humidOn = false;          // it arrives switched on
        mn.humidOff = true;
        s.main.humidityUsable = true;
        break;
    case Equipment::Fan:
        if (fanSetting(s) != FanSetting::None) return CANOPIA_TEXT("Game", "You already have this item.");
        mn.fanNormal = false;
        mn.fanFast = mn.fanSlow = mn.fanOff = true;
        break;
    case Equipment::MiniHeater:
        if (heaterSetting(s) != HeaterSetting::None) return CANOPIA_TEXT("Game", "You already have this item.");
        mn.heaterLow = false;
        mn.heaterHigh = mn.heaterOff = true;
        break;
    // A pH tester bought twice never reaches here, because buy refuses it first. Buying it writes
    // a reading for every planted, vegetating or flowering slot at once.
    case Equipment::PhTester:
        s.hidden.phtester = YesNo::Yes;
        for (auto& slot : s.slots)
            if (slot.status == PlantStatus::Planted || slot.status == PlantStatus::Vegetating || slot.status == PlantStatus::Flowering)
                slot.phReading = formatNumber(slot.ph);
        break;
    }
    return nullptr;
}

// Level 3 gets the short text and other levels add a hint. Lights has separate texts for levels 1,
// 2 and any other level. Equipment returns nullptr, so buy posts no confirmation for it.
const char* confirmation(ShopId shop, int level) {
    switch (shop) {
    case ShopId::Seeds:
        return level == 3 ? CANOPIA_TEXT("Game", "You have bought 10 new seeds.")
                          : CANOPIA_TEXT("Game", "You have bought 10 new seeds, to germinate them or view your current stock click on 'seeds'.");
    case ShopId::Compost:
        return level == 3 ? CANOPIA_TEXT("Game", "You have bought some compost.")
                          : CANOPIA_TEXT("Game", "You have bought some compost, to use it or view your current stock click on 'pot size'.");
    case ShopId::Lights:
        if (level == 1) return CANOPIA_TEXT("Game", "You have bought a new light, to use it select a plant from one of the tabs and then click on 'lights'.");
        if (level == 2) return CANOPIA_TEXT("Game", "You have bought a new light, to view your current stock click on 'lights'.");
        return CANOPIA_TEXT("Game", "You have bought a new light.");
    case ShopId::Equipment:
        break;
    }
    return nullptr;
}

} // namespace

const char* shopWindowName(ShopId shop) {
    static const char* const names[] = {win::SeedShop, win::CompostShop, win::LightShop, win::EquipmentShop};
    return names[index(shop)];
}

// Only the seed shop has a prompt text; the others show an empty string.
std::string shopPrompt(ShopId shop) { return shop == ShopId::Seeds ? CANOPIA_TEXT("Game", "Select a strain") : ""; }

// The compost and pots shop opens on the entry its list shows first, so what the player sees
// is what "Buy" buys.
int openingSelection(ShopId shop) {
    // The first entry that is compost 0, a 150 W high-pressure sodium lamp or the humidifier is
    // chosen. When none matches, -1 leaves the prompt selected.
    const auto& list = catalogue(shop);
    for (size_t i = 0; i < list.size(); ++i) {
        const CatalogueEntry& e = list[i];
        const auto item = static_cast<size_t>(e.item);
        const bool opens = (e.goods == Goods::Compost && item == 0) ||
                           (e.goods == Goods::Lamp && lamps()[item].watts == 150 && lamps()[item].kind == LampKind::HighPressureSodium) ||
                           sells(e, Equipment::Humidifier);
        if (opens) return static_cast<int>(i);
    }
    return -1;
}

void openShop(Game& g, ShopId shop) {
    auto& w = g.s.shops[index(shop)];
    // A shop already showing keeps the player's selection.
    if (!g.s.isOpen(shopWindowName(shop))) w.selected = openingSelection(shop);
    // The Budget box takes the cash text as it stands when the shop opens.
    w.budgetBox = g.s.main.budgetText;
    g.openWindow(shopWindowName(shop));
}

void closeShop(Game& g, ShopId shop) {
    // As a fresh window, without making one: the box keeps its room for the next opening.
    ShopWindow& w = g.s.shops[index(shop)];
    w.selected = -1;   // the prompt
    w.budgetBox.clear();
    // Every turn closes the four shops, most often with no window open at all.
    if (!g.s.openWindows.empty()) g.closeWindow(shopWindowName(shop));
}

void seedWindowBuy(Game& g) { openShop(g, ShopId::Seeds); }
void lightingWindowBuy(Game& g) { openShop(g, ShopId::Lights); }
void potWindowBuy(Game& g) { openShop(g, ShopId::Compost); }

// The target opens before the source closes. When from equals to, the shop is only opened, and
// since its window already shows, its selection is kept.
void switchShop(Game& g, ShopId from, ShopId to) {
    openShop(g, to);
    if (from != to) closeShop(g, from);
}

// An index out of range changes nothing and returns false.
bool selectShopEntry(Game& g, ShopId shop, int i) {
    if (i < 0 || i >= static_cast<int>(catalogue(shop).size())) return false;
    g.s.shops[index(shop)].selected = i;
    return true;
}

// The first entry whose text matches exactly is returned.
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

// The checks run in order: pH tester already owned, nothing selected, not affordable. Placement
// comes only after all three pass, and it can still refuse, so the cash changes only when the item
// found its place.
void buy(Game& g, ShopId shop) {
    GameState& s = g.s;
    const CatalogueEntry* entry = selectedEntry(s, shop);
    const int price = shownPrice(s, shop);
    const char* refusal = nullptr;

    if (entry && sells(*entry, Equipment::PhTester) && s.hidden.phtester == YesNo::Yes)
        refusal = CANOPIA_TEXT("Game", "You already have a pH tester.");
    else if (price == 0)
        refusal = CANOPIA_TEXT("Game", "You haven't selected anything to buy!");
    else if (price >= s.main.budget + 1)   // pence may take the cash below zero by under a pound
        refusal = CANOPIA_TEXT("Game", "You can't afford this item.");
    else {
        switch (shop) {
        case ShopId::Seeds: refusal = placeSeeds(s, *entry); break;
        case ShopId::Compost: refusal = placePotItem(s, *entry); break;
        case ShopId::Lights: refusal = placeLamp(s, *entry); break;
        case ShopId::Equipment: refusal = placeEquipment(s, *entry); break;
        }
    }

    if (refusal) {
        g.box(refusal);
    } else {
        setCash(g, s.main.budget - price);
        // A seed purchase enables the Seeds button. A light or equipment purchase enables the
        // Lights button.
        if (shop == ShopId::Seeds) s.main.buttons.Seeds = true;
        if (shop == ShopId::Lights || shop == ShopId::Equipment) s.main.buttons.Lights = true;
        if (const char* text = confirmation(shop, s.main.level)) feed::postWithoutHistory(s.feed, text);
    }
    // The current feed state is recorded after every press, whether it was refused or went
    // through.
    feed::recordCurrent(s.feed);
}

} // namespace canopia
