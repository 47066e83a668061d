// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "economy/Shops.h"
#include "engine/CommandGate.h"
#include "engine/Windows.h"
#include "health/Climate.h"
#include "lifecycle/Germination.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Potting.h"
#include "savegame/SaveWindows.h"

namespace canopia::test {
namespace {

class CommandGate : public GameTest {
protected:
    // Fatal assertions inside a void helper only return from the helper, so if the named entry
    // cannot be selected the test goes on without that purchase and the shop stays open.
    void buyEntry(ShopId shop, const std::string& entry) {
        openShop(g, shop);
        ASSERT_TRUE(selectShopEntry(g, shop, findShopEntry(shop, entry)));
        buy(g, shop);
        closeShop(g, shop);
    }
};

// One question put to the gate: a command, the index it would act on (plant, row, size, menu entry
// or shop), and the refusal text expected back.
struct Case {
    Command command;
    int index;
    const char* why;   // "" when the command may run
};

// Command is an enum, so the failure message prints it as a number beside the index to tell which
// case in the list disagreed.
void expectAnswers(const GameState& s, std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(whyNot(s, c.command, c.index), c.why) << "command " << static_cast<int>(c.command) << " index " << c.index;
}

// With no game started, index 1 of the Select box gets the usability refusal, while 0 and 6 get
// the range message. The range check therefore runs before the usability check, and both ends of
// the range are tried.
TEST_F(CommandGate, BeforeAnyGameOnlyTheMenusWork) {
    expectAnswers(s, {
        {Command::NewGame, 0, ""},
        {Command::LevelMenu, 0, ""},
        {Command::TimeStep, 0, ""},
        {Command::Done, 0, "the \"Done\" button is unusable"},
        {Command::SeedsButton, 0, "the \"Seeds\" button is unusable"},
        {Command::WaterButton, 0, "the \"Water\" button is unusable"},
        {Command::SelectBox, 1, "the Select box of plant 1 is unusable"},
        {Command::SelectBox, 0, "plant 0 is out of range (1 to 5)"},
        {Command::SelectBox, 6, "plant 6 is out of range (1 to 5)"},
        {Command::SettingsWindow, 0, "the settings window is not open"},
        {Command::SeedRow, 1, "the seed window is not open"},
        {Command::SeedRow, 11, "seed row 11 is out of range (1 to 10)"},
        {Command::Shop, static_cast<int>(ShopId::Lights), "the shop window is not open"},
    });
    // Each window is reached through a control on the way, and the refusal names that control: the
    // compost shop through the "Shopping" button. The history window is reachable even before a
    // game.
    EXPECT_EQ(whyNotReachable(s, win::Seeds), "the \"Seeds\" button is unusable");
    EXPECT_EQ(whyNotReachable(s, win::CompostShop), "the \"Shopping\" button is unusable");
    EXPECT_EQ(whyNotReachable(s, win::History), "");
}

// Opening New Game hides the main window, so every main-window command, New Game included, is
// refused for that reason alone until the settings window is answered.
TEST_F(CommandGate, NewGameHidesTheMainWindowUntilTheSettingsAreAnswered) {
    startGame();
    newGameCommand(g);
    expectAnswers(s, {
        {Command::NewGame, 0, "the main window is hidden"},
        {Command::Done, 0, "the main window is hidden"},
        {Command::SelectBox, 1, "the main window is hidden"},
        {Command::SettingsWindow, 0, ""},
    });
    EXPECT_EQ(whyNotReachable(s, win::SeedShop), "the main window is hidden");
    // Cancelling the settings shows the main window again and closes the settings window, so the
    // two answers swap back.
    settingsCancel(g);
    EXPECT_EQ(whyNot(s, Command::NewGame), "");
    EXPECT_EQ(whyNot(s, Command::SettingsWindow), "the settings window is not open");
}

// With nothing bought, each row, bag, size, box and lamp in the open windows is refused as
// unchoosable, but index 5 of the pot sizes still gets the range message, since that range is 1 to
// 4.
TEST_F(CommandGate, WindowControlsFollowTheStocks) {
    startGame();
    EXPECT_EQ(whyNotReachable(s, win::Pots), "");
    openPotWindow(g);
    openSeedWindow(g);
    openLightingWindow(g);
    expectAnswers(s, {
        {Command::SeedRow, 1, "seed row 1 cannot be chosen"},
        {Command::CompostBag, 1, "compost bag 1 cannot be chosen"},
        {Command::PotSize, 1, "the 3.5 size cannot be chosen"},
        {Command::PotSize, 5, "pot size 5 is out of range (1 to 4)"},
        {Command::AddVermiculite, 0, "the \"Add Vermiculite\" box is unusable"},
        {Command::DiscardBag, 2, "the \"Discard\" button of compost bag 2 is unusable"},
        {Command::LampRow, 1, "lamp row 1 cannot be chosen"},
        {Command::PotWindow, 0, ""},
    });
    // One purchase of each kind makes exactly one choice available: row 1 but not row 2, size 3
    // for the gallon container, and Vermiculite but not Perlite.
    buyEntry(ShopId::Seeds, "Afghan");
    buyEntry(ShopId::Compost, "Seed Compost");
    buyEntry(ShopId::Compost, "1 gallon container");
    buyEntry(ShopId::Compost, "Vermiculite");
    buyEntry(ShopId::Lights, "250w HPS");
    expectAnswers(s, {
        {Command::SeedRow, 1, ""},
        {Command::SeedRow, 2, "seed row 2 cannot be chosen"},
        {Command::CompostBag, 1, ""},
        {Command::PotSize, 3, ""},
        {Command::AddVermiculite, 0, ""},
        {Command::AddPerlite, 0, "the \"Add Perlite\" box is unusable"},
        {Command::DiscardBag, 1, ""},
        {Command::LampRow, 1, ""},
    });
    // Once the pot window is closed, a bag that was choosable is refused because the window is
    // shut, not because of the stock.
    closePotWindow(g);
    EXPECT_EQ(whyNot(s, Command::CompostBag, 1), "the pot window is not open");
}

TEST_F(CommandGate, TheOptionsMenuAndTheWindowsWithoutAButtonOfTheirOwn) {
    startGame();
    // Menu positions come from menuIndex, so the cases do not depend on where the entries sit in
    // the menu.
    const int fast = menuIndex(ClimateEntry::FanFast), normal = menuIndex(ClimateEntry::FanNormal);
    expectAnswers(s, {
        {Command::ClimateDevice, menuIndex(ClimateDevice::Fan), ""},
        {Command::ClimateDevice, 4, "there is no Options submenu 4"},
        {Command::ClimateMenu, fast, "the Options menu entry \"Fan Setting\" > \"Fast\" is unusable"},
        {Command::ClimateMenu, menuIndex(ClimateEntry::HumidifierOn), "the Options menu entry \"Humidifier\" > \"On\" is unusable"},
        {Command::ClimateMenu, 0, "there is no Options menu entry 0"},
        {Command::ClimateMenu, 10, "there is no Options menu entry 10"},
        {Command::TemperatureSlider, 0, "the temperature slider is unusable"},
        {Command::SaveLoadChooser, 0, "the Save/Load Game window is not open"},
        {Command::TipWindow, 0, "the tip window is not open"},
    });
    // After the fan is bought, Fast becomes choosable but Normal stays refused; the fan is still
    // on Normal at this point, as the later fanSetting check shows.
    buyEntry(ShopId::Equipment, "Fan");
    expectAnswers(s, {
        {Command::ClimateMenu, fast, ""},
        {Command::ClimateMenu, normal, "the Options menu entry \"Fan Setting\" > \"Normal\" is unusable"},
    });
    // An entry of a submenu that cannot be opened cannot be chosen either, from any front end.
    s.main.menus.fan = false;
    EXPECT_EQ(whyNot(s, Command::ClimateDevice, menuIndex(ClimateDevice::Fan)), "the \"Fan Setting\" menu is unusable");
    EXPECT_EQ(whyNot(s, Command::ClimateMenu, fast), "the Options menu entry \"Fan Setting\" > \"Fast\" is unusable");
    // The choosing function agrees with the gate: it returns false and the fan setting is left
    // unchanged.
    EXPECT_FALSE(chooseClimateEntry(g, ClimateEntry::FanFast));
    EXPECT_EQ(fanSetting(s), FanSetting::Normal);

    // New Game hides the main window, yet the save/load chooser and the tip window, opened
    // directly, still take commands.
    newGameCommand(g);
    EXPECT_EQ(whyNot(s, Command::ClimateMenu, fast), "the main window is hidden");
    openSaveLoadChooser(g);
    g.openWindow(win::Tip);
    expectAnswers(s, {{Command::SaveLoadChooser, 0, ""}, {Command::TipWindow, 0, ""}});
}

// Where the gate lets a choice through, the rule takes it, and the other way round.
TEST_F(CommandGate, TheRulesTakeExactlyTheChoicesTheGateAllows) {
    startGame();
    buyEntry(ShopId::Seeds, "Kaya");
    buyEntry(ShopId::Compost, "Potting Compost");
    buyEntry(ShopId::Compost, "3.5 inch pots (Ten pack)");
    buyEntry(ShopId::Lights, "70w MH");
    openPotWindow(g);
    openSeedWindow(g);
    openLightingWindow(g);
    // The range -1 to 12 lies beyond both ends of every range tested. Each accepted choice changes
    // the game, so later indices are checked against the state the earlier choices left behind.
    for (int k = -1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(mayRun(s, Command::SeedRow, k), chooseSeedRow(g, k));
        EXPECT_EQ(mayRun(s, Command::LampRow, k), chooseLampRow(g, k));
        EXPECT_EQ(mayRun(s, Command::CompostBag, k), potChooseBag(g, k));
        EXPECT_EQ(mayRun(s, Command::PotSize, k), potChooseSize(g, k));
    }
}

} // namespace
} // namespace canopia::test
