// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four shops, all titled "Shopping": seeds, compost and pots, lights, equipment.

#include <string>

#include "engine/Game.h"
#include "state/Catalogue.h"

namespace canopia {

// What each shop sells is the catalogue's (state/Catalogue.h).
const char* shopWindowName(ShopId shop);

// What the shop's list shows when nothing is selected ("Select a strain" in the seed shop).
std::string shopPrompt(ShopId shop);

// The entry the shop selects when it opens (-1: none, the prompt shows).
int openingSelection(ShopId shop);

// Opens the shop: its window shows, the cash is copied into its "Budget" box.
void openShop(Game& g, ShopId shop);
// Closes the shop, discarding its selection.
void closeShop(Game& g, ShopId shop);
// The "Buy" buttons of the windows that use what the shops sell: the seed window opens the seed
// shop, the lighting window the lights shop, the pot window ("Buy Compost/Pots") the compost
// and pots shop.
void seedWindowBuy(Game& g);
void lightingWindowBuy(Game& g);
void potWindowBuy(Game& g);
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

} // namespace canopia
