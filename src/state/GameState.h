// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole record of one game. Every window of the game shows a part of it; the rules change
// it. Groups are kept as separate records because New Game, the settings OK and the game-over
// reset each return whole groups to their initial values.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/FameLine.h"
#include "state/MessageFeed.h"
#include "state/Text.h"
#include "state/Values.h"
#include "state/Words.h"

namespace canopia {

inline constexpr int kSlots = 5;
inline constexpr int kSeedRows = 10;
inline constexpr int kCompostBags = 5;
inline constexpr int kPotSizes = 4;
inline constexpr int kLampRows = 5;
inline constexpr int kStashRows = 6;
inline constexpr int kTitles = 10;
// The room's climate sliders run from 0 to these.
inline constexpr int kTemperatureMax = 15;
inline constexpr int kHumidityMax = 100;

// ---- one plant place ------------------------------------------------------------------------

// What the plant tab of the main window shows; reset with the main window.
struct PlantTab {
    std::string strain;                  // empty: the slot is free
    PlantStatus status = PlantStatus::Empty;
    std::string cycle;                   // as typed: "24/0", "18/6", "12/12", "" or anything else
    bool cycleEditable = false;
    std::string light;                   // lamp name, "" when none
    Hours watered;
    Hours nutrients;
    double height = 0;                   // cm
    PotSize potsize = PotSize::None;
    std::string phReading;               // the tab's "Soil pH", only with a pH tester
    double percent = 0;                  // flowering "Percent Complete"
    double ounces = 0;                   // "Plant Yield"
    UnsetInt days{"D"};
    UnsetInt dueTurn{"G"};               // the ref at which the next timed event falls
    bool selected = false;
    bool selectable = false;
    int lightDistance = 0;               // slider 0..25
    bool lightDistanceEditable = false;
    std::string picture;                 // strain whose picture the tab shows; "" none
    int bar = 100;                       // the health bar
};

// The hidden statistics of the plant; reset by the settings OK, not by New Game.
struct PlantStats {
    double health = 100;
    int sexed = 0;
    YesNo fem = YesNo::No;
    double ph = 6;
    std::optional<std::string> soil;     // unset: "soil"
    int V = 0;
    int P = 0;
    UnsetInt L{"L"};                     // row of the owned lamp, 1..5
    UnsetInt LD{"LD"};                   // turns spent with the lamp too close
    UnsetInt W{"W"};                     // last watering method, 1..3
    double wd = 0;
    double temp = 0;
    double H = 0;
    double calcium = 0, nitrogen = 0, Phosphours = 0, Potassium = 0;
    double calciumd = 0, nitrogend = 0, phosphoursd = 0, potassiumd = 0;
    double feeder = 100;

    std::string soilText() const { return soil.value_or("soil"); }
};

struct PlantSlot : PlantTab, PlantStats {
    double moisture = 0;                 // ml, kept by the watering window

