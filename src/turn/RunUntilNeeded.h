// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Run": presses "Done" again and again with the chosen time step, each press exactly as the
// player's own, and stops after the first press that leaves something for the player to do.

#include <string>

#include "engine/Game.h"
#include "turn/Needs.h"

namespace canopia {

inline constexpr int kRunDaysMin = 1;
inline constexpr int kRunDaysMax = 365;
inline constexpr int kRunDaysDefault = 7;

// Why a run stopped, the first that applies after a press, in this order.
enum class RunStop {
    Refused,      // the gate refuses "Done": nothing ran
    GameOver,     // the game has ended
    MessageBox,   // the game showed a message box
    Question,     // the game asked a Yes/No question
    Window,       // the game opened a window by itself
    Status,       // a plant changed: germinated, potted, sprouted, sexed, flowering, ripe, gone
    Health,       // a plant's health bar fell
    PersonalUse,  // the week's personal use was taken
    Cash,         // the cash is at or below zero
    Need,         // a plant lacks something it did not lack before the press
    Days,         // the days asked for have passed
};

struct RunResult {
    int turns = 0;
    RunStop stop = RunStop::Days;
    int slot = 0;          // the plant concerned, 1 to 5, or 0
    std::string reason;    // for the player: "plant 2 needs water"
};

// Why a day count typed by the player cannot be run ("" when it can): a whole number from
// kRunDaysMin to kRunDaysMax.
std::string runDaysRefusal(const std::string& text, int& days);

// Runs presses of "Done" until one leaves something for the player, or `days` game days have
// passed (days within kRunDaysMin to kRunDaysMax). The needs a plant had before the run do not
// stop it; a need that appears during it does.
RunResult runUntilNeeded(Game& g, int days);

} // namespace canopia
