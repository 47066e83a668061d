// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game driven the way a player drives it, with a recording front end and queued draws.

#include <gtest/gtest.h>

#include "engine/Game.h"
#include "engine/RecordingFrontend.h"
#include "turn/Startup.h"
#include "progress/NewGame.h"

namespace canopia::test {

class GameTest : public ::testing::Test {
protected:
    GameTest() { startProgram(g); }

    // File > New Game, choose a level, type the two boxes, OK.
    void startGame(const std::string& budget = "200", const std::string& personal = "2", int level = 2) {
        newGameCommand(g);
        settingsChooseLevel(g, level);
        settingsType(g, SettingsBox::Budget, budget);
        settingsType(g, SettingsBox::Personal, personal);
        ASSERT_TRUE(settingsOk(g));
        ui.clear();
    }

    RecordingFrontend ui;
    Game g{&ui, 1};
    GameState& s = g.s;
};

} // namespace canopia::test
