// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame: a line for every finished game, kept in the per-user folder across runs.
// A game ends for the hall when it is lost by money, when it reaches the top title, or when a
// new game is started over one that ran at least a week. The file is JSON:
//
//   { "format": "canopia-hall-of-fame", "version": 1,
//     "games": [ { "date": "2026-12-13", "level": 1, "budget": 200, "personal": 2,
//                  "days": 108, "bestCash": 1234.5, "ouncesHarvested": 12.5,
//                  "ouncesSold": 12, "strains": 3, "title": "Good Grower",
//                  "end": "bankrupt" | "title" | "new game" }, ... ] }     oldest first
//
// A file that cannot be read whole (damaged, of another program, of a newer Canopia, too big)
// is moved aside and a fresh hall is started; the game goes on either way.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Game.h"
#include "state/FameLine.h"

namespace canopia {

inline constexpr const char* kHallFile = "halloffame.json";
inline constexpr const char* kHallAside = "halloffame.json.bad";
inline constexpr const char* kHallFormat = "canopia-hall-of-fame";
inline constexpr int kHallVersion = 1;
// No hall is ever longer: a longer file is refused unread, and the oldest lines make way.
inline constexpr std::size_t kHallMaxBytes = 8u << 20;
inline constexpr std::size_t kHallMaxGames = 20000;
// The hall lists this many games per level.
inline constexpr int kHallShown = 10;
// A game left for a new one is kept once it has run this many turns (a week).
inline constexpr int kHallWeekTurns = 7 * 4;

struct HallRead {
    std::vector<FameLine> games;   // oldest first
    std::string why;               // why the text was refused ("" when read)
};

// Reads a hall's text, checking every value. Never throws.
HallRead parseHall(std::string_view text);
std::string hallText(const std::vector<FameLine>& games);

class HallOfFame {
public:
    explicit HallOfFame(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Reads the file. A missing file is an empty hall. A refused one is moved aside and a fresh
    // hall is started; the returned note says so for the status bar ("" when all was well).
    std::string load();
    // Keeps a line (dated today when it has no date) and writes the file. Returns "" or why it
    // could not be written (the line is still listed for this run).
    std::string keep(FameLine line);

    const std::vector<FameLine>& games() const { return games_; }
    // The best kHallShown games of a level: highest title first, then most cash.
    std::vector<FameLine> best(int level) const;
    // The line kept last, in any level; its order.
    long long newest() const { return games_.empty() ? 0 : games_.back().order; }

    std::filesystem::path file() const { return folder_ / kHallFile; }

private:
    std::filesystem::path folder_;
    std::vector<FameLine> games_;
};

// One line for the player: "2026-12-13  novice  £200, 2 g/week  108 days  best £1,234.50 ...".
std::string fameText(const FameLine& line, bool newest);
// Every level's best games, best first, one line each, as the console prints them.
std::vector<std::string> fameLines(const HallOfFame& hall);

// What the front ends call after every command: keeps the game just lost, or the game that has
// just reached the top title. Returns "" or a note for the player.
std::string keepFinishedGame(Game& g, HallOfFame& hall);
// What the front ends call before File > New Game: keeps the game that is being left when it ran
// at least a week and was not kept already. Returns "" or a note for the player.
std::string keepLeftGame(Game& g, HallOfFame& hall);

} // namespace canopia
