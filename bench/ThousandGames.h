// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' hall of fame: 1,000 finished games spread over the three levels, every
// column varied, kept in `folder` as the game keeps its hall.

#include <filesystem>
#include <vector>

#include "savegame/AtomicFile.h"
#include "savegame/HallOfFame.h"

namespace canopia::bench {

inline void writeThousandGames(const std::filesystem::path& folder) {
    std::vector<FameLine> games;
    for (int i = 0; i < 1000; ++i) {
        FameLine l;
        l.date = "2026-12-13";
        l.level = 1 + i % 3;
        l.budget = 200;
        l.personal = 2;
        l.days = 100 + i;
        l.bestCash = 1000.0 + (i * 7919) % 5000;
        l.ouncesHarvested = 10 + i % 40;
        l.ouncesSold = 8 + i % 30;
        l.strains = 1 + i % 5;
        l.title = i % kTitles;
        l.end = i % 2 ? GameEnd::Bankrupt : GameEnd::NewGame;
        games.push_back(l);
    }
    std::filesystem::create_directories(folder);
    replaceFileAtomically(folder, kHallFile, hallText(games));
}

} // namespace canopia::bench
