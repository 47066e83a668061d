// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game's record: 176 values in two lines, each value in double quotes, and the
// character cipher the file on disk is kept in. Which field fills which place, and how it is
// written, comes from the field table (state/Fields.h); this file only turns it into text and
// back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Game.h"

namespace canopia {

// The key text every saved game so far was written with. The cipher uses only its length, so
// a front end that overrides it (see docs in the front ends) reads only files written with a
// key of the same length.
inline constexpr std::string_view kDefaultCipherKey = "lanternfig48";

// Each character's code exclusive-or the key's length (taken modulo 256, so every code stays a
// byte). Its own inverse; CR and LF are enciphered like any other character.
std::string cipher(std::string_view text, std::string_view key);
// The same, over the text where it lies.
void cipherInPlace(std::string& text, std::string_view key);

// The 176 values of the record as the saved game writes them, position 1 first.
std::vector<std::string> recordValues(const GameState& s);

// The plain record: values 1-139 and 140-176 as two lines of quoted, comma-separated values,
// each line ended by CR LF. A quote or line break inside a value, which the format cannot hold,
// is written as an apostrophe or a blank.
std::string plainRecord(const std::vector<std::string>& values);

// Reads a plain record back: 176 places, position 1 first, each the value found there or
// nullopt when the text has none that can be read (a line too short, a quote left open).
// Line 1 fills places 1-139 and line 2 places 140-176, so damage to one line never shifts
// the other. Never throws on any text.
std::vector<std::optional<std::string>> parseRecord(std::string_view plain);

// Whether a plain record and the values read from it hold a game at all: the record starts
// with a quoted value, as every record the game writes does, and at least half of the places
// that hold a flag, a box, a slider position or a number read as one (at least one does). A
// file deciphered with another key, or one that is not a saved game, fails; free text proves
// nothing, since any bytes read as some text. A damaged record passes as long as what is left
// of it reads as a record.
bool holdsAGame(std::string_view plain, const std::vector<std::optional<std::string>>& values);

// How many places a load restores from a whole, undamaged record.
int restorablePlaces();

// Writes every value read into the game through the field's own write and range check, as
// `set` does; a value of the wrong kind or out of range is skipped and the rest restored.
// Position 28 is ignored. Returns how many values were restored.
int restoreRecord(Game& g, const std::vector<std::optional<std::string>>& values);

} // namespace canopia
