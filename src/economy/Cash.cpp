#include "economy/Cash.h"

#include "economy/Shops.h"

namespace canopia {

void setCash(Game& g, double value) {
    g.s.main.budget = value;
    rewriteCash(g);
    copyCashToShops(g);
}

void rewriteCash(Game& g) {
    auto& m = g.s.main;
    m.budget = roundCash(m.budget);
    m.budgetText = formatCash(m.budget);
}

void cashFollowUp(Game& g) { copyCashToShops(g); }

} // namespace canopia
