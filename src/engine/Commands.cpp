// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Commands.h"

#include "engine/CommandGate.h"
#include "engine/Windows.h"

namespace canopia {

// Goes through the same gate as the front ends, so a refused box leaves the slot's selected flag
// untouched and reports false.
bool selectPlant(Game& g, int n, bool on) {
    if (!mayRun(g.s, Command::SelectBox, n)) return false;
    g.s.slot(n).selected = on;
    return true;
}

void openHistory(Game& g) { g.openWindow(win::History); }

// Empties only the history list; the information box's current text stays.
void clearHistory(Game& g) {
    g.s.feed.history.clear();
    g.closeWindow(win::History);
}

void closeHistory(Game& g) { g.closeWindow(win::History); }

} // namespace canopia
