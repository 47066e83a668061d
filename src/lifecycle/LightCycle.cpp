#include "lifecycle/LightCycle.h"

namespace canopia {

void lightCycleChanged(Game& g, int n) {
    // The flowering switch and the sharing of cycles join with the light-cycle rules.
    (void)g;
    (void)n;
}

} // namespace canopia
