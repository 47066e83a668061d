// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grow room the run benchmarks play: five plants that lack nothing, so that a run goes on
// until the first of them needs water.

#include "engine/Game.h"
#include "progress/NewGame.h"
#include "turn/Startup.h"
#include "turn/Turn.h"

namespace canopia::bench {

// Five vegetating plants, each under a lamp of its own, in a room with a fan and good air, in
// a game already begun; the time step six hours.
inline void plantFive(Game& g) {
    g.s.main.budget = 40000;   // below the cash task, which would promote every turn
    g.s.main.menus.fanNormal = false;
    g.s.main.menus.fanFast = g.s.main.menus.fanSlow = g.s.main.menus.fanOff = true;
    g.s.main.humidityUsable = true;
    g.s.main.humidity = 70;
    const char* lamps[kSlots] = {"400w HPS", "600w HPS", "250w HPS", "400w MH", "600w MH"};
    for (int n = 1; n <= kSlots; ++n) {
        auto& p = g.s.slot(n);
        p.strain = "Master Kush";
        p.status = PlantStatus::Vegetating;
        p.days = 5;
        p.cycle = "18/6";
        p.light = lamps[n - 1];
        p.L = n;
        p.lightDistance = 4;
        p.lightDistanceEditable = true;
        p.selectable = true;
        p.potsize = PotSize::Gallon3;
        p.height = 20;
        p.watered = Hours::of(0);
        p.moisture = 900;
        p.calcium = p.nitrogen = p.Phosphours = p.Potassium = 1;
        p.health = 1000;   // no bar falls within the week
        p.ph = 6.5;
    }
    chooseTimeStep(g, TimeStep::SixHours);
}

// The same from the program's start: a new game with the settings as they stand.
inline void growWell(Game& g) {
    startProgram(g);
    newGameCommand(g);
    settingsOk(g);
    plantFive(g);
}

} // namespace canopia::bench
