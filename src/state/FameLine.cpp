// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "state/GameState.h"

namespace canopia {

FameLine fameLineOf(const GameState& s, GameEnd end) {
    FameLine line;
    line.level = s.main.level;
    line.budget = numberValue(s.settings.budget);
    line.personal = numberValue(s.main.personal);
    line.days = s.main.ref / 4;   // four six-hour turns a day
    line.bestCash = std::max(s.progress.bestCash, s.main.budget);
    line.ouncesHarvested = s.progress.ouncesHarvested;
    line.ouncesSold = s.progress.ouncesSold;
    line.strains = static_cast<int>(std::count(s.progress.strainsGrown.begin(), s.progress.strainsGrown.end(), true));
    // Titles are only ever gained: the one selected now is the highest reached.
    line.title = kTitles - 1;
    for (int i = 0; i < kTitles; ++i)
        if (s.progress.titleSelected[static_cast<size_t>(i)]) {
            line.title = i;
            break;
        }
    line.end = end;
    return line;
}

} // namespace canopia
