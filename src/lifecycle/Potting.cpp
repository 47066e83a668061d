#include "lifecycle/Potting.h"

// Not built yet: these bodies are filled in with the rules.

namespace canopia {

const char* potSizeWord(int size) {
    (void)size;
    return "";
}

std::string contentsWord(const CompostBag& bag) {
    (void)bag;
    return "N/A";
}

void openPotWindow(Game& g) {
    (void)g;
}

void closePotWindow(Game& g) {
    (void)g;
}

void potWindowBuy(Game& g) {
    (void)g;
}

bool potChooseBag(Game& g, int bag) {
    (void)g;
    (void)bag;
    return false;
}

bool potChooseSize(Game& g, int size) {
    (void)g;
    (void)size;
    return false;
}

bool potSetVermiculite(Game& g, bool on) {
    (void)g;
    (void)on;
    return false;
}

bool potSetPerlite(Game& g, bool on) {
    (void)g;
    (void)on;
    return false;
}

void potOk(Game& g) {
    (void)g;
}

bool discardBag(Game& g, int bag) {
    (void)g;
    (void)bag;
    return false;
}

void soilAdditives(Game& g) {
    (void)g;
}

void potBoundStunting(Game& g) {
    (void)g;
}

} // namespace canopia
