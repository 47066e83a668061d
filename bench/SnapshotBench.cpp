// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot kept for "Continue Last Game": making its text after a turn (the work every turn
// adds), writing it to disk (synced and renamed), and reading it back with every check. The
// argument is the number of turns of chart history it carries: 400 is a grow played through,
// 10,000 a long game. BM_KeepAfterTurn is what the programs do after a turn, in games of a
// thousand to a million turns whose history is never cleared.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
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

// Bytes this process has written so far (the kernel's count of its write calls).
double bytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value)
        if (key == "wchar:") return value;
    return 0;
}

// Keeping the game after one turn of a game `turns` turns long, played turn by turn with the
// history never cleared (the turn itself is not timed): the journal's new lines and the record,
// each synced. `bytes` is what one keep writes.
void BM_KeepAfterTurn(benchmark::State& state) {
    Game g;
    startProgram(g);
    newGameCommand(g);
    settingsOk(g);
    chooseTimeStep(g, TimeStep::SixHours);
    g.s.main.budget = 1e9;   // the weekly personal use never ends the game
    for (long i = 0; i < state.range(0); ++i) pressDone(g);
    TempFolder folder;
    SnapshotFile file(folder.path);
    if (!file.keep(g).empty()) state.SkipWithError("cannot keep the game");
    double written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pressDone(g);
        const double before = bytesWritten();
        state.ResumeTiming();
        benchmark::DoNotOptimize(file.keep(g));
        state.PauseTiming();
        written += bytesWritten() - before;
        state.ResumeTiming();
    }
    state.counters["bytes"] = benchmark::Counter(written, benchmark::Counter::kAvgIterations);
    state.counters["history"] = static_cast<double>(g.s.feed.history.size());
    state.counters["samples"] = static_cast<double>(g.history.samples().size());
}
BENCHMARK(BM_KeepAfterTurn)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace
