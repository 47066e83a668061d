// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player's installation may set beside the game: the cheat codes and whether the tip
// window shows after the picture screen. The game starts from the defaults below; a front end
// replaces them from where it keeps its settings (the window program from QSettings, the
// console from its environment). Nothing here is part of a game or its saved file.
//
// The codes used to be written into the program; they live here so that a build or a player
// can change them, and their defaults are the codes players already know.

#include <array>
#include <string>

namespace canopia {

inline constexpr int kCheatCodes = 11;

struct Settings {
    // The eleven cheat codes, in the order "Activate Cheat" tests them.
    std::array<std::string, kCheatCodes> cheatCodes = defaultCheatCodes();
    // "Show Tips at Startup": 0 keeps the tip window from appearing.
    int showTipsAtStartup = 1;

    static std::array<std::string, kCheatCodes> defaultCheatCodes();

    // Replaces cheat code n (1 to 11). An empty code would match the emptied box and is
    // refused (false), as is n out of range; the code in force then stays.
    bool setCheatCode(int n, const std::string& code);
};

} // namespace canopia
