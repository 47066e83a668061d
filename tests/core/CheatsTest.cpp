// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheat window: the code box compared after every edit, "Activate Cheat" and each effect,
// the codes as settings, and the hidden statistics window the admin cheat shows.

#include <algorithm>

#include "Fixture.h"
#include "engine/CommandGate.h"
#include "engine/Windows.h"
#include "progress/Cheats.h"
#include "state/Fields.h"

namespace canopia::test {
namespace {

class CheatTest : public GameTest {
protected:
    void SetUp() override {
        startGame();
        openCheatWindow(g);
    }
    void typeAndActivate(const std::string& code) {
        typeCheatCode(g, code);
        ASSERT_TRUE(mayRun(s, Command::ActivateCheat)) << code;
        activateCheat(g);
    }
    bool grown(const std::string& key) const {
        const auto& keys = strainGrownKeys();
        for (size_t i = 0; i < keys.size(); ++i)
            if (key == keys[i].key) return s.progress.strainsGrown[i];
        ADD_FAILURE() << "no strain key " << key;
        return false;
    }
};

TEST_F(CheatTest, NewWindowPromptsAndActivateIsUnusable) {
    EXPECT_EQ(s.cheat.description, "Enter the cheat password in the box above to activate a cheat. See website for details.");
    EXPECT_FALSE(s.cheat.activateEnabled);
    EXPECT_FALSE(mayRun(s, Command::ActivateCheat));
}

// Typing one character at a time: the description and button follow only the edits that make
// a code; a longer text keeps what the last code showed.
TEST_F(CheatTest, ComparedAfterEveryEdit) {
    editCheatCode(g, "gift");
    EXPECT_FALSE(s.cheat.activateEnabled);
    EXPECT_EQ(s.cheat.description, kCheatPrompt);
    editCheatCode(g, "gift2525");
    EXPECT_TRUE(s.cheat.activateEnabled);
    EXPECT_EQ(s.cheat.description, "Money cheat. Activate this cheat to set yourself a new budget of £1000.");
    editCheatCode(g, "gift25255");
    EXPECT_TRUE(s.cheat.activateEnabled);
    EXPECT_EQ(s.cheat.description, "Money cheat. Activate this cheat to set yourself a new budget of £1000.");

    // "sowpickle" passes through no other code on the way, "vkd7" neither; the last match wins.
    typeCheatCode(g, "vkd7");
    EXPECT_EQ(s.cheat.description, cheatDescription(Cheat::AllStrains));
    EXPECT_EQ(s.cheat.code, "vkd7");
}

TEST_F(CheatTest, LetterCaseMatters) {
    for (const char* text : {"GIFT2525", "duskr", "Ladies", "Rescue"}) {
        typeCheatCode(g, text);
        EXPECT_FALSE(s.cheat.activateEnabled) << text;
        EXPECT_EQ(matchCheat(g.settings, text), Cheat::None) << text;
    }
}

TEST_F(CheatTest, MoneyCheatSetsCashThroughTheCashRule) {
    typeAndActivate("gift2525");
    EXPECT_EQ(s.main.budget, 1000);
    EXPECT_EQ(s.main.budgetText, "1,000.00");
    EXPECT_EQ(s.cheat.description, "Cheat Enabled.");
    EXPECT_EQ(s.cheat.progress, kCheatProgressMax);
    EXPECT_FALSE(s.cheat.activateEnabled);
    EXPECT_TRUE(ui.boxes().empty());   // the effects post nothing

    typeAndActivate("rescue");
    EXPECT_EQ(s.main.budget, 1);
    EXPECT_EQ(s.main.budgetText, "1.00");
}

// A code typed and one more character: the button stays usable, pressing it runs the bar and
// says "Cheat Enabled." but changes nothing and leaves the button usable.
TEST_F(CheatTest, ActivatingTextThatIsNoCodeChangesNothing) {
    typeCheatCode(g, "gift2525x");
    ASSERT_TRUE(s.cheat.activateEnabled);
    const double cash = s.main.budget;
    activateCheat(g);
    EXPECT_EQ(s.main.budget, cash);
    EXPECT_EQ(s.cheat.description, "Cheat Enabled.");
    EXPECT_TRUE(s.cheat.activateEnabled);
    // Typing a code empties the bar again.
    typeCheatCode(g, "ladies");
    EXPECT_EQ(s.cheat.progress, 0);
}

TEST_F(CheatTest, ACheatCanBeAppliedAgain) {
    typeAndActivate("toppricey");
    EXPECT_EQ(s.market.p1, 199);
    s.market.p1 = 150;
    typeAndActivate("toppricey");
    EXPECT_EQ(s.market.p1, 199);
}

TEST_F(CheatTest, StrainCheats) {
    typeAndActivate("sowmarigoldpatches");
    typeAndActivate("sowpickle");
    typeAndActivate("sowtulip");
    int count = 0;
    for (bool b : s.progress.strainsGrown) count += b;
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(grown("northernlights"));
    EXPECT_TRUE(grown("misty"));
    EXPECT_TRUE(grown("haze"));
}

// After "vkd7" every visible strain but Northern Bright and Kaya shows grown; the task of
// growing them all is not tested until the next harvest.
TEST_F(CheatTest, AllStrainsCheatLeavesTwoVisibleAndTheTaskUnticked) {
    typeAndActivate("vkd7");
    const auto& keys = strainGrownKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i].key;
        const bool expected = key != "northernbright" && key != "kaya" && key != "cob" && key != "bluemystic";
        EXPECT_EQ(s.progress.strainsGrown[i], expected) << key;
    }
    EXPECT_FALSE(s.progress.Check7);
}

