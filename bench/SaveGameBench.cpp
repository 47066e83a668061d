// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a save and a load take on a game whose record is full: every seed row, bag, lamp
// and stash row in use. The first two write to and read from a real folder, as the player's do
// (a save waits for the disk: the file and the folder are synced); the last two keep the file
// in memory, which leaves the record's own work: enciphering, parsing, restoring.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "TempFolder.h"
#include "engine/Game.h"
#include "progress/FieldWrites.h"
#include "progress/NewGame.h"
#include "savegame/SaveWindows.h"
#include "turn/Startup.h"

namespace {

using namespace canopia;
namespace fs = std::filesystem;

void fullGame(Game& g) {
    startProgram(g);
    newGameCommand(g);
    settingsOk(g);
    for (int i = 1; i <= kSeedRows; ++i) {
        writeField(g, "seedStock." + std::to_string(i) + ".strain", "Northern Bright");
        writeField(g, "seedStock." + std::to_string(i) + ".quantity", "10");
    }
    for (int i = 1; i <= kCompostBags; ++i) {
        writeField(g, "compost." + std::to_string(i) + ".type", "Multipurpose compost");
        writeField(g, "compost." + std::to_string(i) + ".litres", "37.5");
    }
    for (int i = 1; i <= kLampRows; ++i) writeField(g, "lights." + std::to_string(i), "600w HPS");
    for (int i = 1; i <= kStashRows; ++i) {
        writeField(g, "stashRows." + std::to_string(i) + ".hstrain", "Aurora Indica");
        writeField(g, "stashRows." + std::to_string(i) + ".oz", "4.25");
        writeField(g, "stashRows." + std::to_string(i) + ".value", "712.5");
    }
    writeField(g, "budget", "1234567.89");
}


// The saved game held in memory.
class MemoryStore : public SaveStore {
public:
    SaveRead read() override { return {SaveRead::Outcome::Read, bytes, ""}; }
    std::string write(const std::string& b) override {
        bytes = b;
        return "";
    }
    std::string keepCopy() override { return ""; }
    std::string bytes;
};

// The store a benchmark saves into: a real folder, or memory.
struct FolderStoreIn {
    TempFolder folder;
    FolderStore store{folder.path};
};
struct MemoryStoreIn {
    MemoryStore store;
};

// Opening the save window (its copy of the record) and pressing "Save".
template <class In>
void BM_SaveFullGame(benchmark::State& state) {
    Game g;
    fullGame(g);
    In in;
    for (auto _ : state) {
        openSaveWindow(g);
        benchmark::DoNotOptimize(pressSave(g, in.store));
    }
}

// Opening the load window, pressing "Load" and the re-save that follows.
template <class In>
void BM_LoadFullGame(benchmark::State& state) {
    Game g;
    fullGame(g);
    In in;
    openSaveWindow(g);
    pressSave(g, in.store);
    for (auto _ : state) {
        openLoadWindow(g);
        benchmark::DoNotOptimize(pressLoad(g, in.store));
        fireResave(g, in.store);
    }
}

BENCHMARK(BM_SaveFullGame<FolderStoreIn>)->Name("BM_SaveFullGame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFullGame<FolderStoreIn>)->Name("BM_LoadFullGame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFullGame<MemoryStoreIn>)->Name("BM_SaveFullGameInMemory")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFullGame<MemoryStoreIn>)->Name("BM_LoadFullGameInMemory")->Unit(benchmark::kMicrosecond);

} // namespace
