// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Run" over seven days with five growing plants and the clock skipping its minutes (Quick
// Clock), the needs table on its own, and the hall of fame read and sorted with 1,000 games.

#include <benchmark/benchmark.h>

#include "TempFolder.h"
#include "engine/Game.h"
#include "progress/NewGame.h"
#include "savegame/AtomicFile.h"
#include "savegame/HallOfFame.h"
#include "turn/Needs.h"
#include "turn/RunUntilNeeded.h"
#include "turn/Startup.h"
#include "turn/Turn.h"

namespace {

using namespace canopia;

// Five plants that lack nothing, so that a run goes its whole seven days.
void growWell(Game& g) {
    startProgram(g);
    newGameCommand(g);
    settingsOk(g);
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

void BM_RunSevenDays(benchmark::State& state) {
    long turns = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game g(nullptr, 42);   // the silent front end skips the clock's minutes, as Quick Clock does
        growWell(g);
        g.rng.setConstant(0.99);   // no friend calls, no deficiency, no sexing surprise
        state.ResumeTiming();
        const RunResult r = runUntilNeeded(g, 7);
        benchmark::DoNotOptimize(r.turns);
        turns += r.turns;
        ++runs;
    }
    state.counters["turns_per_run"] = runs ? static_cast<double>(turns) / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_RunSevenDays)->Unit(benchmark::kMillisecond);

// The needs of the whole room, as a run takes them after every press.
void BM_NeedsTable(benchmark::State& state) {
    Game g(nullptr, 42);
    growWell(g);
    g.s.slot(2).nitrogen = 0;
    g.s.slot(4).moisture = 0;
    for (auto _ : state) {
        RoomNeeds r = roomNeeds(g.s);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_NeedsTable);

// Opening the hall of fame: reading a file of 1,000 games and choosing each level's best ten.
void BM_HallOfFameThousand(benchmark::State& state) {
    TempFolder folder;
    std::vector<FameLine> games;
    for (int i = 0; i < 1000; ++i) {
        FameLine l;
        l.date = "2026-12-13";
        l.level = 1 + i % 3;
        l.budget = 200;
        l.personal = 2;
        l.days = 100 + i;
        l.bestCash = 1000.0 + (i * 7919) % 5000;
        l.title = i % kTitles;
        l.end = GameEnd::Bankrupt;
        games.push_back(l);
    }
    replaceFileAtomically(folder.path, kHallFile, hallText(games));
    for (auto _ : state) {
        HallOfFame hall(folder.path);
        const std::string word = hall.load();
        std::vector<std::string> lines = fameLines(hall);
        benchmark::DoNotOptimize(lines);
        if (!word.empty()) state.SkipWithError("the hall was refused");
    }
}
BENCHMARK(BM_HallOfFameThousand)->Unit(benchmark::kMillisecond);

} // namespace
