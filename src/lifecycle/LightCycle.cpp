// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/LightCycle.h"

#include "engine/CommandGate.h"
#include "engine/Feed.h"
#include "lifecycle/Death.h"
#include "state/PlantWords.h"
#include "state/Text.h"

namespace canopia {

namespace {

bool validSlot(int n) { return n >= 1 && n <= kSlots; }

using plant::kCycle12;
using plant::kCycle18;
using plant::kCycle24;

} // namespace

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

    if (plant::cycleIs(p, kCycle12)) {
        // A small pot cannot carry a flowering plant.
        if (p.potsize == PotSize::Inch3_5) p.health -= 60;
        else if (p.potsize == PotSize::Inch5_0) p.health -= 40;
        else if (p.potsize == PotSize::Gallon1) p.health -= 30;

        setStatus(g, n, PlantStatus::Flowering);
        p.cycleEditable = false;
        if (p.days.value() <= 14) p.health -= n == 1 ? 10 : 15;
        feed::post(s.feed, CANOPIA_TEXT("Game", "Your plant has been switched to 12/12, it's status will now be set to 'Flowering' however this is only judged by the light cycle, it may take a short while before the plant actually flowers."));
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

bool typeCycle(Game& g, int n, const std::string& text) {
    if (!mayRun(g.s, Command::CycleBox, n)) return false;
    setCycle(g, n, text);
    return true;
}

void lightCycleCheck(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        const std::string& cycle = g.s.slot(n).cycle;
        if (cycle.empty() || plant::hasKnownCycle(g.s.slot(n))) continue;
        g.box(fill(CANOPIA_TEXT("Game", "'%1' is not a valid light cycle, please use 24/0, 18/6, or 12/12."), {cycle}));
        setCycle(g, n, "");
    }
}

void longVegetation(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = g.s.slot(n);
        if (!plant::isVegetating(p)) continue;
        if (p.days.value() >= 30) p.health += 0.2;
        if (p.days.equals(60)) {
            g.box(fill(CANOPIA_TEXT("Game", "Your %1 has been put into a 12/12 light cycle. This will stimulate flowering."), {p.strain}));
            // The switch runs the change handling once, even over a cycle that already read 12/12.
            p.cycle = kCycle12;
            lightCycleChanged(g, n);
        }
    }
}

int femaleTestDay(int n) {
    static constexpr int days[kSlots] = {29, 27, 28, 26, 29};
    return validSlot(n) ? days[n - 1] : 0;
}

void sexing(Game& g) {
    constexpr int kMaleRemovalDay = 29;
    for (int n = 1; n <= kSlots; ++n) {
        // Every slot draws in every turn, whatever it holds.
        int d = g.rng.below(10);
        g.s.hidden.sex = d <= 5 ? Sex::Female : Sex::Male;
        PlantSlot& p = g.s.slot(n);
        if (p.days.equals(femaleTestDay(n)) && g.s.hidden.sex == Sex::Female && p.sexed == 0) {
            p.sexed = 1;
            g.box(fill(CANOPIA_TEXT("Game", "Your %1 is a female."), {p.strain}));
            feed::post(g.s.feed, fill(CANOPIA_TEXT("Game", " %1 (plant%2) has been sexed and is a female, you can continue to grow this plant onto flowering."),
                                      {p.strain, std::to_string(n)}));
            p.fem = YesNo::Yes;
        }
        if (p.fem == YesNo::No && p.days.equals(kMaleRemovalDay)) {
            g.box(fill(CANOPIA_TEXT("Game", "Your %1 is a male, it will now be removed."), {p.strain}));
            clearSlot(g, n);
        }
    }
}

void early24Bonus(Game& g) {
    for (auto& p : g.s.slots)
        if (p.days.value() <= 14 && plant::cycleIs(p, kCycle24)) p.health += 0.09;
}

void bonus18(Game& g) {
    for (auto& p : g.s.slots) {
        double d = p.days.value();
        if (d >= 14 && d <= 30 && plant::cycleIs(p, kCycle18)) p.health += 0.07;
    }
}

} // namespace canopia
