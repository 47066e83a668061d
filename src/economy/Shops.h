#pragma once
// The four shops, all titled "Shopping": seeds, compost and pots, lights, equipment.

#include <string>
#include <vector>

#include "engine/Game.h"

namespace canopia {

struct CatalogueEntry {
    std::string text;          // the list text, headers included
    int price = 0;             // whole pounds; 0 for a header
    std::string info;          // the "Information" text
    bool isHeader() const { return price == 0; }
};

const std::vector<CatalogueEntry>& catalogue(ShopId shop);
const char* shopWindowName(ShopId shop);

// What the shop's list shows when nothing is selected ("Select a strain" in the seed shop).
std::string shopPrompt(ShopId shop);

// The entry the shop selects when it opens (-1: none, the prompt shows).
int openingSelection(ShopId shop);

// Opens the shop: its window shows, the cash is copied into its "Budget" box.
void openShop(Game& g, ShopId shop);
// Closes the shop, discarding its selection.
void closeShop(Game& g, ShopId shop);
// An "Other Items" button: opens the named shop and closes the current one.
void switchShop(Game& g, ShopId from, ShopId to);
// Selects entry `index` of the list. False when there is no such entry.
bool selectShopEntry(Game& g, ShopId shop, int index);
// The index of the entry whose list text is `text`, or -1.
int findShopEntry(ShopId shop, const std::string& text);
// The price and information text the shop shows for its selection (0 and "" for none or a header).
int shownPrice(const GameState& s, ShopId shop);
std::string shownInfo(const GameState& s, ShopId shop);

// "Buy": buys the selected entry with its checks, placement, confirmation and record-current.
void buy(Game& g, ShopId shop);

// Every shop's "Budget" box takes the cash text.
void copyCashToShops(Game& g);

} // namespace canopia
