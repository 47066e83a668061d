#include "economy/Stash.h"

namespace canopia {

void stashTotal(Game& g) {
    double total = 0;
    for (const auto& row : g.s.harvest.stash) total = addFixed4(total, row.oz);
    g.s.main.stash = total;
}

void refreshBoughtStashValue(Game& g) {
    auto& row = g.s.harvest.stash[kStashRows - 1];
    row.value = g.s.market.p1 * row.oz;
}

} // namespace canopia
