#include "lifecycle/Lighting.h"

// Not built yet: these bodies are filled in with the rules.

namespace canopia {

void openLightingWindow(Game& g) {
    (void)g;
}

void closeLightingWindow(Game& g) {
    (void)g;
}

void lightingWindowBuy(Game& g) {
    (void)g;
}

bool chooseLampRow(Game& g, int row) {
    (void)g;
    (void)row;
    return false;
}

void lightingOk(Game& g) {
    (void)g;
}

void sprouting(Game& g) {
    (void)g;
}

void vegetatingWithoutCycle(Game& g) {
    (void)g;
}

} // namespace canopia
