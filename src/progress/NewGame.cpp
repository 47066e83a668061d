// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/NewGame.h"

#include <initializer_list>

#include "progress/CashWrite.h"
#include "progress/MainWindowStart.h"
#include "engine/Windows.h"
#include "state/Fields.h"
#include "state/Text.h"

namespace canopia {

namespace {

// Indexed by option minus one: option 2 reads kPresets[1], "200" and "2".
struct Preset { const char* budget; const char* personal; };
constexpr Preset kPresets[] = {{"300", "1.1"}, {"200", "2"}, {"100", "3"}};

// Returns a reference into the settings state, so edits write straight into the box; any box other
// than Budget means the personal box.
std::string& boxText(GameState& s, SettingsBox box) {
    return box == SettingsBox::Budget ? s.settings.budget : s.settings.personal;
}

// A window returned to its initial values is closed with them, so that it next opens as a new
// window does (a shop on its opening entry) instead of showing an emptied model.
void closeWindows(Game& g, std::initializer_list<const char*> names) {
    for (const char* name : names) g.closeWindow(name);
}

// The groups New Game returns to their initial values before any choice is made; it makes
// the main window afresh besides.
constexpr ResetGroup kNewGameCommandGroups[] = {
    ResetGroup::LevelWindow, ResetGroup::SeedStock, ResetGroup::History, ResetGroup::ShopWindows,
    ResetGroup::PotStock,    ResetGroup::Lights,    ResetGroup::Watering};

// The game's own records, which the settings OK returns to their initial values besides.
constexpr ResetGroup kSettingsOkGroups[] = {
    ResetGroup::PlantStats, ResetGroup::Hidden, ResetGroup::Progress, ResetGroup::Harvest,
    ResetGroup::Cheat,      ResetGroup::Market, ResetGroup::GameOver};

// Resets only the New Game groups; the game's own records wait for an accepted OK.
void resetForNewGameCommand(Game& g) {
    closeWindows(g, {win::Level, win::Seeds, win::SeedShop, win::CompostShop, win::LightShop,
                     win::EquipmentShop, win::Pots, win::Lighting, win::Watering});
    for (ResetGroup group : kNewGameCommandGroups) resetGroup(g.s, group);
}

// Reached only after OK passes validation, so a refused OK resets nothing.
void resetForNewGame(Game& g) {
    resetForNewGameCommand(g);
    closeWindows(g, {win::Harvesting, win::Cheat, win::Market});
    for (ResetGroup group : kSettingsOkGroups) resetGroup(g.s, group);
}

} // namespace

// Only the first opening builds a fresh SettingsWindow; later openings keep the boxes as last
// left, including the values setDefaultSettings wrote.
void openSettingsWindow(Game& g) {
    auto& st = g.s.settings;
    if (!st.created) {
        st = SettingsWindow{};
        st.created = true;
    }
    g.openWindow(win::Settings);
}

// The main window stays hidden until OK or Cancel sets mainWindowShown again.
void newGameCommand(Game& g) {
    openSettingsWindow(g);
    resetForNewGameCommand(g);
    recreateMainWindow(g);
    g.s.mainWindowShown = false;
}

// Options outside 1 to 3 change nothing; option 3 writes "100" and "3".
void settingsChooseLevel(Game& g, int option) {
    if (option < 1 || option > 3) return;
    auto& st = g.s.settings;
    st.option = option;
    st.budget = kPresets[option - 1].budget;
    st.personal = kPresets[option - 1].personal;
}

void settingsDefault(Game& g) { settingsChooseLevel(g, 2); }

// The length test comes first, so a fourth budget character is refused and the box keeps its
// three; a non-numeric text like "abc" is stored as "0" and still returns true.
bool settingsEdit(Game& g, SettingsBox box, const std::string& text) {
    if (box == SettingsBox::Budget && text.size() > 3) return false;
    boxText(g.s, box) = (text.empty() || !isNumericText(text)) ? "0" : text;
    return true;
}

// Each edit sees the box as the previous one left it: typing "1234" into the budget gives "1",
// "12", "123", then "1234" is refused and "123" stays.
void settingsType(Game& g, SettingsBox box, const std::string& text) {
    if (text.empty()) {
        settingsEdit(g, box, "");
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        std::string next = i == 0 ? std::string(1, text[0]) : boxText(g.s, box) + text[i];
        settingsEdit(g, box, next);
    }
}

// A budget above 49 and below 301 and a personal figure above 1 and below 21 pass, so "1.1" passes
// and "1" is refused; the first failing test picks the message.
bool settingsOk(Game& g) {
    GameState& s = g.s;
    const auto& st = s.settings;
    double budget = numberValue(st.budget);
    double personal = numberValue(st.personal);
    const char* refusal = nullptr;
    if (st.budget.empty() || budget <= 49)
        refusal = CANOPIA_TEXT("Game", "That's not enough money to start up a grow room!");
    else if (budget >= 301)
        refusal = CANOPIA_TEXT("Game", "£300 is your limit, to get more money you will have to earn it!");
    else if (personal <= 1)
        refusal = CANOPIA_TEXT("Game", "That's not enough weed to last you a week!");
    else if (personal >= 21)
        refusal = CANOPIA_TEXT("Game", "Your going to have to cut down on weed!");
    // A refusal leaves the window open and resets nothing, so OK can be pressed again.
    if (refusal) {
        g.box(refusal);
        rewriteCash(g);
        return false;
    }

    s.mainWindowShown = true;
    switch (st.option) {
    case 1:
        feed::showOnly(s.feed, CANOPIA_TEXT("Game", "Level is set at intermediate. To start growing you need to buy some seeds. (Click on shopping)"));
        break;
    case 2:
        feed::showOnly(s.feed, CANOPIA_TEXT("Game", "Level is set at average. To start growing you need to buy some seeds."));
        break;
    default:
        feed::showOnly(s.feed, CANOPIA_TEXT("Game", "Level is set at expert."));
        break;
    }
    s.main.level = st.option;
    s.feed.isnew = true;

    // The budget was parsed before this reset and the main window's figures are written after it,
    // so the reset does not clear them.
    resetForNewGame(g);

    s.main.budgetText = st.budget;
    s.main.budget = budget;
    s.main.personal = st.personal;

    g.closeWindow(win::Settings);
    auto& b = s.main.buttons;
    b.Done = b.Shopping = b.Lights = b.Pots = b.Seeds = b.Value = true;
    s.market.p1 = 160;
    feed::recordCurrent(s.feed);
    setCash(g, s.main.budget);
    g.began();
    return true;
}

// Cancel neither validates nor resets; after New Game the state that command already reset stays
// as it is.
void settingsCancel(Game& g) {
    g.closeWindow(win::Settings);
    g.s.mainWindowShown = true;
}

// Same values as settingsDefault, without opening the window.
void setDefaultSettings(Game& g) {
    auto& st = g.s.settings;
    st.created = true;
    st.option = 2;
    st.budget = "200";
    st.personal = "2";
}

void armAutoStart(Game& g) {
    setDefaultSettings(g);
    g.s.settings.autoStart = true;
}

// The flag clears after one OK, whether it started the game or was refused; the default values
// pass every test.
void fireAutoStart(Game& g) {
    if (!g.s.settings.autoStart) return;
    settingsOk(g);
    g.s.settings.autoStart = false;
}

void openLevelWindow(Game& g) { g.openWindow(win::Level); }

void levelChoose(Game& g, int option) {
    if (option >= 1 && option <= 3) g.s.levelWindow.option = option;
}

// Messages are indexed by option minus one, so the option must be 1 to 3, as levelChoose keeps it;
// nothing but the level and the feed changes.
void levelOk(Game& g) {
    static const char* const messages[] = {CANOPIA_TEXT("Game", "Level is set at novice."), CANOPIA_TEXT("Game", "Level is set at intermediate."),
                                           CANOPIA_TEXT("Game", "Level is set at expert.")};
    int option = g.s.levelWindow.option;
    feed::post(g.s.feed, messages[option - 1]);
    g.s.main.level = option;
    g.closeWindow(win::Level);
}

} // namespace canopia
