// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Line.h"

namespace canopia::cli {

namespace {

// CR and LF count as blanks, so a line read with its CR LF ending splits and skips like one
// without it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::optional<std::vector<std::string>> splitArguments(std::string_view line, std::string& error) {
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Escapes come before quotes, so \" never opens or closes a quote; a backslash before any
        // other character, or at the very end, falls through and is kept.
        if (c == '\\' && i + 1 < line.size()) {
            char next = line[i + 1];
            if (next == 'n' || next == '"' || next == '\\') {
                current += next == 'n' ? '\n' : next;
                inArgument = true;
                ++i;
                continue;
            }
        }
        // Marking the argument here is what makes "" an empty argument; quotes may also sit inside
        // a word, so ab"c d"e is the one argument abc de.
        if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && isBlank(c)) {
            // Runs of blanks push nothing; current is cleared because a moved-from string's value
            // is unspecified.
            if (inArgument) args.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) {
        error = "unterminated quote";
        return std::nullopt;
    }
    if (inArgument) args.push_back(std::move(current));
    return args;
}

bool isSkippedLine(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    // A '#' counts only as the first non-blank character, so "x # y" is not skipped.
    return i == line.size() || line[i] == '#';
}

std::string escapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A CR directly followed by LF is one break, written once; LF then CR is two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace canopia::cli
