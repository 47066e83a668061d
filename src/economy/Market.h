// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The market price per ounce and the market window "Dialog13" (title "Harvest Value "),
// where ounces are bought into the sixth stash row.

#include <string>

#include "engine/Game.h"

namespace canopia {

inline constexpr size_t kMarketAmountLength = 3;

// The change of the price for a move of kind k (0 to 8) and size r (0 to 9).
double priceStep(int k, int r);

// Turn step: the price drifts by up to 90 pence, then is pushed back inside its soft bounds.
void moveMarketPrice(Game& g);
// Turn step: the price is announced in the information box, every turn.
void marketValueMessage(Game& g);

// The main window's "Value".
void openMarketWindow(Game& g);
// "Done": hides the window.
void closeMarketWindow(Game& g);
// "Sell": opens the harvesting window.
void marketSell(Game& g);

// One edit of the amount box: `text` is what the box would hold after it. Text that is not a
// number empties the box. False, changing nothing, for more than three characters.
bool editMarketAmount(Game& g, const std::string& text);

// "Buy": the amount in the box is bought at the current price into the sixth stash row.
void marketBuy(Game& g);

} // namespace canopia
