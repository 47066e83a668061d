// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "economy/Cash.h"
#include "progress/CashWrite.h"
#include "turn/Turn.h"
#include "engine/Windows.h"

namespace canopia::test {
namespace {

// Each test starts a game; the helpers write stash rows directly and run the weekly personal-use
// step alone, without a whole turn.
class Cash : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // Rows are numbered from 1: row(1) is stash[0], and a k outside 1 to the stash size indexes
    // out of range.
    StashRow& row(int k) { return s.harvest.stash[static_cast<size_t>(k - 1)]; }
    // Row 6 gets the strain "Unknown" and every other row "Afghan", each with value 1 and all
    // three flags set.
    void fill(int k, double oz) { row(k) = StashRow{k == 6 ? "Unknown" : "Afghan", oz, 1, true, true, true}; }
    // The personal use step on the turn that completes the eighth day of a week.
    void weekEnds() {
        // dayref 4 and count7 7 match what seven Day presses leave (see the next test), so
        // personalUse treats the week as ended.
        s.main.dayref = 4;
        s.hidden.count7 = 7;
        // The stash total is rebuilt from the rows so s.main.stash agrees with whatever fill()
        // wrote.
        double total = 0;
        for (auto& r : s.harvest.stash) total = addFixed4(total, r.oz);
        s.main.stash = total;
        personalUse(g);
    }
};

// Halves round away from zero even where the double lies just below the half: 1.005 gives 1.01,
// -7.805 gives -7.81, 0.1 + 0.2 gives 0.3 and -0.004 gives 0.
TEST(Pennies, HalvesGoAwayFromZeroWhateverTheBinaryFraction) {
    const std::pair<double, double> cases[] = {
        {112.825, 112.83}, {0.285, 0.29}, {1.005, 1.01}, {-7.805, -7.81}, {320.01 - 320, 0.01},
        {0.1 + 0.2, 0.3}, {12.8296, 12.83}, {-0.004, 0}, {1234567.894, 1234567.89},
    };
    for (auto [in, out] : cases) EXPECT_EQ(toPennies(in), out) << in;
}

// A Day press runs to the day's end; seven presses take count7 to 7 with no charge, and the eighth
// resets it to 1 and charges the week.
TEST_F(Cash, TheWeekComesOnTheEighthDayThenEverySeventh) {
    chooseTimeStep(g, TimeStep::Day);
    g.rng.setConstant(0);                 // the price stays at 160 (it drifts down by 0 pence)
    for (int day = 1; day <= 7; ++day) pressDone(g);
    EXPECT_EQ(s.hidden.count7, 7);
    EXPECT_TRUE(ui.boxes().empty());
    pressDone(g);
    EXPECT_EQ(s.hidden.count7, 1);
    // The default habit is 0.08 oz a week: at £160 an ounce that is the £12.80 taken from the
    // starting £200.
    const std::string box = "You have no stash of weed that can be used for personal use, it currently costs £160 per ounce. £12.8 has been taken off your spare cash.";
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{box});
    EXPECT_EQ(s.main.budgetText, "187.20");
    for (int day = 9; day <= 15; ++day) pressDone(g);
    EXPECT_EQ(ui.boxes(), (std::vector<std::string>{box, box}));
    EXPECT_EQ(s.main.budgetText, "174.40");
}

// A personal value of 2 uses 0.08 oz a week and 1.1 uses 0.044 oz; the ounces come from one stash
// row or are charged at £160 an ounce, 0.044 oz costing £7.04.
TEST_F(Cash, PersonalUseFromOneRowOrFromTheCash) {
    struct Case {
        const char* name;
        const char* personal;
        std::vector<std::pair<int, double>> rows;
        std::vector<std::pair<int, double>> after;    // rows' ounces afterwards (0: emptied or free)
        std::vector<int> emptied;
        double cash;
        std::string box;
    };
    const std::string fromStash = " 0.08 ounces have been taken off your stash for personal use.";
    // Row 6 is drawn on before row 1; a row holding less than the week's use is emptied and the
    // rest is taken neither elsewhere nor from cash; with 0.02 oz more in row 2, row 1's exact
    // 0.08 oz is used up, but a lone 0.08 oz row is left and cash charged.
    const Case cases[] = {
        {"bought ounces first", "2", {{1, 3}, {6, 1}}, {{1, 3}, {6, 0.92}}, {}, 200, fromStash},
        {"a row run out is emptied, the rest is lost", "2", {{1, 3}, {6, 0.05}}, {{1, 3}, {6, 0}}, {6}, 200, fromStash},
        {"a row brought to nothing stays", "2", {{1, 0.08}, {2, 0.02}}, {{1, 0}, {2, 0.02}}, {}, 200, fromStash},
        {"exactly a week's use is not enough", "2", {{3, 0.08}}, {{3, 0.08}}, {}, 187.2,
         "You have no stash of weed that can be used for personal use, it currently costs £160 per ounce. £12.8 has been taken off your spare cash."},
        {"odd grams", "1.1", {}, {}, {}, 192.96,
         "You have no stash of weed that can be used for personal use, it currently costs £160 per ounce. £7.04 has been taken off your spare cash."},
        {"a small habit from the stash", "1.1", {{4, 1}}, {{4, 0.956}}, {}, 200,
         " 0.044 ounces have been taken off your stash for personal use."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame("200", c.personal);
        for (auto [k, oz] : c.rows) fill(k, oz);
        // Slot 2's nutrients are set so the checks after the step can show nitrogen, Phosphours
        // and Potassium zeroed at the week's end while calcium stays.
        s.slot(2).nitrogen = s.slot(2).Phosphours = s.slot(2).Potassium = s.slot(2).calcium = 4;
        weekEnds();
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{c.box});
        for (auto [k, oz] : c.after) EXPECT_EQ(row(k).oz, oz) << "row " << k;
        for (int k : c.emptied) {
            EXPECT_EQ(row(k).hstrain, "");
            EXPECT_FALSE(row(k).active);
            EXPECT_EQ(row(k).value, 0);
            EXPECT_TRUE(row(k).marked);       // the sale mark keeps its state
        }
        for (auto [k, oz] : c.after)
            if (std::find(c.emptied.begin(), c.emptied.end(), k) == c.emptied.end()) { EXPECT_NE(row(k).hstrain, ""); }
        // Cash stays 200 unless the stash could not cover the week, and in every case count7
        // returns to 1.
        EXPECT_EQ(s.main.budget, c.cash);
        EXPECT_EQ(s.hidden.count7, 1);
        EXPECT_EQ(s.slot(2).nitrogen + s.slot(2).Phosphours + s.slot(2).Potassium, 0);
        EXPECT_EQ(s.slot(2).calcium, 4);
    }
}

