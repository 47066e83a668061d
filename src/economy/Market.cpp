// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Market.h"

#include <string>
#include <string_view>

#include "engine/Feed.h"
#include "economy/Cash.h"
#include "economy/Harvest.h"
#include "economy/Money.h"
#include "economy/Stash.h"
#include "engine/Windows.h"
#include "progress/CashWrite.h"
#include "progress/Objectives.h"
#include "state/Catalogue.h"
#include "state/Text.h"

namespace canopia {

double priceStep(int k, int r) {
    // Two kinds go down by pence, two up by pence, two down by tenths and three up by tenths:
    // the price creeps upward by five pence a turn on average.
    static constexpr int sign[9] = {-1, +1, +1, +1, -1, -1, +1, +1, -1};
    static constexpr double per[9] = {100, 100, 10, 100, 100, 10, 10, 10, 10};   // pence or tenths
    if (k < 0 || k > 8) return 0;
    return sign[k] * r / per[k];
}

void moveMarketPrice(Game& g) {
    double& p1 = g.s.market.p1;
    int k = g.rng.below(9);
    int r = g.rng.rounded(9);
    p1 = addFixed4(p1, priceStep(k, r));
    if (p1 <= 100) p1 = addFixed4(p1, 10);
    if (p1 >= 200) p1 = addFixed4(p1, -10);
}

void marketValueMessage(Game& g) {
    // Posted every turn: joined in its history entry, with no string of its own on the way.
    char price[kNumberTextSize];
    const size_t n = writeNumber(g.s.market.p1, price);
    feed::postUnmarked(g.s.feed, CANOPIA_TEXT("Game", "Harvested plants are currently valued at £%1 per ounce."), {std::string_view(price, n)});
}

void openMarketWindow(Game& g) { g.openWindow(win::Market); }

void closeMarketWindow(Game& g) { g.closeWindow(win::Market); }

void marketSell(Game& g) { openHarvestWindow(g); }

bool editMarketAmount(Game& g, const std::string& text) {
    if (text.size() > kMarketAmountLength) return false;
    g.s.market.amount = isNumericText(text) ? text : "";
    return true;
}

void marketBuy(Game& g) {
    GameState& s = g.s;
    // An empty box or an amount of nothing or less buys nothing and leaves the cash alone:
    // a negative amount would otherwise sell ounces the player never had.
    const double amount = numberValue(s.market.amount);
    if (s.market.amount.empty() || !(amount > 0)) return;

    // The cash after the purchase, worked out exactly: spending the whole of it is refused.
    const money::Sum after = money::Sum(s.main.budget).minusProduct(s.market.p1, amount);
    const double before = s.main.budget;
    StashRow& row = stashRow(s, kStashRows);
    if (after.sign() <= 0) {
        g.box(CANOPIA_TEXT("Game", "You can't afford to buy this much."));
    } else {
        s.main.budget = after.pennies();
        row.hstrain = kBoughtStrain;
        row.oz = addFixed4(row.oz, amount);
        row.active = true;
        row.markAvailable = true;
    }
    stashTotal(g);
    rewriteCash(g);
    if (s.main.budget != before) unguardedCashTest(g);
    row.value = stashValue(s.market.p1, row.oz);
}

} // namespace canopia
