// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/LightStress.h"

#include <array>

#include "engine/CommandGate.h"
#include "engine/Feed.h"
#include "lifecycle/Death.h"
#include "state/Catalogue.h"
#include "state/PlantWords.h"
#include "state/Text.h"

namespace canopia {

namespace {

// What a lamp of each wattage does every turn; HPS and MH alike.
struct LampCosts {
    int watts;
    double health;     // while the plant has a cycle
    double yield;      // while it flowers
    double height;     // from day 11
    double vegBonus;   // height gained while it vegetates with a cycle
};
constexpr std::array<LampCosts, 6> kLampCosts{{
    {70, 0.03, 0.009, 0.03, 0.06},
    {150, 0.025, 0.008, 0.025, 0.05},
    {250, 0.02, 0.005, 0.02, 0.009},
    {400, 0.015, 0.003, 0.015, 0.02},
    {600, 0.01, 0.002, 0.01, 0.01},
    {1000, 0, 0, 0, 0},
}};

// The costs of the plant's lamp; nullptr when it has none.
const LampCosts* lampCosts(const PlantSlot& p) {
    const int watts = lampWattage(p.light);
    for (const auto& c : kLampCosts)
        if (c.watts == watts) return &c;
    return nullptr;
}

// Two lamp rows compared as the game shows them: the placeholder equals only itself.
bool sameRowText(const UnsetInt& a, const UnsetInt& b) {
    return a.isSet() == b.isSet() && (!a.isSet() || a.value() == b.value());
}

} // namespace

bool clickLightDistance(Game& g, int n, int position) {
    if (position < 0 || position > kLightDistanceMax || !mayRun(g.s, Command::LightDistance, n)) return false;
    PlantSlot& p = g.s.slot(n);
    p.lightDistance = position;
    // One lamp hangs at one height over every plant it lights.
    for (int m = 1; m <= kSlots; ++m)
        if (m != n && g.s.slot(m).sharesLampWith(p)) g.s.slot(m).lightDistance = position;
    return true;
}

void lightDistanceWarnings(Game& g) {
    GameState& s = g.s;
    const int level = s.main.level;
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = s.slot(n);
        if (!plant::hasKnownCycle(p)) continue;
        // Each rule looks again: an earlier one may have moved the counter.
        auto tooClose = [&p] { return p.lightDistanceEditable && p.lightDistance < kSafeLightDistance; };
        auto count = [&p] { p.LD = p.LD.value() + 1; };
        if (tooClose() && !p.LD.isSet()) {
            g.box(fill(CANOPIA_TEXT("Game", "Your %1 light is too close to the plant. Move the light further away by using the slider."), {p.light}));
            p.LD = 1;
        }
        if (tooClose() && level == 1 && p.LD.isSet()) {
            feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 light is too close to the plant, if it is left too close for too long the plant will die."), {p.light}));
            count();
        }
        if (tooClose() && level == 2 && p.LD.isSet()) {
            feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 light is too close to the plant."), {p.light}));
            count();
        }
        if (tooClose() && level == 3 && p.LD.isSet()) {
            feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 has it's light too close."), {p.strain}));
            count();
        }
        if (tooClose() && level == 3 && p.LD.equals(12)) {
            feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 plants top set of leaves have shrivelled up and dropped off."), {p.strain}));
            count();
        }
        if (tooClose() && p.LD.equals(16)) {
            g.box(fill(CANOPIA_TEXT("Game", "Your %1 light was too close to the plant. The plant is now dead."), {p.light}));
            clearSlot(g, n);
            p.LD.unset();
        }
    }
}

void lampEffects(Game& g) {
    for (auto& p : g.s.slots) {
        const LampCosts* lamp = lampCosts(p);
        if (p.light.empty() && (plant::isVegetating(p) || plant::isFlowering(p))) p.health -= 1;
        if (!lamp) continue;
        if (plant::hasCycle(p)) p.health -= lamp->health;
        if (plant::isFlowering(p)) p.ounces -= lamp->yield;
        if (p.days.value() > 10) p.height -= lamp->height;
    }
}

void heightAgainstDistance(Game& g) {
    for (auto& p : g.s.slots) {
        const LampCosts* lamp = lampCosts(p);
        if (p.light.empty() && plant::isVegetating(p)) p.height += 0.1;
        if (lamp && plant::isVegetating(p) && plant::hasCycle(p)) p.height += lamp->vegBonus;
        // A lamp hung too far makes the plant stretch towards it and weakens it.
        if (p.lightDistance > kSafeLightDistance && plant::hasCycle(p)) {
            p.height += p.lightDistance / 100.0;
            p.health -= p.lightDistance / 100.0;
        }
    }
}

void lampTypeAgainstStage(Game& g) {
    for (auto& p : g.s.slots) {
        // Metal halide suits growth, sodium flowering; the largest lamps suit both.
        const Lamp* lamp = findLamp(p.light);
        const int watts = lamp ? lamp->watts : 0;
        if (watts != 600 && watts != 1000) continue;
        const bool mh = lamp->kind == LampKind::MetalHalide;
        if (mh && (watts == 1000 || plant::isVegetating(p))) p.health += 0.02;
        if (!mh && (watts == 1000 || plant::isFlowering(p))) p.health += 0.02;
    }
}

void lampOfItsOwn(Game& g) {
    GameState& s = g.s;
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = s.slot(n);
        bool alone = true;
        for (int m = 1; m <= kSlots && alone; ++m) {
            if (m == n) continue;
            const PlantSlot& o = s.slot(m);
            // Lamps of one name count as shared, even on different rows.
            alone = p.light != o.light && !sameRowText(p.L, o.L);
        }
        if (alone) p.health += 0.1;
    }
}

} // namespace canopia
