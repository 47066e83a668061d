// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/Cheats.h"

#include <algorithm>
#include <array>

#include "engine/CommandGate.h"
#include "progress/CashWrite.h"
#include "engine/Windows.h"
#include "progress/FieldWrites.h"
#include "state/Fields.h"
#include "state/Text.h"

namespace canopia {

// activateCheat writes this text into the description whatever the code box holds, even text that
// matches no cheat.
const char* const kCheatEnabled = CANOPIA_TEXT("Game", "Cheat Enabled.");

namespace {

// Indexed by cheat number less one, so the entries must keep the order of the Cheat enum from
// Admin onward; cheatDescription is the only reader.
constexpr std::array<const char*, kCheatCodes> kDescriptions{
    CANOPIA_TEXT("Game", "Admin cheat. Activate this cheat to get plant stats."),
    CANOPIA_TEXT("Game", "Help me cheat. Activate this cheat to set your cash at £1. This cheat is meant for use when your cash has dropped to a minus and the game is soon to end."),
    CANOPIA_TEXT("Game", "Grow every non-feminized strain. Activate this cheat to near complete the objective of growing all strains available."),
    CANOPIA_TEXT("Game", "Grow northern lights cheat. Activate this cheat to set Northern Lights on the 'Strains Grown' page as enabled."),
    CANOPIA_TEXT("Game", "Grow misty cheat. Activate this cheat to set Misty on the 'Strains Grown' page as enabled."),
    CANOPIA_TEXT("Game", "Grow haze cheat. Activate this cheat to set Haze on the 'Strains Grown' page as enabled."),
    CANOPIA_TEXT("Game", "Free humidifier cheat. Activate this cheat to get a free humidifier."),
    CANOPIA_TEXT("Game", "Money cheat. Activate this cheat to set yourself a new budget of £1000."),
    CANOPIA_TEXT("Game", "Mega value cheat. Activate this cheat to set the value of marijuana at £199 per ounce."),
    CANOPIA_TEXT("Game", "Enable all cheat. Activate this cheat to enable all buttons on the main form."),
    CANOPIA_TEXT("Game", "All fem cheat. Activate this cheat to make all unsexed plants female."),
};

// Sets the strainsGrown flag at the index where the key sits in strainGrownKeys. A key absent from
// that table sets nothing, and a flag already set stays set.
void markGrown(GameState& s, std::string_view key) {
    const auto& keys = strainGrownKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (key == keys[i].key) s.progress.strainsGrown[i] = true;
}

} // namespace

const char* cheatDescription(Cheat c) {
    const int n = static_cast<int>(c);
    // Cheat::None (0) and any number past kCheatCodes give an empty text. Cheat::Rescue, for
    // example, is 2 and reads kDescriptions[1].
    return n >= 1 && n <= kCheatCodes ? kDescriptions[static_cast<size_t>(n - 1)] : "";
}

// Compares against the codes in settings in cheat order, with no trimming or case folding. If two
// cheats share a code, the lower-numbered one wins.
Cheat matchCheat(const Settings& settings, std::string_view text) {
    for (int n = 1; n <= kCheatCodes; ++n)
        if (text == settings.cheatCodes[static_cast<size_t>(n - 1)]) return static_cast<Cheat>(n);
    return Cheat::None;
}

void openCheatWindow(Game& g) { g.openWindow(win::Cheat); }

void closeCheatWindow(Game& g) { g.closeWindow(win::Cheat); }

// The box always keeps the text. Text that is no code leaves the description, button and bar as
// the last matching code left them.
void editCheatCode(Game& g, const std::string& text) {
    CheatWindow& w = g.s.cheat;
    w.code = text;
    const Cheat c = matchCheat(g.settings, text);
    if (c == Cheat::None) return;
    w.description = cheatDescription(c);
    w.activateEnabled = true;
    w.progress = 0;
}

// Typing "abc" makes four edits: "", "a", "ab" and "abc". A code that is a prefix of the typed
// text therefore enables the button on the way, though the box ends up holding the full text.
void typeCheatCode(Game& g, const std::string& text) {
    editCheatCode(g, "");
    std::string typed;
    for (char ch : text) {
        typed += ch;
        editCheatCode(g, typed);
    }
}

// The bar and the description change before the code is matched, so a non-code still shows a full
// bar and "Cheat Enabled.". The button's usability is left unchanged in that case.
void activateCheat(Game& g) {
    CheatWindow& w = g.s.cheat;
    // The bar runs from 0 to its end at once; a front end may show it filling.
    w.progress = kCheatProgressMax;
    w.description = kCheatEnabled;
    const Cheat c = matchCheat(g.settings, w.code);
    if (c == Cheat::None) return;
    applyCheat(g, c);
    w.activateEnabled = false;
}

// Rescue and Money go through setCash, so the text, the shops' boxes and the cash objective
// follow. MegaValue writes the market price directly.
void applyCheat(Game& g, Cheat c) {
    GameState& s = g.s;
    switch (c) {
    case Cheat::None: break;
    case Cheat::Admin: g.openByGame(win::Statistics); break;
    case Cheat::Rescue: setCash(g, 1.00); break;
    case Cheat::AllStrains:
        // The all-strains task is tested again at the next harvest, not here.
        for (const char* key : {"masterkush", "afghan", "northernlights", "hmw", "whitewidow", "durbanpoison", "citral",
                                "bigbud", "haze", "ppp", "auroraindica", "crystal", "top44", "k2", "shiva", "misty"})
            markGrown(s, key);
        break;
    case Cheat::NorthernLights: markGrown(s, "northernlights"); break;
    case Cheat::Misty: markGrown(s, "misty"); break;
    case Cheat::Haze: markGrown(s, "haze"); break;
    // Owned and on, but the slider stays unusable until "Off" then "On" is chosen.
    case Cheat::Humidifier: s.main.menus.humidOff = true; break;
    case Cheat::Money: setCash(g, 1000); break;
    case Cheat::MegaValue: s.market.p1 = 199; break;
    case Cheat::AllButtons: {
        Buttons& b = s.main.buttons;
        // Eight buttons are set usable; any other button on the main window keeps its state.
        b.Done = b.Water = b.Lights = b.Value = b.Seeds = b.Pots = b.Harvest = b.Shopping = true;
        break;
    }
    case Cheat::AllFemale:
        for (PlantSlot& p : s.slots) p.fem = YesNo::Yes;
        break;
    }
}

// ---- Form4 ------------------------------------------------------------------------------

namespace {

// The keys of the fields the statistics window shows, from the field table, in its order (the
// grow room's in their places, then each slot's), less `drop` characters at their start.
template <class Which>
std::vector<std::string> statisticsKeysOf(Which which, size_t drop = 0) {
    // Keeps the fields that have a statistics place and pass `which`. The stable sort orders them
    // by slot, then by place, and ties keep table order. With drop 8, "slots.1.health" becomes
    // "health".
    std::vector<const Field*> shown;
    for (const Field& f : fields())
        if (f.statisticsPlace > 0 && which(f)) shown.push_back(&f);
    std::stable_sort(shown.begin(), shown.end(), [](const Field* a, const Field* b) {
        return a->slot != b->slot ? a->slot < b->slot : a->statisticsPlace < b->statisticsPlace;
    });
    std::vector<std::string> keys;
    for (const Field* f : shown) keys.push_back(f->key.substr(drop));
    return keys;
}

bool isFlag(const Field& f) { return f.accepts.kind == Accepts::Kind::Flag; }

} // namespace

const std::vector<std::string>& statisticsSlotFields() {
    // Built once on the first call. Only slot 1's fields count, and the length of "slots.1." is
    // dropped from each key so the names serve every slot.
    static const std::vector<std::string> names =
        statisticsKeysOf([](const Field& f) { return f.slot == 1; }, std::string_view("slots.1.").size());
    return names;
}

const std::vector<std::string>& statisticsGlobalFields() {
    // Slot-0 fields are split by accepted kind: boxes here, flags in statisticsGlobalFlags.
    static const std::vector<std::string> names = statisticsKeysOf([](const Field& f) { return f.slot == 0 && !isFlag(f); });
    return names;
}

const std::vector<std::string>& statisticsGlobalFlags() {
    static const std::vector<std::string> names = statisticsKeysOf([](const Field& f) { return f.slot == 0 && isFlag(f); });
    return names;
}

const std::vector<std::string>& statisticsKeys() {
    // Every slot and the globals, with full keys. editStatistic checks keys against this list.
    static const std::vector<std::string> keys = statisticsKeysOf([](const Field&) { return true; });
    return keys;
}

// Three checks run in order: the window gate, then membership in statisticsKeys, then writeField.
// The last runs the field's own check and the game handling tied to its effect, so a status or the
// cash reacts as it does in play.
std::string editStatistic(Game& g, std::string_view key, std::string_view value) {
    if (std::string why = whyNot(g.s, Command::StatisticsWindow); !why.empty()) return why;
    const auto& keys = statisticsKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        return "the statistics window has no field " + std::string(key);
    return writeField(g, key, value);
}

void closeStatistics(Game& g) { g.closeWindow(win::Statistics); }

} // namespace canopia
