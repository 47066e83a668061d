#include "savegame/SaveWindows.h"

#include "economy/Harvest.h"
#include "engine/Windows.h"
#include "progress/NewGame.h"

namespace canopia {

void openSaveLoadChooser(Game& g) {
    g.openWindow(win::SaveLoad);
    if (g.s.main.level == 0) armAutoStart(g);
}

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
    return cipher(plainRecord(values), key) + "\r\n";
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
        w.saveStatus = "The game could not be saved: " + why;
        return false;
    }
    w.saveEnabled = false;
    w.saveStatus = kGameSaved;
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
        w.loadStatus = "The saved game could not be read: " + file.why;
        return false;
    }
    w.loadEnabled = false;
    restoreRecord(g, parseRecord(plainFromFile(file.bytes, key)));
    refreshHarvestAfterLoad(g);
    // restoreRecord may have run reactions that reach the player; the window's own state is
    // read afresh in case a reaction touched it.
    auto& after = g.s.saveLoad;
    after.loadStatus = kGameLoaded;
    after.resaveCopy = recordValues(g.s);
    after.resaveArmed = true;
    return true;
}

bool fireResave(Game& g, SaveStore& store, std::string_view key) {
    auto& w = g.s.saveLoad;
    if (!w.resaveArmed) return false;
    w.resaveArmed = false;
    const bool written = store.write(savedFileBytes(w.resaveCopy, key)).empty();
    w.resaveCopy.clear();
    return written;
}

} // namespace canopia
