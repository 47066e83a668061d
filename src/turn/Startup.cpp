#include "turn/Startup.h"

namespace canopia {

void startProgram(Game& g) { mainWindowStartup(g); }

} // namespace canopia
