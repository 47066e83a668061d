// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing one field of the record from outside: the console's `set` today, a loaded game
// tomorrow. The value passes the field's own check first, and the write has the effect of the
// game writing the field: a status, a cycle or the cash set off the handling they always do.

#include <string>
#include <string_view>

#include "engine/Game.h"

namespace canopia {

struct Field;

// Returns "" when written, otherwise why the field was left unchanged. `key` must name a
// field of the table that can be written.
std::string writeField(Game& g, std::string_view key, std::string_view value);
// The same for a field already found in the table (a loaded game writes every saved field).
std::string writeField(Game& g, const Field& field, std::string_view value);

} // namespace canopia
