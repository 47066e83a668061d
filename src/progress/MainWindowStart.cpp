// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/MainWindowStart.h"

#include "engine/Windows.h"
#include "state/Fields.h"

#include "lifecycle/LightCycle.h"

namespace canopia {

void mainWindowStartup(Game& g) {
    auto& m = g.s.main;
    m.germNoticePending = true;
    auto& mn = m.menus;
    mn.humidOn = mn.humidOff = false;
    mn.fanFast = mn.fanNormal = mn.fanSlow = mn.fanOff = false;
    mn.heaterHigh = mn.heaterLow = mn.heaterOff = false;
    for (int n = 1; n <= kSlots; ++n) lightCycleChanged(g, n);
    feed::showOnly(g.s.feed, kWelcomeText);
}

void recreateMainWindow(Game& g) {
    resetGroup(g.s, ResetGroup::MainWindow);
    g.history.clear();   // the clock starts again, and the charts with it
    ++g.s.mainWindowMade;
    mainWindowStartup(g);
}

bool pictureScreenClicked(Game& g) {
    if (!g.s.isOpen(win::LostGame)) return false;
    g.closeWindow(win::LostGame);
    recreateMainWindow(g);
    g.s.mainWindowShown = true;
    // With "Show Tips at Startup" at 0 the tip window closes as it opens: it never shows.
    if (g.settings.showTipsAtStartup != 0) g.openByGame(win::Tip);
    return true;
}

} // namespace canopia
