// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game object both front ends hold: the record, the random source and the front end.
// Rules are free functions over a Game; they reach the player only through box(), ask() and
// the window operations here.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ChartHistory.h"
#include "engine/Feed.h"
#include "engine/Frontend.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "state/GameState.h"

namespace canopia {

class Game {
public:
    explicit Game(Frontend* frontend = nullptr, std::uint64_t seed = 0);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState s;
    Random rng;
    Settings settings;       // the installation's choices; a new game keeps them
    ChartHistory history;    // one sample per turn for the charts; never read by a rule

    // Since the game in play began (a new game's start, a load that restored something, a
    // continue): whether it ran a turn or the player acted in it, without which it never
    // replaces the game kept to continue; and whether a turn ran since the player last saved
    // it, which a load asks about before replacing it.
    bool played = false;
    bool turnsSinceSave = false;
    void began() { played = turnsSinceSave = false; }

    Frontend& ui() { return *frontend_; }
    void setFrontend(Frontend* frontend);

    void box(const std::string& text) { frontend_->messageBox(text); }
    bool ask(const std::string& text) { return frontend_->askYesNo(text); }

    // Windows. The player's commands open and close them; the game may open some itself.
    void openWindow(const std::string& name);
    void openByGame(const std::string& name);
    void closeWindow(std::string_view name);

    // A step that ends the game (bankruptcy, a bust) calls this; the engine then stops the turn
    // and the press.
    void endTurnForGood() { turnStopped_ = true; }
    bool turnStopped() const { return turnStopped_; }
    void resumeTurns() { turnStopped_ = false; }

private:
    SilentFrontend silent_;
    Frontend* frontend_;
    bool turnStopped_ = false;
};

} // namespace canopia