// Cash below zero at a bankruptcyCheck starts a countdown in s.hidden.gameover with one warning;
// each further check adds 1, and even at 55 the game still runs, the ending coming from a Done
// press (next test).
TEST_F(Cash, TheCountdownWarnsOnceAndEndsFiftyFiveTurnsLater) {
    setCash(g, 5);
    s.market.p1 = 160;
    weekEnds();                                            // 12.80 from 5.00
    EXPECT_EQ(s.main.budgetText, "-7.80");
    ui.clear();
    bankruptcyCheck(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You have two weeks from now to get your cash above zero, otherwise the game will end."});
    EXPECT_EQ(s.hidden.gameover, 1);

    // A penny above zero at any check stops it; a new fall starts a new one with a new warning.
    for (int turn = 0; turn < 30; ++turn) bankruptcyCheck(g);
    EXPECT_EQ(s.hidden.gameover, 31);
    setCash(g, 0.01);
    bankruptcyCheck(g);
    EXPECT_EQ(s.hidden.gameover, 0);
    // Exactly zero is not above zero, so a new countdown and a new warning begin.
    setCash(g, 0);
    ui.clear();
    bankruptcyCheck(g);
    EXPECT_EQ(ui.boxes().size(), 1u);
    for (int turn = 0; turn < 54; ++turn) bankruptcyCheck(g);
    EXPECT_EQ(s.hidden.gameover, 55);
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_FALSE(s.gameOver);
}

// A Done press with the countdown at 55 and cash below zero ends the game: the turn stops, only
// the splash window stays open, and the state is reset as for a fresh program.
TEST_F(Cash, ALostGameEndsThePressAndLeadsBackThroughThePicture) {
    s.slot(1).strain = "Haze";
    s.slot(1).status = PlantStatus::Vegetating;
    s.harvest.stash[0] = StashRow{"Haze", 1, 160, false, true, true};
    s.hidden.count7 = 3;
    g.openWindow(win::Market);
    g.openWindow(win::Objectives);
    setCash(g, -3);
    s.hidden.gameover = 55;
    chooseTimeStep(g, TimeStep::Day);
    int ref = s.main.ref;
    pressDone(g);

    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You have failed to make a profit from your grow. The game will now end."});
    EXPECT_EQ(ui.opened(), std::vector<std::string>{"frmSplash2"});
    EXPECT_EQ(s.openWindows, std::vector<std::string>{"frmSplash2"});
    EXPECT_TRUE(s.gameOver);
    EXPECT_FALSE(s.mainWindowShown);
    // Everything is as a fresh program has it: no game, no plant, no stash, the turn stopped.
    EXPECT_EQ(s.main.level, 0);
    EXPECT_EQ(s.main.ref, 0);
    // A completed Day press would have moved ref on by four from where it was.
    EXPECT_NE(s.main.ref, ref + 4);
    EXPECT_FALSE(s.main.buttons.Done);
    EXPECT_TRUE(s.slot(1).isFree());
    EXPECT_EQ(s.harvest.stash[0].hstrain, "");
    EXPECT_EQ(s.hidden.gameover, 0);
    EXPECT_EQ(s.hidden.count7, 0);
    EXPECT_TRUE(s.feed.history.empty());
    EXPECT_FALSE(s.settings.created);
    EXPECT_EQ(s.market.p1, 160);
    // With no game running a Done press is refused.
    EXPECT_FALSE(pressDone(g));

    ui.clear();
    // Clicking the picture shows the main window with the welcome text and the tip window;
    // gameOver stays set until startGame, and a second click is refused.
    ASSERT_TRUE(pictureScreenClicked(g));
    EXPECT_TRUE(s.mainWindowShown);
    EXPECT_EQ(s.feed.feedback, kWelcomeText);
    EXPECT_EQ(ui.opened(), std::vector<std::string>{"frmTip"});
    EXPECT_EQ(s.openWindows, std::vector<std::string>{"frmTip"});
    EXPECT_TRUE(s.gameOver);                 // until the next new game
    EXPECT_FALSE(pictureScreenClicked(g));

    startGame();
    EXPECT_FALSE(s.gameOver);
    EXPECT_EQ(s.main.budgetText, "200.00");
}

} // namespace
} // namespace canopia::test
