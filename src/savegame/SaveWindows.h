// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved-game windows: the chooser "Form82" (File > "Open and Save"), the save window
// "Form81" and the load window "Form83". The front end shows them and fires the two timers
// the game arms (the chooser's automatic start, the re-save after a load) a moment later; the
// console fires them at once.
//
// The saved game is read and written through a SaveStore; the cipher key is the front end's
// setting, kDefaultCipherKey unless the player's setting says otherwise.

#include <string>
#include <string_view>

#include "engine/Game.h"
#include "savegame/SaveFolder.h"
#include "savegame/SavedRecord.h"
#include "state/Text.h"

namespace canopia {

inline constexpr const char* kSaveChooserText =
    CANOPIA_TEXT("Game", "Lights, seeds, equipment, cash and stash will all be saved, however grows that are in progress will not - they cannot survive without a grower! ");
inline constexpr const char* kGameSaved = CANOPIA_TEXT("Game", "Game Saved Successfully");
inline constexpr const char* kGameLoaded = CANOPIA_TEXT("Game", "Game Loaded Successfully");
inline constexpr const char* kNoSavedGame = CANOPIA_TEXT("Game", "There is no saved game to load.");
inline constexpr const char* kNothingToLoad =
    CANOPIA_TEXT("Game", "The saved game could not be read: it holds nothing this game can load (it is damaged, not a saved game, or was saved with another cipher key). Nothing was changed.");
inline constexpr const char* kSaveFailed = CANOPIA_TEXT("Game", "The game could not be saved: %1");
inline constexpr const char* kLoadFailed = CANOPIA_TEXT("Game", "The saved game could not be read: %1");
inline constexpr const char* kLoadOverTurns =
    CANOPIA_TEXT("Game", "Your grow has moved on since you last saved it. Load the saved game and lose what has happened since?");
inline constexpr const char* kResaveFailed = CANOPIA_TEXT("Game", "Game Loaded Successfully, but the saved game could not be written again: %1");

// File > "Open and Save". With no game running (`level` 0) it arms the settings window's
// automatic start (fireAutoStart in progress/NewGame.h), which begins a default game; the
// chooser then offers "Load Game" first (chooserOffersLoad), so that a player who only
// confirms never saves that empty game over the saved one.
void openSaveLoadChooser(Game& g);
// The chooser's "Save Game" / "Load Game": open that window and close the chooser.
void chooserSaveGame(Game& g);
void chooserLoadGame(Game& g);
void closeSaveLoadChooser(Game& g);
// Whether the chooser's first offer (its default button) is "Load Game" rather than "Save Game".
bool chooserOffersLoad(const GameState& s);

// Opens the save window: it takes its copy of the record now, and "Save" writes that copy.
void openSaveWindow(Game& g);
void closeSaveWindow(Game& g);
// "Save": enciphers the copy and replaces the saved game. The status label says
// "Game Saved Successfully", or why the game could not be saved (the button then stays usable
// and the previous saved game is untouched). Returns whether it was written.
bool pressSave(Game& g, SaveStore& store, std::string_view key = kDefaultCipherKey);

void openLoadWindow(Game& g);
void closeLoadWindow(Game& g);
// "Load": reads and deciphers the saved game in memory and restores what it can read; the
// plant slots, their hidden counters and the level stay as they are. Selecting the saved title
// runs its reaction. Arms the silent re-save; when only part of the file could be restored,
// the re-save first keeps the file as it was (kSavedGameCopy). With no saved game, one that
// cannot be read, or one that holds nothing the game can restore (another cipher key, a
// foreign file), the status says so, nothing changes and no re-save is armed. Over a game that
// has run turns since the player last saved it, the player is asked first (Yes/No, "No" the
// default); "No" changes nothing. Returns whether a game was loaded.
bool pressLoad(Game& g, SaveStore& store, std::string_view key = kDefaultCipherKey);

// The re-save a load arms: writes the record as restored, enciphered, the same safe way as a
// save, after keeping a copy of the file when the load asked for one (a copy that cannot be
// kept stops the re-save). Does nothing unless armed. Returns whether it was written; when
// not, the load window's status says why (kResaveFailed).
bool fireResave(Game& g, SaveStore& store, std::string_view key = kDefaultCipherKey);

// The bytes a save writes for these values: the enciphered plain record followed by CR LF.
std::string savedFileBytes(const std::vector<std::string>& values, std::string_view key);
// The plain record inside a saved file's bytes.
std::string plainFromFile(std::string_view bytes, std::string_view key);

} // namespace canopia
