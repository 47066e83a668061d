#include "lifecycle/Death.h"

// Not built yet: these bodies are filled in with the rules.

namespace canopia {

void clearSlot(Game& g, int n) {
    (void)g;
    (void)n;
}

void deathCheck(Game& g) {
    (void)g;
}

} // namespace canopia
