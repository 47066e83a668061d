// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game record as the console shows it and lets a script write it. Both walk the record's
// field table (state/Fields.h); this file only turns its values into JSON. Scripts outside the
// project read these keys, so their names and order do not change.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Game.h"

namespace canopia::cli {

using Json = nlohmann::ordered_json;

// Every field, in the documented key order. `earlierDraws` counts the draws the game made
// before it was taken up again from a snapshot.
Json stateJson(const Game& g, long earlierDraws = 0);

// The JSON text of stateJson on one line; a text that is not valid UTF-8 never stops it.
std::string stateLine(const Game& g, long earlierDraws = 0);

// Writes one field, as the hidden statistics window would: `path` is a key of stateJson with
// list positions counted from 1 ("slots.2.health"). A placeholder word ("D", "G", "soil"...)
// sets the unset state. Returns "" when done, otherwise why the field was left unchanged.
std::string setStateField(Game& g, const std::string& path, const std::string& value);

} // namespace canopia::cli
