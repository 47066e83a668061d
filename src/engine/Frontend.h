// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the program that shows it. The game never waits on anything else and
// never draws; the window program answers with real message boxes and windows, the console
// with its tags, the tests with a recording.

#include <string>

namespace canopia {

class Frontend {
public:
    virtual ~Frontend() = default;
    // A modal message box with an OK button; returns once it is answered.
    virtual void messageBox(const std::string& text) = 0;
    // A Yes/No question.
    virtual bool askYesNo(const std::string& text) = 0;
    // A Yes/No question whose "Yes" costs the player money: a front end that offers a default
    // answer offers "No", so that a stray Enter never spends. The rest ask it as any question.
    virtual bool askYesNoDefaultNo(const std::string& text) { return askYesNo(text); }
    // The game opened a window by itself (not on a player's command).
    virtual void openedByGame(const std::string& window) { (void)window; }
    // The set of showing windows changed (opened, closed, hidden by a turn).
    virtual void windowsChanged() {}
    // The clock's hour or minutes moved during a turn.
    virtual void clockTick() {}
    // Whether the clock's minute steps are shown one by one; a front end that shows nothing of
    // them spares the turn its 354 steps, and the clock lands where they would have left it.
    virtual bool showsClockSteps() const { return true; }
};

// Answers every question "no" and shows nothing.
class SilentFrontend : public Frontend {
public:
    void messageBox(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    bool showsClockSteps() const override { return false; }
};

} // namespace canopia
