// The snapshot kept for "Continue Last Game": making its text after a turn (the work every turn
// adds), writing it to disk (synced and renamed), and reading it back with every check. The
// argument is the number of turns of chart history it carries: 400 is a grow played through,
// 10,000 a long game.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "TempFolder.h"
#include "engine/Game.h"
#include "progress/NewGame.h"
#include "savegame/Snapshot.h"
#include "turn/Startup.h"
#include "turn/Turn.h"

namespace {

using namespace canopia;
namespace fs = std::filesystem;

// A game a day in, with `turns` chart samples behind it.
void playedGame(Game& g, int turns) {
    startProgram(g);
    newGameCommand(g);
    settingsOk(g);
    chooseTimeStep(g, TimeStep::Day);
    pressDone(g);
    for (int i = 0; i < turns; ++i) {
        g.history.record(g.s);
        g.s.main.ref += 1;
        g.s.market.p1 += 0.37;
    }
}


void BM_SnapshotText(benchmark::State& state) {
    Game g;
    playedGame(g, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = snapshotText(g);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotText)->Arg(400)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole write after a turn: the text, a temporary file synced to disk, the rename.
void BM_SnapshotWriteFile(benchmark::State& state) {
    Game g;
    playedGame(g, static_cast<int>(state.range(0)));
    TempFolder folder;
    SnapshotFile file(folder.path);
    for (auto _ : state) benchmark::DoNotOptimize(file.writeGame(g));
}
BENCHMARK(BM_SnapshotWriteFile)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_SnapshotRead(benchmark::State& state) {
    Game g;
    playedGame(g, static_cast<int>(state.range(0)));
    const std::string text = snapshotText(g);
    for (auto _ : state) {
        SnapshotRead r = parseSnapshot(text);
        benchmark::DoNotOptimize(r.snapshot.has_value());
    }
}
BENCHMARK(BM_SnapshotRead)->Arg(400)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
