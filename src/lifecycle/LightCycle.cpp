#include "lifecycle/LightCycle.h"

// Not built yet: these bodies are filled in with the rules.

namespace canopia {

void setCycle(Game& g, int n, const std::string& cycle) {
    (void)g;
    (void)n;
    (void)cycle;
}

void lightCycleChanged(Game& g, int n) {
    (void)g;
    (void)n;
}

void setStatus(Game& g, int n, const std::string& status) {
    (void)g;
    (void)n;
    (void)status;
}

} // namespace canopia
