// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each plant lacks now: the readings the health rules will punish on the next turn if the
// player does nothing. The plant tabs show these as marks and "run" stops when one appears.
// Every test reads the rule's own threshold, so a rule and its mark cannot drift apart. Read
// only: nothing here changes the game.

#include <array>
#include <cstdint>
#include <string>

#include "state/GameState.h"

namespace canopia {

enum class Need : std::uint8_t {
    Water,          // the soil is dry, or the plant has gone too long without water
    Drowned,        // the pot holds too much water
    Calcium,
    Nitrogen,
    Phosphorus,
    Potassium,
    Ph,             // the soil is acid enough to fluctuate
    Temperature,    // the room is too hot
    Humidity,       // too dry for the plant, or damp enough for mould
    Light,          // no lamp, or no light cycle
    LightDistance,  // the lamp is too close or too far
};
inline constexpr int kNeeds = 11;

// One bit per Need.
using NeedSet = std::uint16_t;
constexpr NeedSet bitOf(Need n) { return static_cast<NeedSet>(1u << static_cast<unsigned>(n)); }
constexpr bool has(NeedSet set, Need n) { return (set & bitOf(n)) != 0; }

// The needs of the plant in slot n (1 to 5); none for a free slot.
NeedSet plantNeeds(const GameState& s, int n);

// Every plant's needs at once.
struct RoomNeeds {
    std::array<NeedSet, kSlots> plants{};
    int plantsInNeed() const;
};
RoomNeeds roomNeeds(const GameState& s);

// The need's short name ("water", "nitrogen", "light distance").
const char* needWord(Need n);
// What the plant in slot n lacks, as the game would tell the player (a tab mark's tooltip).
std::string needText(const GameState& s, int n, Need need);

} // namespace canopia
