// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/SaveWindows.h"

#include "state/Text.h"

#include "economy/Harvest.h"
#include "engine/Windows.h"
#include "progress/NewGame.h"

namespace canopia {

void openSaveLoadChooser(Game& g) {
    g.openWindow(win::SaveLoad);
    g.s.saveLoad.chooserWithoutGame = g.s.main.level == 0;
    if (g.s.main.level == 0) armAutoStart(g);
}

bool chooserOffersLoad(const GameState& s) { return s.saveLoad.chooserWithoutGame; }

void chooserSaveGame(Game& g) {
    openSaveWindow(g);
    closeSaveLoadChooser(g);
}

void chooserLoadGame(Game& g) {
    openLoadWindow(g);
    closeSaveLoadChooser(g);
}

void closeSaveLoadChooser(Game& g) { g.closeWindow(win::SaveLoad); }

void openSaveWindow(Game& g) {
    auto& w = g.s.saveLoad;
    w.saveCopy = recordValues(g.s);
    w.saveStatus.clear();
    w.saveEnabled = true;
    if (g.s.main.level == 0) setDefaultSettings(g);
    g.openWindow(win::Save);
}

void closeSaveWindow(Game& g) { g.closeWindow(win::Save); }

std::string savedFileBytes(const std::vector<std::string>& values, std::string_view key) {
    std::string bytes = plainRecord(values);
    cipherInPlace(bytes, key);
    bytes += "\r\n";   // the CR LF that ends the file is not enciphered
    return bytes;
}

std::string plainFromFile(std::string_view bytes, std::string_view key) {
    // The CR LF that ends the file is not part of the enciphered record.
    if (bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") bytes.remove_suffix(2);
    else if (!bytes.empty() && bytes.back() == '\n') bytes.remove_suffix(1);
    return cipher(bytes, key);
}

bool pressSave(Game& g, SaveStore& store, std::string_view key) {
    auto& w = g.s.saveLoad;
    if (!w.saveEnabled) return false;
    const std::string why = store.write(savedFileBytes(w.saveCopy, key));
    if (!why.empty()) {
        w.saveStatus = fill(kSaveFailed, {why});
        return false;
    }
    w.saveEnabled = false;
    w.saveStatus = kGameSaved;
    g.turnsSinceSave = false;
    return true;
}

void openLoadWindow(Game& g) {
    auto& w = g.s.saveLoad;
    w.loadStatus.clear();
    w.loadEnabled = true;
    if (g.s.main.level == 0) setDefaultSettings(g);
    g.openWindow(win::Load);
}

void closeLoadWindow(Game& g) { g.closeWindow(win::Load); }

bool pressLoad(Game& g, SaveStore& store, std::string_view key) {
    auto& w = g.s.saveLoad;
    if (!w.loadEnabled) return false;
    SaveRead file = store.read();
    if (file.outcome == SaveRead::Outcome::Missing) {
        w.loadStatus = kNoSavedGame;
        return false;
    }
    if (file.outcome == SaveRead::Outcome::Failed) {
        w.loadStatus = fill(kLoadFailed, {file.why});
        return false;
    }
    const std::string plain = plainFromFile(file.bytes, key);
    const auto values = parseRecord(plain);
    // A file that is not a game this program saved with this key restores nothing: its texts
    // would only scatter rubbish over the running game, and the re-save would then put that
    // over the only copy of the player's file.
    if (!holdsAGame(plain, values)) {
        w.loadStatus = kNothingToLoad;
        return false;
    }
    // Turns played since the last save would be lost without a word; "No" keeps them.
    if (g.turnsSinceSave && !g.ui().askYesNoDefaultNo(kLoadOverTurns)) return false;
    w.loadEnabled = false;
    const int restored = restoreRecord(g, values);
    refreshHarvestAfterLoad(g);
    // restoreRecord may have run reactions that reach the player; the window's own state is
    // read afresh in case a reaction touched it.
    auto& after = g.s.saveLoad;
    if (restored == 0) {
        after.loadEnabled = true;
        after.loadStatus = kNothingToLoad;
        return false;
    }
    after.loadStatus = kGameLoaded;
    g.began();
    after.resaveCopy = recordValues(g.s);
    after.resaveArmed = true;
    after.resaveKeepsCopy = restored < restorablePlaces();
    return true;
}

bool fireResave(Game& g, SaveStore& store, std::string_view key) {
    auto& w = g.s.saveLoad;
    if (!w.resaveArmed) return false;
    w.resaveArmed = false;
    const bool keepCopy = w.resaveKeepsCopy;
    w.resaveKeepsCopy = false;
    const std::vector<std::string> copy = std::move(w.resaveCopy);
    w.resaveCopy.clear();
    // The bytes the load could not use are the player's: they outlive the re-save.
    std::string why = keepCopy ? store.keepCopy() : std::string();
    if (why.empty()) why = store.write(savedFileBytes(copy, key));
    if (why.empty()) return true;
    w.loadStatus = fill(kResaveFailed, {why});
    return false;
}

} // namespace canopia
