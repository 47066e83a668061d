#pragma once
// The text console: reads commands, drives the game, prints tagged lines.

#include <iosfwd>

namespace canopia::cli {

int runConsole(std::istream& in, std::ostream& out, int argc, char** argv);

} // namespace canopia::cli
