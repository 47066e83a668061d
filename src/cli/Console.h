// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text console: reads commands, drives the game, prints tagged lines.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace canopia {
class Game;
}

namespace canopia::cli {

// Runs the console over `in` and `out` with the command line `argv` (argv[0] is the program's
// name, as for main). Returns the exit status: 0 at the end of input or on `quit`, 2 for a
// bad command line or, with --strict, at the first error.
int runConsole(std::istream& in, std::ostream& out, int argc, char** argv);

// One console driven line by line in the same process, for programs that play many lines and
// look at the game between them. runConsole is a loop over one of these.
class Session {
public:
    enum class Outcome { Go, Quit, Fail };
    // `args` are the command line after the program's name; nullptr (and `error`) for a bad one.
    static std::unique_ptr<Session> start(std::ostream& out, std::vector<std::string> args, std::string& error);
    ~Session();
    Outcome runLine(const std::string& line);
    // The console's end, as at the end of its input: keeps the game for `continue`.
    void finish();
    const Game& game() const;

private:
    Session();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace canopia::cli
