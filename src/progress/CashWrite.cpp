#include "progress/CashWrite.h"

#include "progress/Objectives.h"

namespace canopia {

void setCash(Game& g, double value) {
    const double before = g.s.main.budget;
    g.s.main.budget = value;
    rewriteCash(g);
    copyCashToShops(g);
    if (g.s.main.budget != before) unguardedCashTest(g);   // the cash objective watches every change
}

void rewriteCash(Game& g) {
    auto& m = g.s.main;
    m.budget = toPennies(m.budget);
    m.budgetText = formatCash(m.budget);
}

void copyCashToShops(Game& g) {
    for (auto& shop : g.s.shops) shop.budgetBox = g.s.main.budgetText;
}

} // namespace canopia
