// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches the record's invariants (state/Invariants) over one turn. A turn must not break one
// that held when it began; what the player wrote by hand (`set`) and broke before the turn is
// the player's doing and is left alone. In a build that checks strictly (debug and test builds:
// CANOPIA_STRICT_INVARIANTS) the record is looked at after every step, so that a breach names
// the step after which it stayed broken, and the program stops at the end of that turn; any
// other build looks at the end of the turn, writes what broke to the standard error and goes on.

#include <string>
#include <vector>

#include "state/Invariants.h"
#include "turn/Turn.h"

namespace canopia {

#ifdef CANOPIA_STRICT_INVARIANTS
inline constexpr bool kStrictInvariants = true;
#else
inline constexpr bool kStrictInvariants = false;
#endif

class InvariantWatch {
public:
    InvariantWatch(const GameState& s, bool perStep);
    // After each step the turn ran; looks at the record only when watching step by step.
    void afterStep(const GameState& s, const TurnStep& step);
    // What the turn broke, one line each, with the step that broke it when known. A turn cut
    // short by the end of the game leaves its clock wherever the end found it.
    std::vector<std::string> brokenByTurn(const GameState& s, bool cutShort = false) const;

private:
    struct Breach {
        std::string detail;
        const TurnStep* step;
    };
    Breaches atStart_;
    std::map<std::string, Breach> sinceStep_;   // broken now, and after which step it broke
    bool perStep_;
};

// Checks one turn's breaches: the strict build stops on one, any other writes them out.
void reportTurnBreaches(const std::vector<std::string>& broken);

} // namespace canopia
