// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CommandGate.h"

#include "engine/Windows.h"

namespace canopia {

namespace {

using Why = std::string;

// Bounds are inclusive at both ends; word names the position in refusal texts, as in "seed row 11
// is out of range (1 to kSeedRows)".
struct Range { int lo; int hi; const char* word; };

// Every kind of position counts from 1, and only the upper bound differs, taken from the count of
// that kind.
Range rangeOf(Position p) {
    switch (p) {
    case Position::Plant: return {1, kSlots, "plant"};
    case Position::SeedRow: return {1, kSeedRows, "seed row"};
    case Position::CompostBag: return {1, kCompostBags, "compost bag"};
    case Position::LampRow: return {1, kLampRows, "lamp row"};
    // StashRow leaves the switch so that the return below covers it; that return also gives any
    // Command-cast value outside the enumerators the stash row range rather than no return at all.
    case Position::StashRow: break;
    }
    return {1, kStashRows, "stash row"};
}

// New Game hides the main window until its settings are confirmed or cancelled, and with it
// every menu, button and box of the main window.
Why mainWindow(const GameState& s) { return s.mainWindowShown ? "" : "the main window is hidden"; }

// usable picks one flag of s.main.buttons through a pointer to member, so one helper serves every
// button. The hidden main window is checked first and wins: Done with the main window hidden gives
// "the main window is hidden" even while its flag is set.
Why button(const GameState& s, bool Buttons::*usable, const char* caption) {
    if (Why why = mainWindow(s); !why.empty()) return why;
    if (!(s.main.buttons.*usable)) return std::string("the \"") + caption + "\" button is unusable";
    return "";
}

// words goes between "the" and "window", so windowShows(s, win::Seeds, "seed") refuses with "the
// seed window is not open".
Why windowShows(const GameState& s, const char* window, const char* words) {
    return s.isOpen(window) ? "" : std::string("the ") + words + " window is not open";
}

// Shops count from 0, unlike positions: 0 is the seed shop, 1 compost, 2 light, 3 equipment. Any
// other number gives nullptr, which Command::Shop turns into "there is no shop N" and which the
// loop in whyNotReachable never matches.
const char* shopWindow(int shop) {
    static const char* const names[kShops] = {win::SeedShop, win::CompostShop, win::LightShop, win::EquipmentShop};
    return shop >= 0 && shop < kShops ? names[shop] : nullptr;
}

// The pot window's size options as the game words them.
const char* const kPotSizeWords[kPotSizes] = {"3.5", "5.0", "1 Gallon", "3 Gallon"};

} // namespace

// In range means lo <= n <= hi. For n = 0 and Position::Plant the lower check fails and the text
// reads "plant 0 is out of range (1 to kSlots)", with kSlots's value in place.
std::string outOfRange(Position p, int n) {
    Range r = rangeOf(p);
    if (n >= r.lo && n <= r.hi) return "";
    return std::string(r.word) + " " + std::to_string(n) + " is out of range (" + std::to_string(r.lo) + " to " +
           std::to_string(r.hi) + ")";
}

// Indexed commands check in a fixed order: range, then the window, then the element's own flag.
// The range check has to come first, since the element lookup that follows uses the index
// unchecked.
std::string whyNot(const GameState& s, Command c, int index) {
    // Turns a 1-based index into a 0-based row; index 0 would wrap to the largest size_t, so
    // callers check the range before calling it.
    const auto at = [index](const auto& rows) -> const auto& { return rows[static_cast<size_t>(index - 1)]; };
    switch (c) {
    case Command::NewGame:
    case Command::LevelMenu:
    case Command::HistoryMenu:
    case Command::ObjectivesMenu:
    case Command::SaveLoadMenu:
    // These menu entries and the time step have no flag of their own, so only the main window's
    // visibility decides.
    case Command::TimeStep: return mainWindow(s);
    case Command::Done: return button(s, &Buttons::Done, "Done");
    // Each press of a run is a press of "Done".
    case Command::Run: return button(s, &Buttons::Done, "Done");
    case Command::SeedsButton: return button(s, &Buttons::Seeds, "Seeds");
    case Command::WaterButton: return button(s, &Buttons::Water, "Water");
    case Command::LightsButton: return button(s, &Buttons::Lights, "Lights");
    case Command::PotsButton: return button(s, &Buttons::Pots, "Pots");
    case Command::HarvestButton: return button(s, &Buttons::Harvest, "Harvest");
    case Command::ShoppingButton: return button(s, &Buttons::Shopping, "Shopping");
    case Command::ValueButton: return button(s, &Buttons::Value, "Value");
    case Command::SelectBox: {
        if (Why why = outOfRange(Position::Plant, index); !why.empty()) return why;
        if (Why why = mainWindow(s); !why.empty()) return why;
        if (!s.slot(index).selectable) return "the Select box of plant " + std::to_string(index) + " is unusable";
        return "";
    }
    case Command::CycleBox: {
        if (Why why = outOfRange(Position::Plant, index); !why.empty()) return why;
        if (Why why = mainWindow(s); !why.empty()) return why;
        if (!s.slot(index).cycleEditable) return "the light-cycle box of plant " + std::to_string(index) + " is unusable";
        return "";
    }
    case Command::ClimateMenu: {
        // The Options entries are no Position, so their range is checked here against
        // kClimateEntries, with its own wording.
        if (index < 1 || index > kClimateEntries) return "there is no Options menu entry " + std::to_string(index);
        if (Why why = mainWindow(s); !why.empty()) return why;
        // entry.device names the submenu the entry sits in; both that submenu's usable flag and
        // the entry's available flag are members of s.main.menus chosen by pointer.
        const ClimateEntryInfo& entry = kClimateEntryInfo[static_cast<size_t>(index - 1)];
        const ClimateDeviceInfo& device = climateDeviceInfo(entry.device);
        // An entry of a submenu that cannot be opened cannot be chosen either.
        if (!(s.main.menus.*device.usable) || !(s.main.menus.*entry.available))
            return std::string("the Options menu entry \"") + device.caption + "\" > \"" + entry.caption + "\" is unusable";
        return "";
    }
    // Same order as ClimateMenu: range against kClimateDevices, main window, then the submenu's
    // own flag.
    case Command::ClimateDevice: {
        if (index < 1 || index > kClimateDevices) return "there is no Options submenu " + std::to_string(index);
        if (Why why = mainWindow(s); !why.empty()) return why;
        const ClimateDeviceInfo& device = kClimateDeviceInfo[static_cast<size_t>(index - 1)];
        if (!(s.main.menus.*device.usable)) return std::string("the \"") + device.caption + "\" menu is unusable";
        return "";
    }
    // The sliders take no index; whatever index is passed is ignored.
    case Command::HumiditySlider: {
        if (Why why = mainWindow(s); !why.empty()) return why;
        return s.main.humidityUsable ? "" : "the humidity slider is unusable";
    }
    case Command::TemperatureSlider: {
        if (Why why = mainWindow(s); !why.empty()) return why;
        return s.main.temperatureUsable ? "" : "the temperature slider is unusable";
    }
    // Range first, so slot(index) is reached only for a plant number between 1 and kSlots.
    case Command::LightDistance: {
        if (Why why = outOfRange(Position::Plant, index); !why.empty()) return why;
        if (Why why = mainWindow(s); !why.empty()) return why;
        if (!s.slot(index).lightDistanceEditable)
            return "the light-distance slider of plant " + std::to_string(index) + " is unusable";
        return "";
    }

    // Commands for a whole window's controls ask only whether that window is open; nothing in its
    // own state can refuse them.
    case Command::SettingsWindow: return windowShows(s, win::Settings, "settings");
    case Command::LevelWindow: return windowShows(s, win::Level, "Set Level");
    case Command::HistoryWindow: return windowShows(s, win::History, "history");
    case Command::ObjectivesWindow: return windowShows(s, win::Objectives, "objectives");
    case Command::SeedWindow: return windowShows(s, win::Seeds, "seed");
    // A seed row is refused for a bad number before the window is looked at, so "seed row 0" is
    // the answer even while the seed window is closed.
    case Command::SeedRow: {
        if (Why why = outOfRange(Position::SeedRow, index); !why.empty()) return why;
        if (Why why = windowShows(s, win::Seeds, "seed"); !why.empty()) return why;
        if (!at(s.seeds).available()) return "seed row " + std::to_string(index) + " cannot be chosen";
        return "";
    }
    case Command::PotWindow: return windowShows(s, win::Pots, "pot");
    case Command::CompostBag: {
        if (Why why = outOfRange(Position::CompostBag, index); !why.empty()) return why;
        if (Why why = windowShows(s, win::Pots, "pot"); !why.empty()) return why;
        if (!at(s.pots.bags).available()) return "compost bag " + std::to_string(index) + " cannot be chosen";
        return "";
    }
    // Pot sizes are no Position and have their own range text. The refusal uses the game's
    // wording: index 2 gives "the 5.0 size cannot be chosen".
    case Command::PotSize: {
        if (index < 1 || index > kPotSizes)
            return "pot size " + std::to_string(index) + " is out of range (1 to " + std::to_string(kPotSizes) + ")";
        if (Why why = windowShows(s, win::Pots, "pot"); !why.empty()) return why;
        if (!at(s.pots.sizes).available())
            return std::string("the ") + kPotSizeWords[index - 1] + " size cannot be chosen";
        return "";
    }
    // Vermiculite and perlite boxes are usable only while the player owns the material.
    case Command::AddVermiculite: {
        if (Why why = windowShows(s, win::Pots, "pot"); !why.empty()) return why;
        return s.pots.vermiculiteOwned ? "" : "the \"Add Vermiculite\" box is unusable";
    }
    case Command::AddPerlite: {
        if (Why why = windowShows(s, win::Pots, "pot"); !why.empty()) return why;
        return s.pots.perliteOwned ? "" : "the \"Add Perlite\" box is unusable";
    }
    // A bag needs both an enabled Discard button and a non-empty type; a bag with no type is
    // refused even when discardEnabled() is true.
    case Command::DiscardBag: {
        if (Why why = outOfRange(Position::CompostBag, index); !why.empty()) return why;
        if (Why why = windowShows(s, win::Pots, "pot"); !why.empty()) return why;
        const CompostBag& bag = at(s.pots.bags);
        if (!bag.discardEnabled() || bag.type.empty())
            return "the \"Discard\" button of compost bag " + std::to_string(index) + " is unusable";
        return "";
    }
    case Command::LightingWindow: return windowShows(s, win::Lighting, "lighting");
    // As with bags, a lamp row with an empty type is refused even when available() is true.
    case Command::LampRow: {
        if (Why why = outOfRange(Position::LampRow, index); !why.empty()) return why;
        if (Why why = windowShows(s, win::Lighting, "lighting"); !why.empty()) return why;
        const LampRow& row = at(s.lighting.lamps);
        if (!row.available() || row.type.empty()) return "lamp row " + std::to_string(index) + " cannot be chosen";
        return "";
    }
    // The refusal names no particular shop: any closed shop window gives "the shop window is not
    // open".
    case Command::Shop: {
        const char* window = shopWindow(index);
        if (!window) return "there is no shop " + std::to_string(index);
        return windowShows(s, window, "shop");
    }
    case Command::WateringWindow: return windowShows(s, win::Watering, "watering");
    case Command::HarvestWindow: return windowShows(s, win::Harvesting, "harvesting");
    // plantEnabled is indexed by plant number like the other rows, after the range check.
    case Command::HarvestPlant: {
        if (Why why = outOfRange(Position::Plant, index); !why.empty()) return why;
        if (Why why = windowShows(s, win::Harvesting, "harvesting"); !why.empty()) return why;
        if (!at(s.harvest.plantEnabled)) return "the option of plant " + std::to_string(index) + " is unusable";
        return "";
    }
    // Stash rows use their own range, kStashRows, not the plant count.
    case Command::SaleMark: {
        if (Why why = outOfRange(Position::StashRow, index); !why.empty()) return why;
        if (Why why = windowShows(s, win::Harvesting, "harvesting"); !why.empty()) return why;
        if (!at(s.harvest.stash).markAvailable)
            return "the sale mark of stash row " + std::to_string(index) + " is unusable";
        return "";
    }
    case Command::MarketWindow: return windowShows(s, win::Market, "market");
    // Like the other main-window menu entries, these depend only on the main window showing.
    case Command::CheatMenu:
    case Command::HelpMenu: return mainWindow(s);
    case Command::CheatWindow: return windowShows(s, win::Cheat, "cheat");
    case Command::ActivateCheat: {
        if (Why why = windowShows(s, win::Cheat, "cheat"); !why.empty()) return why;
        return s.cheat.activateEnabled ? "" : "the \"Activate Cheat\" button is unusable";
    }
    case Command::StatisticsWindow: return windowShows(s, win::Statistics, "statistics");
    case Command::SaveLoadChooser: return windowShows(s, win::SaveLoad, "Save/Load Game");
    // The Save and Load buttons are checked only while their window is open; a closed window gives
    // the window refusal, not the button's.
    case Command::SaveWindow:
        if (Why why = windowShows(s, win::Save, "save"); !why.empty()) return why;
        return s.saveLoad.saveEnabled ? "" : "the \"Save\" button is unusable";
    case Command::LoadWindow:
        if (Why why = windowShows(s, win::Load, "load"); !why.empty()) return why;
        return s.saveLoad.loadEnabled ? "" : "the \"Load\" button is unusable";
    case Command::TipWindow: return windowShows(s, win::Tip, "tip");
    }
    // Each named case returns above, so only a value outside the enumerators gets here, and it is
    // not refused.
    return "";
}

// An open window is always reachable. Otherwise each window maps to the command of the control
// that opens it, and that command's refusal is returned unchanged. A window opened from another
// counts as reachable while that other window is open.
std::string whyNotReachable(const GameState& s, const char* window) {
    const std::string w = window;
    if (s.isOpen(w)) return "";
    // With the seed window closed, the main window shown and the Seeds flag off, this returns "the
    // \"Seeds\" button is unusable".
    if (w == win::Seeds) return whyNot(s, Command::SeedsButton);
    if (w == win::Pots) return whyNot(s, Command::PotsButton);
    if (w == win::Lighting) return whyNot(s, Command::LightsButton);
    // The settings window opens from File > "New Game", which needs only the main window.
    if (w == win::Settings) return whyNot(s, Command::NewGame);
    if (w == win::Level) return whyNot(s, Command::LevelMenu);
    if (w == win::History) return whyNot(s, Command::HistoryMenu);
    if (w == win::Objectives) return whyNot(s, Command::ObjectivesMenu);
    // The strains window opens from the objectives window's "Strains Grown".
    if (w == win::StrainsGrown) return s.isOpen(win::Objectives) ? "" : whyNot(s, Command::ObjectivesMenu);
    // The save and load windows open from the chooser, which the File menu opens.
    if (w == win::SaveLoad || w == win::Save || w == win::Load)
        return s.isOpen(win::SaveLoad) ? "" : whyNot(s, Command::SaveLoadMenu);
    if (w == win::Watering) return whyNot(s, Command::WaterButton);
    if (w == win::Market) return whyNot(s, Command::ValueButton);
    if (w == win::Cheat) return whyNot(s, Command::CheatMenu);
    if (w == win::Help || w == win::About) return whyNot(s, Command::HelpMenu);
    // The harvesting window opens from "Harvest", or from the market window's "Sell".
    if (w == win::Harvesting) return s.isOpen(win::Market) ? "" : whyNot(s, Command::HarvestButton);
    // The shop windows are matched through shopWindow, so the shop count and names come from one
    // table.
    for (int shop = 0; shop < kShops; ++shop) {
        if (w != shopWindow(shop)) continue;
        // Every shop leads to every other through "Other Items", and the first one is opened
        // by "Shopping" or by the "Buy" buttons of the seed, pot and lighting windows.
        for (const char* from : {win::SeedShop, win::CompostShop, win::LightShop, win::EquipmentShop, win::Seeds,
                                 win::Pots, win::Lighting})
            if (s.isOpen(from)) return "";
        // With no window open that leads to a shop, the route has to start in the main window.
        if (Why why = mainWindow(s); !why.empty()) return why;
        const Buttons& b = s.main.buttons;
        // A usable Seeds, Pots or Lights button is enough, since the window it opens has a "Buy"
        // that leads to a shop; the refusal names only "Shopping".
        if (b.Shopping || b.Seeds || b.Pots || b.Lights) return "";
        return "the \"Shopping\" button is unusable";
    }
    // Any window not matched above and not already open, such as the statistics or tip window, has
    // no control the player can use to open it.
    return "the " + w + " window cannot be opened by the player";
}

// The default counts as acting, so any command not listed here sets Game::played through
// noteCommand; a new enumerator that only opens or shows something must be added to the list.
bool actsOnGame(Command c) {
    switch (c) {
    case Command::NewGame:          // a game that is about to be replaced
    case Command::SettingsWindow:   // its OK begins a game, which is not yet played
    case Command::LevelMenu:
    case Command::HistoryMenu:
    case Command::ObjectivesMenu:
    case Command::ObjectivesWindow:
    case Command::SaveLoadMenu:
    case Command::SaveLoadChooser:
    case Command::SaveWindow:
    case Command::LoadWindow:       // a load that restores something begins a game
    case Command::SeedsButton:
    case Command::WaterButton:
    case Command::LightsButton:
    case Command::PotsButton:
    case Command::HarvestButton:
    case Command::ShoppingButton:
    case Command::ValueButton:
    case Command::CheatMenu:
    case Command::CheatWindow:
    case Command::HelpMenu:
    case Command::TipWindow:
        return false;
    default:
        return true;
    }
}

} // namespace canopia
