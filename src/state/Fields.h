// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one list of the record's fields. Whatever reads or writes the record from outside walks
// it: the console's `show` and `set`, the resets of New Game, settings OK and game over, the
// saved game. A field added to the record is added here and nowhere else.
//
// Keys are the console's: dotted, with list positions counted from 1 ("slots.2.health").
// The list is in the order `show` prints.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/GameState.h"

namespace canopia {

using FieldList = std::vector<std::string>;
// A field's value as the outside sees it: null, a flag, a number, a text or a list of texts.
using FieldValue = std::variant<std::nullptr_t, bool, double, std::string, FieldList>;

// The groups the resets return to their initial values, each a record of the game.
enum class ResetGroup {
    Survives,      // no reset returns it; the rule that owns it writes it
    MainWindow,    // the main window and the plant tabs: made afresh by New Game
    LevelWindow,
    SeedStock,
    History,
    ShopWindows,
    PotStock,      // compost bags, pots, additives and the pot window's choices
    Lights,        // owned lamps
    Watering,      // the watering window and the soil moisture
    PlantStats,    // the hidden statistics of the plants
    Hidden,        // the hidden grow-room globals
    Progress,
    Harvest,       // the harvesting window and the stash
    Market,
    Cheat,
    GameOver,      // the lost-game mark
};

// What a write sets off besides storing the value: the handling the game runs when it writes
// the same field itself.
enum class WriteEffect { None, Status, Cycle, Cash, Watered, Title, SelectTitle, Feeder, Humidifier };

// What the end of a plant does to a field of its slot. A slot is cleared when its plant dies or
// is taken out, and emptied when its plant is harvested; the emptying keeps what the pot has
// been through (its pH, its levels, the sex found), which a clearing does not.
enum class Emptying {
    NotAPlantField,
    Reset,              // both return it to `cleared`
    KeptByHarvest,      // clearing returns it to `cleared`; the emptying keeps it
    Kept,               // neither touches it
    // Both end at `cleared`, but the emptying sets it through the handling the game runs when
    // it changes, in the emptying's own code (the status, the light cycle).
    ResetWithHandling,
};

// How a value is written in the saved game: the field's text as its window shows it, an
// enabled or selected flag ("True"/"False"), a check box ("0"/"1") or a slider position.
enum class SavedKind { Text, Flag, Box, Position };

// The saved game holds this many values, in two lines; the first line holds the first 139.
inline constexpr int kSavedValues = 176;
inline constexpr int kSavedFirstLine = 139;
// The one position of the saved game that no field owns: always written empty, never read.
inline constexpr int kSavedAlwaysEmpty = 28;

// The longest text any field holds: a line edit's own limit, so no box of the window program
// can be typed past it (the console refuses a longer argument). The game's own texts, its
// messages and names, are far shorter.
inline constexpr std::size_t kMaxTextLength = 32767;

// What a field's write accepts, so that anything written from outside is in range.
struct Accepts {
    enum class Kind { Text, Number, Flag, Words, Nothing } kind = Kind::Nothing;
    double lo = 0, hi = 0;
    bool whole = false;
    std::vector<std::string> words;   // Words: the allowed words; Number: placeholder words
    std::size_t maxLength = 0;        // Text: the longest text taken
};

struct Field {
    std::string key;
    std::function<FieldValue(const GameState&)> read;
    // Stores the value written as text; returns "" when done, otherwise why it was refused
    // (and nothing changed). Empty for a field only the game writes.
    std::function<std::string(GameState&, std::string_view)> write;
    Accepts accepts;
    ResetGroup group = ResetGroup::Survives;
    bool saved = false;               // the saved game carries it (savedAt is set)
    int savedAt = 0;                  // its place in the saved game, 1..176
    int savedAgainAt = 0;             // a second place holding the same value, or 0
    SavedKind savedKind = SavedKind::Text;
    bool shown = true;                // `show` prints it; the saved game's own fields are not
    WriteEffect effect = WriteEffect::None;
    int slot = 0;                     // the plant slot of a per-plant field, 1..5
    // Puts back a value `read` gave, as a snapshot of the whole game does: the field's range
    // check and none of the handling a write sets off. Returns "" when done, otherwise why it
    // was refused. Empty for a value that follows from fields restored beside it. A field the
    // game alone writes has a restore and no write.
    std::function<std::string(GameState&, const FieldValue&)> restore;
    // A plant field: what the end of its plant does to it, and the value `read` gives once it
    // is cleared.
    Emptying emptying = Emptying::NotAPlantField;
    FieldValue cleared;
    // Its place in the hidden statistics window: the grow room's fields first, then each slot's;
    // 0 when that window does not show it.
    int statisticsPlace = 0;
    // The format version of the snapshot of the whole game (savegame/Snapshot.h) since which the
    // field is kept: every change to the fields a snapshot keeps raises that version, and a
    // field added by it says so here. A snapshot of an older version lacks it, and the field keeps the value a fresh record gives
    // it, or `whenMissing` when that is set (through `restore`, as if the file held it).
    int since = 1;
    std::optional<FieldValue> whenMissing;
};

const std::vector<Field>& fields();

// The field with this key, or nullptr.
const Field* findField(std::string_view key);

// Returns one group to its initial values.
void resetGroup(GameState& s, ResetGroup group);

// Returns slot n's plant fields to their cleared values as the end of its plant does: a
// clearing resets every field but the kept ones, the emptying after a harvest also keeps those
// it keeps and leaves the ones reset with handling to its caller. No change handling runs.
enum class PlantEnd { Cleared, Harvested };
void resetPlantFields(GameState& s, int n, PlantEnd end);

// The text a field's write takes for a value its read gave: a number in its shortest exact
// form, a flag as "true"/"false"; nullopt for null or a list.
std::optional<std::string> valueText(const FieldValue& v);

// A number written in full ("0.25", "-3", "1e3"), finite; nullopt for anything else.
std::optional<double> parseFullNumber(std::string_view text);

} // namespace canopia
