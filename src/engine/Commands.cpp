#include "engine/Commands.h"

#include "engine/Windows.h"

namespace canopia {

bool selectPlant(Game& g, int n, bool on) {
    if (n < 1 || n > kSlots) return false;
    auto& p = g.s.slot(n);
    if (!p.selectable) return false;
    p.selected = on;
    return true;
}

void openHistory(Game& g) { g.openWindow(win::History); }

void clearHistory(Game& g) {
    g.s.feed.history.clear();
    g.closeWindow(win::History);
}

void closeHistory(Game& g) { g.closeWindow(win::History); }

} // namespace canopia
