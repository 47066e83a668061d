// How long the engine takes for one turn and for one "1 Day" press, on a game with all five
// plant places occupied. The clock refresh goes to a front end that draws nothing.

#include <benchmark/benchmark.h>

#include "engine/Game.h"
#include "turn/Startup.h"
#include "turn/Turn.h"
#include "progress/NewGame.h"

namespace {

using namespace canopia;

void fillGrowRoom(Game& g) {
    startProgram(g);
    newGameCommand(g);
    settingsOk(g);
    const PlantStatus statuses[] = {PlantStatus::Germinating, PlantStatus::Planted, PlantStatus::Vegetating, PlantStatus::Vegetating, PlantStatus::Flowering};
    for (int n = 1; n <= kSlots; ++n) {
        auto& p = g.s.slot(n);
        p.strain = "Master Kush";
        p.status = statuses[n - 1];
        p.days = 20;
        p.dueTurn = 1000000;
        p.cycle = n >= 3 ? "18/6" : "";
        p.light = n >= 3 ? "400w HPS" : "";
        p.L = 1;
        p.potsize = PotSize::Gallon1;
        p.height = 30;
    }
    g.s.seeds[0] = {"Master Kush", 10, false};
}

void BM_OneTurn(benchmark::State& state) {
    Game g(nullptr, 42);
    fillGrowRoom(g);
    chooseTimeStep(g, TimeStep::SixHours);
    for (auto _ : state) {
        runTurn(g);
        benchmark::DoNotOptimize(g.s.main.ref);
        for (auto& p : g.s.slots) p.health = 100;   // keep every place occupied
    }
}
BENCHMARK(BM_OneTurn);

void BM_DayPress(benchmark::State& state) {
    Game g(nullptr, 42);
    fillGrowRoom(g);
    chooseTimeStep(g, TimeStep::Day);
    for (auto _ : state) {
        pressDone(g);
        benchmark::DoNotOptimize(g.s.main.ref);
        for (auto& p : g.s.slots) p.health = 100;
        g.s.feed.history.clear();                   // a long game's history is not the subject
    }
}
BENCHMARK(BM_DayPress);

} // namespace

BENCHMARK_MAIN();
