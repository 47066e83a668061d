#include "progress/MainWindowStart.h"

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
    mainWindowStartup(g);
}

} // namespace canopia
