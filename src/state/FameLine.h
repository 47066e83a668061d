// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One finished game as the hall of fame keeps it.

#include <string>

namespace canopia {

// How a game ended: lost by money, won by reaching the top title, or left for a new game.
enum class GameEnd { Bankrupt, TopTitle, NewGame };

struct FameLine {
    std::string date;              // the day it ended, YYYY-MM-DD
    int level = 0;                 // 1 novice, 2 intermediate, 3 expert
    double budget = 0;             // the starting cash chosen
    double personal = 0;           // grams a week
    int days = 0;                  // game days played
    double bestCash = 0;
    double ouncesHarvested = 0;
    double ouncesSold = 0;
    int strains = 0;               // strains grown
    int title = 0;                 // the highest title, as the ladder counts: 0 is the top
    GameEnd end = GameEnd::NewGame;
    long long order = 0;           // the order the hall kept it in: the newest is highest
};

} // namespace canopia
