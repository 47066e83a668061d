/*
 * Puts the main window into its starting state, and rebuilds it from defaults when the game makes
 * it again, then reruns that same startup.
 */
#include "engine/Startup.h"

#include "lifecycle/LightCycle.h"

namespace canopia {

void mainWindowStartup(Game& g) {
    auto& m = g.s.main;
    m.germNoticePending = true;
    auto& mn = m.menus;
    // Every climate entry starts unavailable, so no Options entry can be chosen until a flag is
    // set again.
    mn.humidOn = mn.humidOff = false;
    mn.fanFast = mn.fanNormal = mn.fanSlow = mn.fanOff = false;
    mn.heaterHigh = mn.heaterLow = mn.heaterOff = false;
    for (int n = 1; n <= kSlots; ++n) lightCycleChanged(g, n);
    g.s.feed.showOnly(kWelcomeText);
}

void recreateMainWindow(Game& g) {
    g.s.main = MainWindow{};
    // Only the PlantTab part of each slot is reset; the rest of the slot's record is kept.
    for (auto& slot : g.s.slots) static_cast<PlantTab&>(slot) = PlantTab{};
    g.s.feed.feedback = MessageFeed{}.feedback;
    ++g.s.mainWindowMade;
    mainWindowStartup(g);
}

} // namespace canopia
