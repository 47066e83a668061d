// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a command line and writing a tagged line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace canopia::cli {

// Splits a command line into its arguments. Blanks separate arguments; double quotes keep
// blanks inside one ("Master Kush") and "" is an empty argument. Inside or outside quotes,
// \n stands for a line break, \" for a quote and \\ for a backslash; any other backslash is
// kept as it is. Returns nullopt, with `error` set, for an unterminated quote.
std::optional<std::vector<std::string>> splitArguments(std::string_view line, std::string& error);

// True for a line the console skips: blank, or a comment starting with '#'.
bool isSkippedLine(std::string_view line);

// Writes every line break (CR LF, LF or a lone CR) as the two characters \n, so that one
// message is always one output line.
std::string escapeLineBreaks(std::string_view text);

} // namespace canopia::cli