TEST_F(CheatTest, HumidifierCheatOwnsItButLeavesTheSliderUnusable) {
    typeAndActivate("bonuswetsprays");
    EXPECT_TRUE(s.main.menus.humidOff);
    EXPECT_EQ(humidifierSetting(s), HumidifierSetting::On);
    EXPECT_FALSE(s.main.humidityUsable);
}

TEST_F(CheatTest, EnableAllCheatOnAFreshProgram) {
    GameState fresh;
    s.main.buttons = fresh.main.buttons;
    typeAndActivate("opendoors");
    const Buttons& b = s.main.buttons;
    EXPECT_TRUE(b.Done && b.Water && b.Lights && b.Value && b.Seeds && b.Pots && b.Harvest && b.Shopping);
}

// Also empty slots and plants already sexed.
TEST_F(CheatTest, AllFemaleCheatSetsEverySlot) {
    s.slot(2).sexed = 1;
    s.slot(3).strain = "Haze";
    typeAndActivate("ladies");
    for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n).fem, YesNo::Yes) << n;
}

TEST_F(CheatTest, CancelKeepsTheWindowAsItWas) {
    typeCheatCode(g, "ladies");
    closeCheatWindow(g);
    EXPECT_FALSE(s.isOpen(win::Cheat));
    openCheatWindow(g);
    EXPECT_EQ(s.cheat.code, "ladies");
    EXPECT_TRUE(s.cheat.activateEnabled);
}

TEST_F(CheatTest, NewGameResetsTheWindow) {
    typeCheatCode(g, "ladies");
    startGame();
    EXPECT_EQ(s.cheat.code, "");
    EXPECT_EQ(s.cheat.description, kCheatPrompt);
    EXPECT_FALSE(s.cheat.activateEnabled);
}

// The codes are settings: a replaced code works and the old one no longer does; an empty
// replacement is refused, so an emptied box never matches.
TEST_F(CheatTest, CodesComeFromTheSettings) {
    EXPECT_EQ(Settings::defaultCheatCodes()[7], "gift2525");
    ASSERT_TRUE(g.settings.setCheatCode(8, "moneyplease"));
    EXPECT_FALSE(g.settings.setCheatCode(2, ""));
    EXPECT_FALSE(g.settings.setCheatCode(12, "x"));
    EXPECT_EQ(matchCheat(g.settings, "gift2525"), Cheat::None);
    EXPECT_EQ(matchCheat(g.settings, ""), Cheat::None);
    EXPECT_EQ(matchCheat(g.settings, "rescue"), Cheat::Rescue);
    typeAndActivate("moneyplease");
    EXPECT_EQ(s.main.budget, 1000);
}

// Every default code names its cheat, in table order.
TEST_F(CheatTest, EveryDefaultCodeIsRecognised) {
    const auto codes = Settings::defaultCheatCodes();
    for (int n = 1; n <= kCheatCodes; ++n) {
        EXPECT_EQ(matchCheat(g.settings, codes[static_cast<size_t>(n - 1)]), static_cast<Cheat>(n));
        EXPECT_STRNE(cheatDescription(static_cast<Cheat>(n)), "");
    }
}

// ---- Form4 ----------------------------------------------------------------------------------

TEST_F(CheatTest, AdminCheatShowsTheStatisticsWindow) {
    typeAndActivate("DuskR");
    EXPECT_TRUE(s.isOpen(win::Statistics));
    EXPECT_EQ(ui.opened(), std::vector<std::string>{"Form4"});
    closeStatistics(g);
    EXPECT_FALSE(s.isOpen(win::Statistics));
}

TEST_F(CheatTest, StatisticsAreEditedWithTheFieldChecks) {
    EXPECT_NE(editStatistic(g, "risk", "3"), "");   // not showing yet
    typeAndActivate("DuskR");

    EXPECT_EQ(editStatistic(g, "risk", "3"), "");
    EXPECT_EQ(s.hidden.risk, 3);
    EXPECT_EQ(editStatistic(g, "slots.2.health", "42.5"), "");
    EXPECT_EQ(s.slot(2).health, 42.5);
    EXPECT_EQ(editStatistic(g, "friends.4", "true"), "");
    EXPECT_TRUE(s.hidden.friends[3]);
    EXPECT_EQ(editStatistic(g, "slots.5.L", "L"), "");   // the placeholder word unsets it
    EXPECT_FALSE(s.slot(5).L.isSet());

    struct Bad { const char* key; const char* value; };
    for (Bad b : {Bad{"loca1", "2"}, Bad{"slots.1.fem", "maybe"}, Bad{"slots.3.W", "7"}, Bad{"count7", "abc"},
                  Bad{"budget", "5"}, Bad{"slots.6.health", "1"}}) {
        const GameState before = s;
        EXPECT_NE(editStatistic(g, b.key, b.value), "") << b.key << "=" << b.value;
        EXPECT_EQ(s.hidden.loca1, before.hidden.loca1);
        EXPECT_EQ(s.main.budget, before.main.budget);
        EXPECT_EQ(s.slot(1).fem, before.slot(1).fem);
        EXPECT_EQ(s.slot(3).W.isSet(), before.slot(3).W.isSet());
    }
}

// Every box of Form4 is a writable field of the record.
TEST(StatisticsWindow, EveryKeyIsAWritableField) {
    for (const auto& key : statisticsKeys()) {
        const Field* f = findField(key);
        ASSERT_NE(f, nullptr) << key;
        EXPECT_TRUE(static_cast<bool>(f->write)) << key;
    }
}

} // namespace
} // namespace canopia::test
