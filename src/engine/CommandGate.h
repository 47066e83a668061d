// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// May a player's command run now, and if not, why.
//
// One answer per command for both front ends: the console prints a refusal as its error line,
// the window program keeps the control disabled and asks again when the control is used (a
// shortcut or a queued click can still arrive). The answer covers what makes a control
// unusable: the window it sits in not showing, a button or menu entry not yet usable, a slot or
// row out of range or not selectable. What the game says once a command runs (a message box
// such as "You can't afford this item.") belongs to the rule, not here.

#include <string>

#include "engine/Game.h"
#include "engine/OptionsMenu.h"
#include "state/GameState.h"

namespace canopia {

enum class Command {
    // The main window's menus, buttons and boxes: usable only while the main window shows.
    NewGame,          // File > "New Game"
    LevelMenu,        // View > "Level"
    HistoryMenu,      // View > "Previous Information"
    ObjectivesMenu,   // View > "Objectives"
    SaveLoadMenu,     // File > "Open and Save"
    TimeStep,         // "1 Day" / "6 Hours"
    Done,
    Run,              // "Run": presses "Done" until something needs the player
    SeedsButton,
    WaterButton,
    LightsButton,
    PotsButton,
    HarvestButton,
    ShoppingButton,
    ValueButton,
    SelectBox,        // index: the plant, 1 to 5
    CycleBox,         // index: the plant, 1 to 5; its light-cycle box
    ClimateMenu,      // index: the Options menu entry, menuIndex(ClimateEntry)
    ClimateDevice,    // index: the Options submenu, menuIndex(ClimateDevice)
    HumiditySlider,
    TemperatureSlider,
    LightDistance,    // index: the plant, 1 to 5; its light-distance slider

    // Controls of the secondary windows: usable while their window shows.
    SettingsWindow,   // any control of the settings window, "Cancel" and its close box included
    LevelWindow,      // the Set Level window's options and OK
    HistoryWindow,    // "Clear", "Close"
    ObjectivesWindow, // "Strains Grown", "Close"
    SeedWindow,       // "Germinate", "Buy", "Close"
    SeedRow,          // index: the seed row, 1 to 10
    PotWindow,        // OK, "Cancel", "Buy Compost/Pots"
    CompostBag,       // index: the bag option, 1 to 5
    PotSize,          // index: 1 = 3.5 inch ... 4 = 3 gallon
    AddVermiculite,
    AddPerlite,
    DiscardBag,       // index: the bag, 1 to 5
    LightingWindow,   // OK, "Buy", "Close"
    LampRow,          // index: the lamp row, 1 to 5
    Shop,             // index: the ShopId; its list, "Buy", "Other Items", "Close"
    WateringWindow,   // the method options, the sliders, OK, "Cancel"
    HarvestWindow,    // "Harvest", "Sell", "Close"
    HarvestPlant,     // index: the plant option, 1 to 5
    SaleMark,         // index: the stash row's sale mark, 1 to 6
    MarketWindow,     // the amount box, "Buy", "Sell", "Close"
    CheatMenu,        // View > "Cheat Passwords"
    HelpMenu,         // Help > "Help Topics", Help > "About"
    CheatWindow,      // the code box, "Cancel"
    ActivateCheat,    // "Activate Cheat"
    StatisticsWindow, // the boxes of the hidden statistics window and its "x"
    SaveLoadChooser,  // "Save Game", "Load Game"
    SaveWindow,       // "Save"
    LoadWindow,       // "Load"
    TipWindow,        // "Next Tip", "OK"
};

// "" when the command may run now; otherwise why not, as one short sentence.
std::string whyNot(const GameState& s, Command c, int index = 0);
inline bool mayRun(const GameState& s, Command c, int index = 0) { return whyNot(s, c, index).empty(); }

// Whether a command that ran acts on the game in play (buys, waters, moves a slider...) rather
// than only opening a window, looking, starting another game or saving and loading.
bool actsOnGame(Command c);
// Both front ends call this after a player's command has run: a game the player acted in is
// worth keeping to continue (Game::played).
inline void noteCommand(Game& g, Command c) {
    if (actsOnGame(c)) g.played = true;
}

// The positions a command names, with their ranges.
enum class Position { Plant, SeedRow, CompostBag, LampRow, StashRow };
// "" when n is a position of that kind, otherwise why not ("plant 6 is out of range (1 to 5)").
std::string outOfRange(Position p, int n);

// Whether the player can get the window on screen now: it shows already, or a usable control
// opens it (a main-window button or menu entry, or, for a shop, a "Buy" or "Other Items" button
// of a window that shows). "" when so, otherwise why not.
std::string whyNotReachable(const GameState& s, const char* window);

} // namespace canopia
