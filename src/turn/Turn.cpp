// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/Turn.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/CommandGate.h"
#include "economy/Shops.h"
#include "economy/Stash.h"
#include "engine/Windows.h"
#include "progress/Objectives.h"
#include "state/Text.h"

namespace canopia {

void chooseTimeStep(Game& g, TimeStep step) {
    if (step == TimeStep::None) return;
    g.s.main.timeStep = step;
    if (step == TimeStep::Day)
        feed::post(g.s.feed, CANOPIA_TEXT("Game", "Day forwarding enabled. When you click done the time will now move forwards to the end of that day. This time period is best used during the germinating and planting stages (beginning) when your plant won't need to be checked very regularly. Please note that although popup messages will continue to show, you will be unable to make further changes until that day is over."));
    else
        feed::post(g.s.feed, CANOPIA_TEXT("Game", "6 Hour forwarding enabled. When you click done the time will now move forwards 6 hours. This is more suitable for the vegetating and flowering stages when your plants need regular attention."));
}

bool pressDone(Game& g) {
    auto& m = g.s.main;
    if (!mayRun(g.s, Command::Done)) return false;
    g.resumeTurns();
    if (m.location == Location::None) m.location = Location::Basement;
    if (m.timeStep == TimeStep::None) {
        g.box(CANOPIA_TEXT("Game", "Please select a time period to move forwards from the time box. (1 Day or 6 Hours)"));
    } else {
        do {
            runTurn(g);
            if (g.turnStopped()) return true;   // the game has ended: no after-press step
        } while (m.timeStep == TimeStep::Day && m.dayref != 4);
    }
    // After the turns, also when none ran.
    guardedCashTest(g);
    refreshBoughtStashValue(g);
    return true;
}

void runTurn(Game& g) {
    g.played = g.turnsSinceSave = true;
    runTurnSteps(g);
    if (g.turnStopped()) return;
    noteBestCash(g.s);
    // A turn that ended the game has left a blank record behind: the charts keep the game's
    // last whole turn instead.
    g.history.record(g.s);
}

void closeShopWindows(Game& g) {
    for (int i = 0; i < kShops; ++i) closeShop(g, static_cast<ShopId>(i));
}

// Minute by minute, so the player sees the clock run; minute 59 itself is never shown.
void advanceClock(Game& g) {
    auto& m = g.s.main;
    int target = m.time + 6;
    if (m.time == 24 || m.time == 0) {
        m.time = 0;
        target = 6;
    }
    if (!g.ui().showsClockSteps()) {
        m.time = target;
        m.Text1 = 0;
        return;
    }
    while (m.time < target) {
        ++m.Text1;
        if (m.Text1 >= 59) {
            m.Text1 = 0;
            ++m.time;
        }
        g.ui().clockTick();
    }
}

void advanceRef(Game& g) { ++g.s.main.ref; }

void advanceDayref(Game& g) {
    // A quarter outside 0 to 3 starts a new day, so a "1 Day" press always reaches quarter 4.
    auto& d = g.s.main.dayref;
    d = d >= 0 && d < 4 ? d + 1 : 1;
}

void advanceDayCounters(Game& g) {
    if (g.s.main.dayref != 4) return;
    for (auto& p : g.s.slots)
        if (p.status == PlantStatus::Vegetating || p.status == PlantStatus::Flowering) p.days = p.days.value() + 1;
}

void clearNewMark(Game& g) { g.s.feed.isnew = false; }

void hideSecondaryWindows(Game& g) {
    static constexpr std::string_view hidden[] = {
        win::Settings, win::Level, win::Seeds, win::Pots, win::Lighting, win::Watering,
        win::Harvesting, win::Market, win::Cheat, win::SeedShop, win::CompostShop,
        win::LightShop, win::EquipmentShop, win::History, win::Tip, win::LostGame};
    // Few windows show at a time: look each open one up rather than every hidden one.
    auto& open = g.s.openWindows;
    for (size_t i = open.size(); i-- > 0;)
        if (std::find(std::begin(hidden), std::end(hidden), open[i]) != std::end(hidden))
            g.closeWindow(std::string(open[i]));
}

} // namespace canopia
