#include "cli/Console.h"

namespace canopia::cli {

int runConsole(std::istream&, std::ostream&, int, char**) { return 0; }

} // namespace canopia::cli