    bool isFree() const { return strain.empty(); }
    // Two plants share a lamp when both have one and the names and rows agree.
    bool sharesLampWith(const PlantSlot& o) const {
        return !light.empty() && light == o.light && L.isSet() && o.L.isSet() && L.value() == o.L.value();
    }
};

// ---- stocks ---------------------------------------------------------------------------------

// Whether a stock's option can be clicked follows from what it holds, whoever wrote it, so it
// is derived rather than stored.

struct SeedRow {
    std::string strain;                  // empty: free row
    int quantity = 0;
    bool chosen = false;                 // the row's select option
    bool available() const { return !strain.empty(); }
};

struct CompostBag {
    std::string type;                    // compost name; empty: no bag
    double litres = 0;
    bool chosen = false;                 // the bag's select option in the pot window
    bool available() const { return !type.empty(); }
    bool discardEnabled() const { return !type.empty(); }
    // The "Contents" word.
    BagContents contents() const {
        if (type.empty()) return BagContents::NotApplicable;
        if (litres >= 40) return BagContents::Full;
        if (litres > 16) return BagContents::PlentyLeft;
        if (litres > 0) return BagContents::NearlyEmpty;
        return BagContents::NotApplicable;
    }
};

struct PotSizeOption {
    int count = 0;                       // pot1..pot4
    bool chosen = false;
    bool available() const { return count > 0; }
};

struct LampRow {
    std::string type;                    // lamp name; empty: free row
    bool chosen = false;
    bool available() const { return !type.empty(); }
};

// The pot window: stocks and the choice that persists between openings.
struct PotWindow {
    std::array<CompostBag, kCompostBags> bags;
    std::array<PotSizeOption, kPotSizes> sizes;   // 3.5 inch, 5.0 inch, 1 gallon, 3 gallon
    bool vermiculiteOwned = false;
    bool perliteOwned = false;
    bool addVermiculite = false;
    bool addPerlite = false;
    std::string chosenCompost;           // compost name last chosen
    PotSize chosenSize = PotSize::None;  // size last chosen
    double selectcount = 0;
    bool option10Enabled = false;        // an option the window never shows; kept for the file
};

struct LightingWindow {
    std::array<LampRow, kLampRows> lamps;
};

// ---- shops ----------------------------------------------------------------------------------

enum class ShopId { Seeds = 0, Compost = 1, Lights = 2, Equipment = 3 };
inline constexpr int kShops = 4;

struct ShopWindow {
    int selected = -1;                   // entry index in the shop's list; -1 shows the prompt
    std::string budgetBox;               // the "Budget" box
};

// ---- main window ----------------------------------------------------------------------------

enum class TimeStep { None, Day, SixHours };
enum class Location { None, Basement, Spareroom };

struct Buttons {
    bool Seeds = false, Water = false, Lights = false, Pots = false, Harvest = false,
         Shopping = false, Value = false, Done = false;
};

// Availability of the Options menu entries; the equipment a player owns and its setting are
// read off these, as the game always has.
struct ClimateMenus {
    bool humid = true, humidOff = false, humidOn = false;
    bool fan = true, fanFast = false, fanNormal = false, fanSlow = false, fanOff = false;
    bool heater = true, heaterHigh = false, heaterLow = false, heaterOff = false;
};

struct MainWindow {
    int time = 0;                        // the hour; shown as two digits ("06")
    int Text1 = 0;                       // the minutes beside it; shown as two digits
    int ref = 0;
    int dayref = 0;
    TimeStep timeStep = TimeStep::None;
    bool germNoticePending = true;
    double budget = 0;                   // the cash as a number
    std::string budgetText = "0";        // the cash as the window shows it
    double stash = 0;
    std::string personal = "0";
    int level = 0;
    Location location = Location::None;
    int temperature = 0;
    int humidity = 0;
    bool humidityUsable = false;
    bool temperatureUsable = false;
    ClimateMenus menus;
    Buttons buttons;
};

// ---- watering, harvest, market --------------------------------------------------------------

struct WateringWindow {
    WateringMethod method = WateringMethod::Unchosen;
    int A = 0, B = 0, C = 0, D = 0;
};

struct StashRow {
    std::string hstrain;
    double oz = 0;
    double value = 0;
    bool marked = false;
    bool markAvailable = false;
    bool active = false;
};

struct HarvestWindow {
    std::array<StashRow, kStashRows> stash;
    std::array<bool, kSlots> plantEnabled{};
    std::array<std::string, kSlots> plantCaption;
    std::array<std::string, kSlots> weight;       // the "Ounces" boxes
    int selectedPlant = 0;               // 1..5, 0 none
    std::string thename;
    std::string money;
};

struct MarketWindow {
    double p1 = 160;
    std::string amount = "0";            // the "Amount" box, at most three characters
};

// ---- progress -------------------------------------------------------------------------------

// A fresh game holds the lowest title only.
constexpr std::array<bool, kTitles> onlyTheLowestTitle() {
    std::array<bool, kTitles> titles{};
    titles[kTitles - 1] = true;
    return titles;
}

struct Progress {
    std::array<bool, kTitles> titleSelected = onlyTheLowestTitle();   // Option1 (top) .. Option10 (Clueless)
    std::array<bool, kTitles> titleEnabled = onlyTheLowestTitle();
    bool Check1 = false, Check2 = false, Check3 = false, Check4 = false, Check7 = false,
         Check8 = false;
    std::array<bool, 20> strainsGrown{};          // in the order of strainGrownKeys()
    // What the hall of fame keeps of the game besides the above: the most cash held after a
    // turn or a sale, the ounces harvested and sold, and whether its line has been kept.
    double bestCash = 0;
    double ouncesHarvested = 0;
    double ouncesSold = 0;
    bool fameKept = false;
};

// ---- hidden statistics window ---------------------------------------------------------------

inline constexpr int kFriendFlags = 8;

struct HiddenGlobals {
    Sex sex = Sex::Unknown;
    YesNo phtester = YesNo::No;
    int count7 = 0;                      // day of the personal-use week, 1..7; 0 before the first
    double gameover = 0;
    double risk = 0;
    int loca1 = 0;
    std::array<bool, kFriendFlags> friends{};   // Check1..Check8

