#pragma once
// The text console: reads commands, drives the game, prints tagged lines.

#include <iosfwd>

namespace canopia::cli {

// Runs the console over `in` and `out` with the command line `argv` (argv[0] is the program's
// name, as for main). Returns the exit status: 0 at the end of input or on `quit`, 2 for a
// bad command line or, with --strict, at the first error.
int runConsole(std::istream& in, std::ostream& out, int argc, char** argv);

} // namespace canopia::cli
