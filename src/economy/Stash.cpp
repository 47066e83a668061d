// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Stash.h"

#include "economy/Cash.h"

namespace canopia {

void stashTotal(Game& g) {
    double total = 0;
    // An empty row adds nothing: every sum so far already lies on the four-decimal grid.
    for (const auto& row : g.s.harvest.stash)
        if (row.oz != 0) total = addFixed4(total, row.oz);
    g.s.main.stash = total;
}

void refreshBoughtStashValue(Game& g) {
    auto& row = stashRow(g.s, kStashRows);
    row.value = stashValue(g.s.market.p1, row.oz);
}

StashRow& stashRow(GameState& s, int k) { return s.harvest.stash.at(static_cast<size_t>(k - 1)); }

double stashValue(double p1, double oz) { return snapDecimal(p1 * oz); }

void addRowValue(money::Sum& sum, double p1, const StashRow& row) {
    if (row.value == stashValue(p1, row.oz)) sum.plusProduct(p1, row.oz);
    else sum.plus(row.value);
}

void emptySoldRow(StashRow& row) { row = StashRow{}; }

} // namespace canopia
