// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game shows, as the console's tagged lines: message boxes, Yes/No questions with the
// answer given, and the windows the game opens by itself.

#include <deque>
#include <ostream>
#include <string>

#include "cli/Line.h"
#include "engine/Frontend.h"

namespace canopia::cli {

class ConsoleFrontend : public Frontend {
public:
    explicit ConsoleFrontend(std::ostream& out) : out_(out) {}

    void messageBox(const std::string& text) override { print("box", text); }
    // The console prints no clock animation.
    bool showsClockSteps() const override { return false; }

    // Takes the next queued answer; with none queued the question is answered "no".
    bool askYesNo(const std::string& text) override {
        print("ask", text);
        bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        print("answer", yes ? "yes" : "no");
        return yes;
    }

    void openedByGame(const std::string& window) override { print("open", window); }

    void print(const char* tag, const std::string& text) { out_ << tag << ": " << escapeLineBreaks(text) << '\n'; }

    std::deque<bool> answers;

private:
    std::ostream& out_;
};

} // namespace canopia::cli
