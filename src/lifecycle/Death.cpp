#include "lifecycle/Death.h"

namespace canopia {

void clearSlot(Game& g, int n) {
    if (n < 1 || n > kSlots) return;
    PlantSlot& p = g.s.slot(n);
    p.strain.clear();
    p.status = PlantStatus::Empty;
    p.potsize = PotSize::None;
    // The lamp goes before the cycle, so the emptied cycle has no plant to be shared with.
    p.light.clear();
    p.L.unset();
    p.phReading.clear();
    p.watered = Hours{};
    p.nutrients = Hours{};
    p.cycle.clear();
    p.height = 0;
    p.ounces = 0;
    p.percent = 0;
    p.days.unset();
    p.dueTurn.unset();
    p.LD.unset();
    p.W.unset();
    p.soil.reset();
    p.health = 100;
    p.bar = 100;
    p.feeder = 100;
    p.ph = 5.5;
    p.fem = YesNo::No;
    p.sexed = 0;
    p.V = p.P = 0;
    p.H = p.temp = p.wd = 0;
    p.calcium = p.nitrogen = p.Phosphours = p.Potassium = 0;
    p.calciumd = p.nitrogend = p.phosphoursd = p.potassiumd = 0;
    p.moisture = 0;
    p.selected = p.selectable = p.lightDistanceEditable = false;
    p.picture.clear();
    // Only the first tab's cycle box is locked again; the others keep their state, and every
    // slider stays where it was.
    if (n == 1) p.cycleEditable = false;
    g.s.feed.isnew = true;
}

void deathCheck(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = g.s.slot(n);
        if (p.health > 0) continue;
        const std::string text = "As a result of too much stress your " + p.strain +
            " has died. This may have been caused by a single or mixture of variables such as overwatering/underwatering, heat stress, wrong humidity levels, not enough light, etc. For help on how to grow more successfully go to the help section of this program.";
        g.box(text);
        feed::post(g.s.feed, text);
        clearSlot(g, n);
    }
}

} // namespace canopia
