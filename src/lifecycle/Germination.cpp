#include "lifecycle/Germination.h"

// Not built yet: these bodies are filled in with the rules.

namespace canopia {

bool isFeminized(const std::string& strain) {
    (void)strain;
    return false;
}

void openSeedWindow(Game& g) {
    (void)g;
}

void closeSeedWindow(Game& g) {
    (void)g;
}

void seedWindowBuy(Game& g) {
    (void)g;
}

bool chooseSeedRow(Game& g, int row) {
    (void)g;
    (void)row;
    return false;
}

void germinate(Game& g) {
    (void)g;
}

void germinationNotices(Game& g) {
    (void)g;
}

void germinationTimer(Game& g) {
    (void)g;
}

void germinationOutcome(Game& g) {
    (void)g;
}

void plantingDeadline(Game& g) {
    (void)g;
}

} // namespace canopia
