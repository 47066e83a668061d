// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Run" over seven days with five growing plants and the clock skipping its minutes (Quick
// Clock), the needs table on its own, and the hall of fame read and sorted with 1,000 games.

#include <benchmark/benchmark.h>

#include "FivePlants.h"
#include "TempFolder.h"
#include "ThousandGames.h"
#include "engine/Game.h"
#include "savegame/AtomicFile.h"
#include "savegame/HallOfFame.h"
#include "turn/Needs.h"
#include "turn/RunUntilNeeded.h"

namespace {

using namespace canopia;
using canopia::bench::growWell;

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

// The needs of the whole room, as a run takes them after every press: five growing plants that
// lack nothing (0), or two of them short of something (2: nitrogen, water), which the table
// then looks into further.
void BM_NeedsTable(benchmark::State& state) {
    Game g(nullptr, 42);
    growWell(g);
    if (state.range(0) == 2) {
        g.s.slot(2).nitrogen = 0;
        g.s.slot(4).moisture = 0;
    }
    for (auto _ : state) {
        RoomNeeds r = roomNeeds(g.s);
        benchmark::DoNotOptimize(r);
    }
    state.counters["plants_in_need"] = roomNeeds(g.s).plantsInNeed();
}
BENCHMARK(BM_NeedsTable)->Arg(0)->Arg(2);

// Opening the hall of fame: reading a file of 1,000 games and choosing each level's best ten.
void BM_HallOfFameThousand(benchmark::State& state) {
    TempFolder folder;
    bench::writeThousandGames(folder.path);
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
