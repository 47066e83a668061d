// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "engine/Commands.h"
#include "turn/Turn.h"
#include "engine/Windows.h"
#include "economy/Shops.h"
#include "lifecycle/Germination.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Potting.h"

namespace canopia::test {
namespace {

// openSettings opens the settings window through the New Game command, and type enters text into
// one of its boxes.
class NewGame : public GameTest {
protected:
    void openSettings() { newGameCommand(g); }
    void type(SettingsBox box, const std::string& text) { settingsType(g, box, text); }
};

TEST_F(NewGame, ProgramStartShowsTheWelcomeAndNothingIsUsable) {
    // Before any game the feed shows the welcome text with no history, and level 0 is the no-game
    // state.
    EXPECT_EQ(s.feed.feedback, kWelcomeText);
    EXPECT_TRUE(s.feed.history.empty());
    const auto& b = s.main.buttons;
    EXPECT_FALSE(b.Seeds || b.Water || b.Lights || b.Pots || b.Harvest || b.Shopping || b.Value || b.Done);
    EXPECT_EQ(s.main.level, 0);
}

TEST_F(NewGame, BudgetAndPersonalLimits) {
    struct Case { const char* budget; std::string personal; const char* refusal; };
    // A 1 with 400 zeros is past the largest double, as is "1e400". Both must be refused as too
    // much weed, not taken as zero or any other value.
    const std::string hugeDigits = "1" + std::string(400, '0');   // past the largest double
    const Case cases[] = {
        {"49", "2", "That's not enough money to start up a grow room!"},
        {"50", "2", nullptr},
        {"300", "2", nullptr},
        {"301", "2", "£300 is your limit, to get more money you will have to earn it!"},
        {"200", "1", "That's not enough weed to last you a week!"},
        {"200", "1.1", nullptr},
        {"200", "20.9", nullptr},
        {"200", "21", "Your going to have to cut down on weed!"},
        {"200", hugeDigits, "Your going to have to cut down on weed!"},
        {"200", "1e400", "Your going to have to cut down on weed!"},
        {"0", "0", "That's not enough money to start up a grow room!"},   // the first test wins
        {"1.", "2", "That's not enough money to start up a grow room!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.budget) + " / " + c.personal.substr(0, 12));
        // Each case builds its own Game on the shared ui, so a refused or started game cannot
        // affect the next case.
        Game game(&ui, 1);
        startProgram(game);
        ui.clear();
        newGameCommand(game);
        settingsType(game, SettingsBox::Budget, c.budget);
        settingsType(game, SettingsBox::Personal, c.personal);
        // settingsOk returns whether a game started. A refusal leaves the window open, level 0 and
        // Done off.
        bool started = settingsOk(game);
        EXPECT_EQ(started, c.refusal == nullptr);
        if (c.refusal) {
            // A refusal shows exactly one message box, holding the refusal text.
            EXPECT_EQ(ui.boxes(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(game.s.main.level, 0);
            EXPECT_TRUE(game.s.isOpen(win::Settings));
            EXPECT_EQ(game.s.main.budgetText, "0.00");   // re-formatted even when refused
            EXPECT_FALSE(game.s.main.buttons.Done);
        } else {
            EXPECT_TRUE(ui.boxes().empty());
            EXPECT_FALSE(game.s.isOpen(win::Settings));
        }
    }
}

// Text goes in one character at a time. Whenever the box stops being a number it becomes "0".
TEST_F(NewGame, BoxesBecomeZeroOnEveryNonNumericEdit) {
    openSettings();
    type(SettingsBox::Budget, "a");
    EXPECT_EQ(s.settings.budget, "0");
    type(SettingsBox::Personal, "1.5");      // "1." on the way counts as a number
    EXPECT_EQ(s.settings.personal, "1.5");
    type(SettingsBox::Personal, "1x");       // "1x" becomes "0"
    EXPECT_EQ(s.settings.personal, "0");
    type(SettingsBox::Personal, "");
    EXPECT_EQ(s.settings.personal, "0");
    // "-" on its own becomes "0", and the "5" that follows is added to it, giving "05".
    type(SettingsBox::Budget, "-5");         // "-" alone is not a number yet
    EXPECT_EQ(s.settings.budget, "05");
}

TEST_F(NewGame, TheBudgetBoxTakesNoFourthCharacter) {
    openSettings();
    // The fourth character is dropped and the first three are kept.
    type(SettingsBox::Budget, "1234");
    EXPECT_EQ(s.settings.budget, "123");
    // settingsEdit refuses a four-character value and leaves the box as it was.
    EXPECT_FALSE(settingsEdit(g, SettingsBox::Budget, "2500"));
    EXPECT_EQ(s.settings.budget, "123");
}

TEST_F(NewGame, PresetsAndDefault) {
    // The window opens on option 2 with a budget of 200. Level 3 fills in 100 and 3, level 1 fills
    // in 300 and 1.1, and settingsDefault returns to option 2 with 200 and 2.
    openSettings();
    EXPECT_EQ(s.settings.option, 2);
    EXPECT_EQ(s.settings.budget, "200");
    settingsChooseLevel(g, 3);
    EXPECT_EQ(s.settings.budget, "100");
    EXPECT_EQ(s.settings.personal, "3");
    settingsChooseLevel(g, 1);
    EXPECT_EQ(s.settings.budget, "300");
    EXPECT_EQ(s.settings.personal, "1.1");
    settingsDefault(g);
    EXPECT_EQ(s.settings.option, 2);
    EXPECT_EQ(s.settings.budget, "200");
    EXPECT_EQ(s.settings.personal, "2");
}

TEST_F(NewGame, NoviceGameStartsWithItsCashPriceAndOneHistoryEntry) {
    // A stale price of 90 and an "old" entry are set first, to show that OK resets the price to
    // 160 and the history to one line.
    s.market.p1 = 90;
    feed::post(s.feed, "old");
    openSettings();
    settingsChooseLevel(g, 1);
    ASSERT_TRUE(settingsOk(g));
    EXPECT_EQ(s.main.level, 1);
    EXPECT_EQ(s.main.budgetText, "300.00");
    EXPECT_DOUBLE_EQ(s.main.budget, 300);
    EXPECT_EQ(s.main.personal, "1.1");
    EXPECT_DOUBLE_EQ(s.market.p1, 160);
    EXPECT_EQ(s.feed.history, std::vector<std::string>{
        "Level is set at intermediate. To start growing you need to buy some seeds. (Click on shopping)"});
    EXPECT_TRUE(s.feed.isnew);
    const auto& b = s.main.buttons;
    EXPECT_TRUE(b.Done && b.Shopping && b.Lights && b.Pots && b.Seeds && b.Value);
    // Water and Harvest stay off at the start of a game.
    EXPECT_FALSE(b.Water || b.Harvest);
    EXPECT_TRUE(s.mainWindowShown);
}

TEST_F(NewGame, LevelMessages) {
    const std::pair<int, const char*> cases[] = {
        {2, "Level is set at average. To start growing you need to buy some seeds."},
        {3, "Level is set at expert."}};
    for (auto [level, text] : cases) {
        // Level 3 starts with a budget of 100, the budget its preset fills in.
        startGame(level == 3 ? "100" : "200", "2", level);
        EXPECT_EQ(s.main.level, level);
        EXPECT_EQ(s.feed.feedback, text);
    }
}

// After one turn, New Game hides the main window. Cancel then leaves the no-game state: level,
// ref, time, buttons, feed, slot and seeds go back to their starting values.
TEST_F(NewGame, TheCommandResetsTheMainWindowAndCancelLeavesNoGame) {
    startGame();
    chooseTimeStep(g, TimeStep::SixHours);
    pressDone(g);
    s.slot(2).strain = "Kaya";
    s.slot(2).health = 40;
    s.seeds[0] = {"Kaya", 10, true};
    s.harvest.stash[0].oz = 3;
    newGameCommand(g);
    EXPECT_FALSE(s.mainWindowShown);
    EXPECT_TRUE(s.isOpen(win::Settings));
    settingsCancel(g);
    EXPECT_TRUE(s.mainWindowShown);
    EXPECT_EQ(s.main.level, 0);
    EXPECT_EQ(s.main.ref, 0);
    EXPECT_EQ(twoDigits(s.main.time), "00");
    EXPECT_FALSE(s.main.buttons.Done);
    EXPECT_EQ(s.feed.feedback, kWelcomeText);
    EXPECT_TRUE(s.feed.history.empty());
    EXPECT_TRUE(s.slot(2).isFree());
    EXPECT_TRUE(s.seeds[0].strain.empty());
    // Hidden plant statistics and the stash wait for the settings OK.
    EXPECT_EQ(s.slot(2).health, 40);
    EXPECT_EQ(s.harvest.stash[0].oz, 3);
    // Only OK resets hidden plant health, to 100, and stash weight, to 0.
    newGameCommand(g);
    ASSERT_TRUE(settingsOk(g));
    EXPECT_EQ(s.slot(2).health, 100);
    EXPECT_EQ(s.harvest.stash[0].oz, 0);
}

// The windows New Game returns to their initial values close with them and open next time as
// new: a shop on its opening entry, the Set Level window on Intermediate.
TEST_F(NewGame, TheCommandClosesTheWindowsItResets) {
    startGame("300", "1.1", 1);
    openSeedWindow(g);
    openPotWindow(g);
    openLightingWindow(g);
    for (ShopId shop : {ShopId::Seeds, ShopId::Compost, ShopId::Lights, ShopId::Equipment}) openShop(g, shop);
    // The lights shop is moved off its opening entry, so the purchase below can show whether it
    // was reset.
    selectShopEntry(g, ShopId::Lights, findShopEntry(ShopId::Lights, "70w HPS"));
    openHistory(g);
    // mainWindowMade counts how many times the main window has been built, and New Game builds it
    // once more.
    const int made = s.mainWindowMade;

    newGameCommand(g);
    // New Game leaves only the History window and the new Settings window open.
    EXPECT_EQ(s.openWindows, (std::vector<std::string>{win::History, win::Settings}));
    EXPECT_EQ(s.mainWindowMade, made + 1);
    ASSERT_TRUE(settingsOk(g));
    openShop(g, ShopId::Lights);
    // The purchase takes the shop's opening entry, the 150w HPS, not the 70w chosen before. It
    // costs 50, so 300 becomes 250.00.
    buy(g, ShopId::Lights);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(s.lighting.lamps[0].type, "150w HPS");
    EXPECT_EQ(s.main.budgetText, "250.00");
}

// A Set Level window left open cannot choose a level for the no-game state Cancel leaves.
TEST_F(NewGame, ASetLevelWindowLeftOpenDoesNotOutliveNewGame) {
    startGame();
    // Level 3 is chosen but not confirmed. New Game closes the window and puts it back on option
    // 2, so Cancel still leaves level 0 and the welcome.
    openLevelWindow(g);
    levelChoose(g, 3);
    newGameCommand(g);
    EXPECT_FALSE(s.isOpen(win::Level));
    EXPECT_EQ(s.levelWindow.option, 2);
    settingsCancel(g);
    EXPECT_EQ(s.main.level, 0);
    EXPECT_EQ(s.feed.feedback, kWelcomeText);
}

// The settings OK closes the windows it resets as well, also when no New Game came first.
TEST_F(NewGame, SettingsOkClosesTheWindowsItResets) {
    startGame();
    openShop(g, ShopId::Compost);
    g.openWindow(win::Market);
    g.openWindow(win::Cheat);
    g.openWindow(win::Harvesting);
    // The automatic start goes through the settings OK, which closes the compost shop, Market,
    // Cheat and Harvesting windows.
    armAutoStart(g);
    fireAutoStart(g);
    EXPECT_EQ(s.openWindows, std::vector<std::string>{});
}

TEST_F(NewGame, TheSettingsWindowKeepsItsValuesBetweenGames) {
    startGame("150", "4", 3);
    // Reopening settings shows the last game's 150, 4 and level 3, not the defaults.
    newGameCommand(g);
    EXPECT_EQ(s.settings.budget, "150");
    EXPECT_EQ(s.settings.personal, "4");
    EXPECT_EQ(s.settings.option, 3);
}

TEST_F(NewGame, AutomaticStartBeginsADefaultGameOnce) {
    // The level 3 preset chosen before arming does not apply. The automatic start plays level 2
    // with 200 and 2, then switches itself off.
    settingsChooseLevel(g, 3);
    armAutoStart(g);
    fireAutoStart(g);
    EXPECT_EQ(s.main.level, 2);
    EXPECT_EQ(s.main.budgetText, "200.00");
    EXPECT_EQ(s.main.personal, "2");
    EXPECT_FALSE(s.settings.autoStart);
    s.main.budget = 5;
    fireAutoStart(g);                     // switched off: nothing happens
    EXPECT_EQ(s.main.budget, 5);
}

TEST_F(NewGame, SetLevelChangesOnlyTheLevel) {
    // Before any game, OK sets the level and posts its message. No Done button appears and the
    // window closes.
    openLevelWindow(g);
    EXPECT_EQ(s.levelWindow.option, 2);
    levelChoose(g, 3);
    levelOk(g);
    EXPECT_EQ(s.main.level, 3);
    EXPECT_EQ(s.feed.feedback, "Level is set at expert.");
    EXPECT_EQ(s.feed.history.back(), "Level is set at expert.");
    EXPECT_FALSE(s.main.buttons.Done);       // before a game: no button
    EXPECT_FALSE(s.isOpen(win::Level));
    openLevelWindow(g);
    EXPECT_EQ(s.levelWindow.option, 3);      // the last choice shows again
    // Starting a game rebuilds the window, so it shows option 2 again.
    startGame();
    EXPECT_EQ(s.levelWindow.option, 2);      // a new game makes the window afresh
}

TEST_F(NewGame, HistoryClearEmptiesAndCloses) {
    startGame();
    openHistory(g);
    // Clearing empties the history and closes the window, even when the history is already empty.
    // Closing without clearing keeps the one entry.
    clearHistory(g);
    EXPECT_TRUE(s.feed.history.empty());
    EXPECT_FALSE(s.isOpen(win::History));
    openHistory(g);
    clearHistory(g);                          // empty already: still closes
    EXPECT_FALSE(s.isOpen(win::History));
    feed::post(s.feed, "kept");
    openHistory(g);
    closeHistory(g);
    EXPECT_EQ(s.feed.history.size(), 1u);
}

} // namespace
} // namespace canopia::test
