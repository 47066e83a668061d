// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the engine takes for one turn and for one "1 Day" press, on a game with all five
// plant places occupied. The clock refresh goes to a front end that draws nothing.

#include <benchmark/benchmark.h>

#include "engine/Game.h"
#include "health/Growth.h"
#include "health/Nutrients.h"
#include "health/Watering.h"
#include "turn/Startup.h"
#include "turn/Turn.h"
#include "progress/NewGame.h"

namespace {

using namespace canopia;

// The weekly personal use buys at the market out of the cash; over a long run that would end
// the game in bankruptcy and leave a lost game's empty turns to be measured.
void keepSolvent(Game& g) { g.s.main.budget = 1e6; }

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
        keepSolvent(g);
    }
    if (g.s.gameOver) state.SkipWithError("the game was lost during the run");
}
BENCHMARK(BM_OneTurn);

// Five potted plants growing, watered and fed, so the health rules do their full work.
void fillWithGrowingPlants(Game& g) {
    mainWindowStartup(g);
    newGameCommand(g);
    settingsOk(g);
    for (int n = 1; n <= kSlots; ++n) {
        auto& p = g.s.slot(n);
        p.strain = n == 5 ? "TOP 44" : "Master Kush";
        p.status = n <= 3 ? PlantStatus::Vegetating : PlantStatus::Flowering;
        p.days = n <= 3 ? 3 + 10 * n : 40;
        p.cycle = n <= 3 ? "18/6" : "12/12";
        p.light = "400w HPS";
        p.L = 1;
        p.potsize = n == 1 ? PotSize::Inch3_5 : n == 2 ? PotSize::Inch5_0 : PotSize::Gallon3;
        p.height = 10.0 * n;
        p.percent = n == 5 ? 20 : 0;
        p.watered = Hours::of(12);
        p.nutrients = Hours::of(30);
        p.W = 2;
        p.moisture = 400;
        p.nitrogen = p.Phosphours = p.Potassium = 0.5;
        p.selectable = true;
    }
}

void BM_OneTurnGrowing(benchmark::State& state) {
    Game g(nullptr, 42);
    fillWithGrowingPlants(g);
    chooseTimeStep(g, TimeStep::SixHours);
    for (auto _ : state) {
        runTurn(g);
        benchmark::DoNotOptimize(g.s.main.ref);
        // Keep them growing, neither dry nor drowned nor ripe, and of a size a real plant
        // reaches: a million turns on one plant would otherwise measure giants.
        for (auto& p : g.s.slots) {
            p.health = 100;
            p.watered = Hours::of(12);
            p.moisture = 400;
            if (p.percent > 90) p.percent = 20;
            if (p.height > 150) p.height = 30;
            if (p.ounces > 40) p.ounces = 0;
        }
        g.s.feed.history.clear();
        keepSolvent(g);
    }
    if (g.s.gameOver) state.SkipWithError("the game was lost during the run");
}
BENCHMARK(BM_OneTurnGrowing);

// The growth, watering and nutrient steps of one turn alone, on the same grow room.
void BM_HealthStepsGrowing(benchmark::State& state) {
    Game g(nullptr, 42);
    fillWithGrowingPlants(g);
    void (*const steps[])(Game&) = {&feedingStatistic, &hoursSinceWatering, &hoursSinceFeeding,
                                    &wateringAndDryness, &growth, &neverWateredWarning, &nutrientLevels,
                                    &noviceHealthHelp, &strainGrowthModifiers, &moistureLoss,
                                    &overwateringWarning};
    for (auto _ : state) {
        for (auto step : steps) step(g);
        benchmark::DoNotOptimize(g.s.slots[0].health);
        for (auto& p : g.s.slots) {
            p.health = 100;
            p.watered = Hours::of(12);
            p.moisture = 400;
        }
    }
}
BENCHMARK(BM_HealthStepsGrowing);

void BM_DayPress(benchmark::State& state) {
    Game g(nullptr, 42);
    fillGrowRoom(g);
    chooseTimeStep(g, TimeStep::Day);
    for (auto _ : state) {
        pressDone(g);
        benchmark::DoNotOptimize(g.s.main.ref);
        for (auto& p : g.s.slots) p.health = 100;
        g.s.feed.history.clear();                   // a long game's history is not the subject
        keepSolvent(g);
    }
    if (g.s.gameOver) state.SkipWithError("the game was lost during the run");
}
BENCHMARK(BM_DayPress);

} // namespace

BENCHMARK_MAIN();
