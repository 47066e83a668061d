// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/TurnInvariants.h"

#include <cstdlib>
#include <iostream>

namespace canopia {

// The breaches already present when the turn begins go into atStart_ and are also seeded into
// sinceStep_ with no step, so a later afterStep keeps that null step for them instead of blaming
// the first step it looks after.
InvariantWatch::InvariantWatch(const GameState& s, bool perStep) : atStart_(brokenInvariants(s)), perStep_(perStep) {
    for (const auto& [what, detail] : atStart_) sinceStep_.emplace(what, Breach{detail, nullptr});
}

void InvariantWatch::afterStep(const GameState& s, const TurnStep& step) {
    if (!perStep_) return;
    // The map is rebuilt from what is broken now. A breach already broken keeps its earlier step,
    // and a new one takes this step. A breach that cleared drops out, so if it breaks again later
    // the later step is named: the step after which it stayed broken.
    const Breaches now = brokenInvariants(s);
    std::map<std::string, Breach> next;
    for (const auto& [what, detail] : now) {
        auto was = sinceStep_.find(what);
        next.emplace(what, Breach{detail, was != sinceStep_.end() ? was->second.step : &step});
    }
    sinceStep_ = std::move(next);
}

std::vector<std::string> InvariantWatch::brokenByTurn(const GameState& s, bool cutShort) const {
    std::vector<std::string> out;
    for (const auto& [what, detail] : brokenInvariants(s)) {
        // Breaches that held at the start are the player's. When the game ended mid-turn, the
        // clock is skipped because the turn never finished moving it.
        if (atStart_.count(what) || (cutShort && what == "clock")) continue;
        std::string line = what + " (" + detail + ")";
        auto since = sinceStep_.find(what);
        // The step is named only when watching step by step and a step was recorded; otherwise the
        // line blames the whole turn.
        if (perStep_ && since != sinceStep_.end() && since->second.step) {
            const TurnStep& step = *since->second.step;
            line = "step " + std::to_string(step.number) + " (" + step.name + ") broke " + line;
        } else {
            line = "the turn broke " + line;
        }
        out.push_back(std::move(line));
    }
    return out;
}

void reportTurnBreaches(const std::vector<std::string>& broken) {
    if (broken.empty()) return;
    for (const std::string& line : broken) std::cerr << "canopia: invariant: " << line << '\n';
    // Every line is written before the strict build stops, so one abort reports all of the turn's
    // breaches.
    if (kStrictInvariants) std::abort();
}

} // namespace canopia
