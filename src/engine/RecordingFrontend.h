// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A front end that remembers what the game showed and answers questions from a queue.
// Tests and benchmarks drive the game through it.

#include <deque>
#include <string>
#include <vector>

#include "engine/Frontend.h"

namespace canopia {

class RecordingFrontend : public Frontend {
public:
    struct Event { std::string kind; std::string text; };   // kind: "box", "ask", "open"

    void messageBox(const std::string& text) override { events.push_back({"box", text}); }
    bool askYesNo(const std::string& text) override {
        events.push_back({"ask", text});
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void openedByGame(const std::string& window) override { events.push_back({"open", window}); }
    void clockTick() override { ++ticks; }

    std::vector<std::string> boxes() const { return texts("box"); }
    std::vector<std::string> opened() const { return texts("open"); }
    std::vector<std::string> texts(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
    void clear() { events.clear(); ticks = 0; }

    std::vector<Event> events;
    std::deque<bool> answers;
    long ticks = 0;
};

} // namespace canopia
