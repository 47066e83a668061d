// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifecycle/Lighting.h"

#include "engine/CommandGate.h"
#include "engine/Windows.h"
#include "state/PlantWords.h"
#include "lifecycle/LightCycle.h"
#include "state/Text.h"

namespace canopia {

namespace {

// A flowering plant's cycle box stays locked, whatever else the window did.
void applyCycleLocks(GameState& s) {
    for (auto& p : s.slots)
        if (plant::cycleIs(p, plant::kCycle12)) p.cycleEditable = false;
}

// The plant at slot n takes lamp row k, and with it the cycle and distance of the plants
// already under that lamp.
void assignLamp(Game& g, int n, int k) {
    GameState& s = g.s;
    PlantSlot& p = s.slot(n);
    p.light = s.lighting.lamps[static_cast<size_t>(k - 1)].type;
    p.L = k;
    const PlantSlot* giver = nullptr;
    for (int m = 1; m <= kSlots; ++m)
        if (m != n && s.slot(m).sharesLampWith(p)) giver = &s.slot(m);   // the last one gives
    if (!giver) return;
    // The distance comes first: the cycle's change handling hands this plant's distance on to
    // the others under the lamp, and it must hand on theirs, not the one it came with.
    p.lightDistance = giver->lightDistance;
    setCycle(g, n, giver->cycle);
}

} // namespace

void openLightingWindow(Game& g) { g.openWindow(win::Lighting); }

void closeLightingWindow(Game& g) { g.closeWindow(win::Lighting); }

bool chooseLampRow(Game& g, int row) {
    if (!mayRun(g.s, Command::LampRow, row)) return false;
    auto& lamps = g.s.lighting.lamps;
    for (int k = 0; k < kLampRows; ++k) lamps[static_cast<size_t>(k)].chosen = k == row - 1;
    return true;
}

void lightingOk(Game& g) {
    GameState& s = g.s;
    int row = 0;
    for (int k = 1; k <= kLampRows; ++k)
        if (s.lighting.lamps[static_cast<size_t>(k - 1)].chosen) row = k;
    bool anySelected = false;
    const PlantSlot* notSprouted = nullptr;
    for (const auto& p : s.slots) {
        if (!p.selected) continue;
        anySelected = true;
        if (!notSprouted && p.status == PlantStatus::Planted) notSprouted = &p;
    }

    if (row == 0 || s.lighting.lamps[static_cast<size_t>(row - 1)].type.empty()) {
        g.box(CANOPIA_TEXT("Game", "You haven't selected a light to assign the selected plants to."));
    } else if (!anySelected) {
        g.box(CANOPIA_TEXT("Game", "You haven't selected any plants to assign a light to."));
    } else if (notSprouted) {
        g.box(fill(CANOPIA_TEXT("Game", "Your %1 doesn't need a light until it has grown above the soil."), {notSprouted->strain}));
    } else {
        for (int n = 1; n <= kSlots; ++n) {
            PlantSlot& p = s.slot(n);
            if (!p.selected || (p.status != PlantStatus::Vegetating && p.status != PlantStatus::Flowering)) continue;
            assignLamp(g, n, row);
            const std::string text = fill(
                s.main.timeStep == TimeStep::Day
                    ? CANOPIA_TEXT("Game", "A light has been assigned to your %1. Please note you will need to adjust the distance from the plant (Inches from light). It is also recommended that you switch your time change to '6 Hours'.")
                    : CANOPIA_TEXT("Game", "A light has been assigned to your %1. Please note you will need to adjust the distance from the plant (Inches from light)."),
                {p.strain});
            feed::post(s.feed, text);
            p.cycleEditable = true;
        }
        for (auto& p : s.slots)
            if (p.selected && p.status != PlantStatus::Planted) p.lightDistanceEditable = true;
        g.closeWindow(win::Lighting);
    }
    applyCycleLocks(s);
}

void sprouting(Game& g) {
    GameState& s = g.s;
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = s.slot(n);
        if (p.status != PlantStatus::Planted || !p.dueTurn.equals(s.main.ref)) continue;
        if (p.light.empty())
            g.box(fill(n == 1 ? CANOPIA_TEXT("Game", "A planted %1 seed has grown above the soil. You now need to assign this plant a light.")
                              : CANOPIA_TEXT("Game", "A planted %1 seed has grown above the soil. You can now assign this plant a light."),
                       {p.strain}));
        if (s.main.timeStep != TimeStep::Day) g.openByGame(win::Lighting);
        feed::post(s.feed, fill(CANOPIA_TEXT("Game", "A planted %1 seed has grown above the soil."), {p.strain}));
        p.selected = true;
        setStatus(g, n, PlantStatus::Vegetating);
    }
}

void vegetatingWithoutCycle(Game& g) {
    for (auto& p : g.s.slots) {
        if (!plant::isVegetating(p) || plant::hasCycle(p)) continue;
        p.health -= 1;
        p.height += 0.1;   // the seedling stretches for light
    }
}

} // namespace canopia
