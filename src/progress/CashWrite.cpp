// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/CashWrite.h"

#include <string>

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
    // Every turn rewrites the cash, which most turns has not moved: the text last written for
    // it is kept, and written again only for another amount or over another text.
    thread_local double lastCash = 0;
    thread_local std::string lastText;
    if (m.budget == lastCash && m.budgetText == lastText && !lastText.empty()) return;
    m.budgetText = formatCash(m.budget);
    lastCash = m.budget;
    lastText = m.budgetText;
}

void copyCashToShops(Game& g) {
    for (auto& shop : g.s.shops) shop.budgetBox = g.s.main.budgetText;
}

} // namespace canopia