    // The first three days of the personal-use week are calm: no deficiency strikes and the
    // soil's pH holds.
    bool calmDay() const { return count7 >= 1 && count7 <= 3; }
};

// ---- windows that keep state between openings -----------------------------------------------

struct SettingsWindow {
    bool created = false;
    std::string budget = "200";
    std::string personal = "2";
    int option = 2;                      // 1 Novice, 2 Intermediate, 3 Expert
    bool autoStart = false;              // the one-shot start timer is armed
};

struct LevelWindow {
    int option = 2;
};

inline constexpr const char* kCheatPrompt =
    CANOPIA_TEXT("Game", "Enter the cheat password in the box above to activate a cheat. See website for details.");

// "Dialog12": the code box, the description box, whether "Activate Cheat" is usable and the
// progress bar (0 to 500; the front end may animate it up to the value held here).
struct CheatWindow {
    std::string code;
    std::string description = kCheatPrompt;
    bool activateEnabled = false;
    int progress = 0;
};

// The saved-game windows: the save window "Form81" writes the copy of the record it took when
// it opened; each window's press disables its button until it opens again. A load arms the
// silent re-save, which the front end fires a moment later.
struct SaveLoadWindows {
    std::vector<std::string> saveCopy;
    std::string saveStatus;
    bool saveEnabled = true;
    std::string loadStatus;
    bool loadEnabled = true;
    bool resaveArmed = false;
    std::vector<std::string> resaveCopy;
    // The load could read only part of the file: the re-save keeps the file as it was first.
    bool resaveKeepsCopy = false;
    // The chooser was opened with no game running: loading, not saving, is what it offers first.
    bool chooserWithoutGame = false;
};

// ---- the record -----------------------------------------------------------------------------

struct GameState {
    MainWindow main;
    MessageFeed feed;
    std::array<PlantSlot, kSlots> slots;
    std::array<SeedRow, kSeedRows> seeds;
    PotWindow pots;
    LightingWindow lighting;
    std::array<ShopWindow, kShops> shops;
    WateringWindow watering;
    HarvestWindow harvest;
    MarketWindow market;
    Progress progress;
    HiddenGlobals hidden;
    SettingsWindow settings;
    LevelWindow levelWindow;
    CheatWindow cheat;
    SaveLoadWindows saveLoad;
    std::vector<std::string> openWindows;   // secondary windows showing now, in opening order
    bool mainWindowShown = true;             // hidden while a New Game waits for its settings
    int mainWindowMade = 0;                  // times the main window was made afresh; a front end
                                             // seeing it change shows its window as new (tab "1")
    bool gameOver = false;                   // a lost game, until the next new game
    // The game just lost, for the hall of fame; the front end takes it once the turn is over.
    std::optional<FameLine> lostGame;

    PlantSlot& slot(int n) { return slots.at(static_cast<size_t>(n - 1)); }
    const PlantSlot& slot(int n) const { return slots.at(static_cast<size_t>(n - 1)); }

    bool isOpen(std::string_view window) const;
};

// The hall of fame's line for the game in this record, as it stands (its date left empty).
FameLine fameLineOf(const GameState& s, GameEnd end);
// The cash is kept as the game's best when it is more than any before.
inline void noteBestCash(GameState& s) {
    if (s.main.budget > s.progress.bestCash) s.progress.bestCash = s.main.budget;
}

// Climate equipment is owned and set by which of its Options menu entries are usable.
HumidifierSetting humidifierSetting(const GameState& s);
FanSetting fanSetting(const GameState& s);
// A fan is owned when any of its entries can be chosen, whatever it is set to.
bool fanOwned(const GameState& s);
HeaterSetting heaterSetting(const GameState& s);

// Keys of the strains-grown record, in its order, and the strain name that sets each.
struct StrainGrownKey { const char* key; const char* harvestedName; bool visible; };
const std::array<StrainGrownKey, 20>& strainGrownKeys();

// Title captions, Option1 (top) to Option10.
const std::array<const char*, kTitles>& titleNames();

} // namespace canopia
