#include "lifecycle/LightCycle.h"

namespace canopia {

namespace {
bool validSlot(int n) { return n >= 1 && n <= kSlots; }
}

void setCycle(Game& g, int n, const std::string& cycle) {
    if (!validSlot(n)) return;
    auto& p = g.s.slot(n);
    if (p.cycle == cycle) return;
    p.cycle = cycle;
    lightCycleChanged(g, n);
}

void lightCycleChanged(Game& g, int n) {
    if (!validSlot(n)) return;
    GameState& s = g.s;
    PlantSlot& p = s.slot(n);

    if (p.cycle == "12/12") {
        // A small pot cannot carry a flowering plant.
        if (p.potsize == PotSize::Inch3_5) p.health -= 60;
        else if (p.potsize == PotSize::Inch5_0) p.health -= 40;
        else if (p.potsize == PotSize::Gallon1) p.health -= 30;

        setStatus(g, n, PlantStatus::Flowering);
        p.cycleEditable = false;
        if (p.days.value() <= 14) p.health -= n == 1 ? 10 : 15;
        feed::post(s.feed, "Your plant has been switched to 12/12, it's status will now be set to 'Flowering' however this is only judged by the light cycle, it may take a short while before the plant actually flowers.");
        p.percent = 0;
        p.ounces = 0;
    }

    // Plants under one lamp live by one cycle and one distance. The distance goes over before
    // the cycle: the other plant's own change handling hands its distance back to this one, and
    // by then it must be this plant's distance, not the one the other plant had.
    for (int m = 1; m <= kSlots; ++m) {
        if (m == n || !s.slot(m).sharesLampWith(p)) continue;
        s.slot(m).lightDistance = p.lightDistance;
        setCycle(g, m, p.cycle);
        setStatus(g, m, p.status);
    }
}

void setStatus(Game& g, int n, PlantStatus status) {
    if (!validSlot(n)) return;
    auto& p = g.s.slot(n);
    if (p.status == status) return;
    p.status = status;
    if (status == PlantStatus::Flowering) {
        p.cycleEditable = false;
        g.s.main.buttons.Harvest = true;
    }
}

} // namespace canopia
