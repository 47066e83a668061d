// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Cash.h"

#include "economy/Money.h"
#include "economy/Stash.h"
#include "engine/Windows.h"
#include "progress/CashWrite.h"
#include "progress/Objectives.h"
#include "state/Text.h"

namespace canopia {

namespace {
constexpr double kGramsPerOunce = 25;
constexpr int kLostGameTurn = 56;
}

void cashFollowUp(Game& g) {
    unguardedCashTest(g);
    copyCashToShops(g);
}

void personalUse(Game& g) {
    GameState& s = g.s;
    auto& h = s.hidden;
    if (s.main.dayref == 4) ++h.count7;
    if (h.count7 != kPersonalUseDay) return;

    // The week's use starves the plants of the bought feeds; calcium stays.
    for (auto& p : s.slots) p.nitrogen = p.Phosphours = p.Potassium = 0;

    const double grams = numberValue(s.main.personal);
    const double ounces = snapDecimal(grams / kGramsPerOunce);
    if (grams < snapDecimal(s.main.stash * kGramsPerOunce)) {
        s.main.stash = snapDecimal(s.main.stash - ounces);
        g.box(fill(CANOPIA_TEXT("Game", " %1 ounces have been taken off your stash for personal use."), {formatNumber(ounces)}));
        h.count7 = 1;
        // One row pays, the bought ounces first; what it cannot cover is simply gone.
        static constexpr int order[] = {6, 1, 2, 3, 4, 5};
        for (int k : order) {
            StashRow& row = s.harvest.stash[static_cast<size_t>(k - 1)];
            if (row.oz == 0) continue;
            row.oz = snapDecimal(row.oz - ounces);
            if (row.oz < 0) {
                row.hstrain.clear();
                row.oz = 0;
                row.value = 0;
                row.active = false;
            }
            break;
        }
    } else {
        // p1 / 25 x g worked out exactly: a twenty-fifth is four hundredths.
        const auto price = money::decimalOf(s.market.p1), use = money::decimalOf(grams);
        const auto bought = price && use ? money::multiply(*price, *use) : std::nullopt;
        const auto cost = bought ? money::multiply(*bought, money::Decimal{4, 2}) : std::nullopt;
        const double approx = s.market.p1 / kGramsPerOunce * grams;
        g.box(fill(CANOPIA_TEXT("Game", "You have no stash of weed that can be used for personal use, it currently costs £%1 per ounce. £%2 has been taken off your spare cash."),
                   {formatNumber(s.market.p1), formatNumber(cost ? money::toPenniesOf(*cost) : toPennies(approx))}));
        const double before = s.main.budget;
        // The unrounded cost leaves the cash, which is then rounded once.
        s.main.budget = money::Sum(s.main.budget)
                            .plusTerm(cost ? std::optional(money::negate(*cost)) : std::nullopt, -approx)
                            .pennies();
        rewriteCash(g);
        if (s.main.budget != before) unguardedCashTest(g);
        h.count7 = 1;
    }
}

void bankruptcyCheck(Game& g) {
    auto& h = g.s.hidden;
    const double cash = g.s.main.budget;
    if (cash > 0) h.gameover = 0;
    if (cash <= 0 && h.gameover == 0) {
        g.box(CANOPIA_TEXT("Game", "You have two weeks from now to get your cash above zero, otherwise the game will end."));
        h.gameover = 1;
    } else if (h.gameover != 0) {
        h.gameover += 1;
        if (h.gameover == kLostGameTurn && cash <= 0) {
            g.box(CANOPIA_TEXT("Game", "You have failed to make a profit from your grow. The game will now end."));
            loseGame(g);
        }
    }
}

void loseGame(Game& g) {
    // Close the windows one by one, so a front end sees each of them go.
    while (!g.s.openWindows.empty()) g.closeWindow(g.s.openWindows.back());
    // The hall of fame keeps each game once: one that reached the top title is kept already.
    std::optional<FameLine> lost;
    if (!g.s.progress.fameKept) lost = fameLineOf(g.s, GameEnd::Bankrupt);
    g.s = GameState{};
    g.s.lostGame = std::move(lost);
    g.s.gameOver = true;
    g.s.mainWindowShown = false;   // until the picture screen is clicked
    g.openByGame(win::LostGame);
    g.endTurnForGood();
}

} // namespace canopia
