// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog12", "Cheat Passwords": the code box, the cheats and their effects, and the hidden
// statistics window "Form4" that the admin cheat shows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Game.h"

namespace canopia {

enum class Cheat {
    None = 0,
    Admin,             // shows Form4
    Rescue,            // cash 1.00
    AllStrains,        // sixteen strains grown
    NorthernLights,
    Misty,
    Haze,
    Humidifier,        // a free humidifier, switched on
    Money,             // cash 1000
    MegaValue,         // market price 199
    AllButtons,        // every main-window button usable
    AllFemale,         // every slot female
};

inline constexpr int kCheatProgressMax = 500;
extern const char* const kCheatEnabled;    // after "Activate Cheat"

// The description shown while cheat c's code is typed.
const char* cheatDescription(Cheat c);

// The cheat whose code the text is, exactly (letter case included), or Cheat::None.
Cheat matchCheat(const Settings& settings, std::string_view text);

// View > "Cheat Passwords" (F1).
void openCheatWindow(Game& g);
// "Cancel": hides the window; its texts and its button stay for the next time.
void closeCheatWindow(Game& g);

// One edit of the code box: its whole text after the change. A code shows its description,
// makes "Activate Cheat" usable and empties the progress bar; any other text changes nothing
// else.
void editCheatCode(Game& g, const std::string& text);
// Clears the box (one edit) and types `text` one character at a time (one edit each).
void typeCheatCode(Game& g, const std::string& text);

// "Activate Cheat": the bar runs to its end, the description says "Cheat Enabled." and the
// cheat whose code the box holds takes effect; the button is then unusable until a code is
// typed again. Text that is no code changes nothing more. The effects post no message.
void activateCheat(Game& g);

// Applies one cheat's effect, as activation does.
void applyCheat(Game& g, Cheat c);

// ---- Form4, the hidden statistics --------------------------------------------------------

// The keys of the fields Form4 shows, in its order, as the field table places them: the hidden
// grow-room globals, then the hidden part of each plant slot (slot 1 first).
const std::vector<std::string>& statisticsKeys();
// The hidden grow-room globals Form4 shows as boxes, in its order ("sex" ... "loca1"); the
// friends' flags follow them as check boxes.
const std::vector<std::string>& statisticsGlobalFields();
// The friends' flags, "friends.1" to "friends.8" (Check1 to Check8).
const std::vector<std::string>& statisticsGlobalFlags();
// The hidden per-plant field names, in Form4's order ("health", "sexed", ... "moisture").
const std::vector<std::string>& statisticsSlotFields();

// Editing a Form4 box: the value passes the field's own check, as `set` does. Returns "" when
// written, otherwise why it was refused (nothing changed). Only Form4's fields, and only while
// it shows.
std::string editStatistic(Game& g, std::string_view key, std::string_view value);
// Its "x" button hides it again.
void closeStatistics(Game& g);

} // namespace canopia
