// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "economy/Cash.h"
#include "progress/CashWrite.h"
#include "turn/Turn.h"
#include "engine/Windows.h"
#include "progress/Objectives.h"

namespace canopia::test {
namespace {

// Fixture for titles and tasks; rank 10 is Clueless and promotions move the rank down towards 1.
class Objectives : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // makeCurrentTitle jumps straight to a rank; the UI and history are then cleared so a test
    // sees only what follows.
    void setRank(int rank) {
        makeCurrentTitle(g, rank);
        ui.clear();
        s.feed.history.clear();
    }
    std::string title() const { return titleName(currentRank(s)); }
    // Counts the enabled title flags; the tests expect exactly one, the current title.
    int enabledCount() const {
        int n = 0;
        for (bool e : s.progress.titleEnabled) n += e;
        return n;
    }
    // The ASSERT returns from this helper only, not from the calling test, as with any googletest
    // fatal assertion in a void function.
    void press(TimeStep step) {
        chooseTimeStep(g, step);
        ASSERT_TRUE(pressDone(g));
    }
};

// A fresh game holds rank 10 with only its flag enabled, no task ticked and no strain grown.
TEST_F(Objectives, ANewGameStartsClueless) {
    EXPECT_EQ(title(), "Clueless");
    EXPECT_TRUE(titleEnabled(s, 10));
    EXPECT_EQ(enabledCount(), 1);
    for (const auto& t : taskBoxes(s)) EXPECT_FALSE(t.ticked) << t.box;
    for (const auto& l : strainLabels(s)) EXPECT_FALSE(l.grown) << l.key;
}

// Each promotion moves one step, enables the new title and disables the one left, and reacts:
// a box and a post for the middle titles, the congratulations screen at the top, nothing above it.
TEST_F(Objectives, PromotionMovesOneStepWithItsReaction) {
    struct Case { int from; std::string to; std::vector<std::string> boxes; std::vector<std::string> opened; };
    // From ranks 10, 9, 5 and 3 a promotion shows a box. From 2 it reaches rank 1 and opens the
    // congratulations window without a box. From 1 it stays put and nothing happens.
    const Case cases[] = {
        {10, "Newbie Grower", {"You have been promoted to Newbie Grower."}, {}},
        {9, "Learning Grower", {"You have been promoted to Learning Grower."}, {}},
        {5, "Advanced Grower", {"You have been promoted to Advanced Grower."}, {}},
        {3, "Supreme Grower", {"You have been promoted to Supreme Grower."}, {}},
        {2, "Ultimate Canopia Grower", {}, {win::Congratulations}},
        {1, "Ultimate Canopia Grower", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        setRank(c.from);
        // Kept so that promotions with no box can be shown to leave the current feedback line as
        // it was.
        const std::string feedBefore = s.feed.feedback;
        promote(g);
        EXPECT_EQ(title(), c.to);
        EXPECT_EQ(ui.boxes(), c.boxes);
        EXPECT_EQ(ui.opened(), c.opened);
        EXPECT_EQ(enabledCount(), 1);
        EXPECT_TRUE(titleEnabled(s, currentRank(s)));
        if (c.boxes.empty()) {
            EXPECT_EQ(s.feed.feedback, feedBefore);
            EXPECT_TRUE(s.feed.history.empty());
        } else {
            EXPECT_EQ(s.feed.history, c.boxes);
            EXPECT_TRUE(s.feed.isnew);
        }
    }
}

// Nine promotions from rank 10 reach rank 1: eight boxes, one for each middle title, then the
// congratulations window.
TEST_F(Objectives, NinePromotionsClimbTheWholeLadder) {
    for (int i = 0; i < 9; ++i) promote(g);
    EXPECT_EQ(ui.boxes(), (std::vector<std::string>{
                              "You have been promoted to Newbie Grower.", "You have been promoted to Learning Grower.",
                              "You have been promoted to Average Grower.", "You have been promoted to Good Grower.",
                              "You have been promoted to Excellent Grower.", "You have been promoted to Advanced Grower.",
                              "You have been promoted to Insane Grower.", "You have been promoted to Supreme Grower."}));
    EXPECT_EQ(ui.opened(), std::vector<std::string>{win::Congratulations});
    EXPECT_TRUE(s.isOpen(win::Congratulations));

    // A click closes the screen; a second click finds nothing to close.
    EXPECT_TRUE(clickCongratulations(g));
    EXPECT_FALSE(s.isOpen(win::Congratulations));
    EXPECT_FALSE(clickCongratulations(g));
}

// A loaded game selects its title: the reaction runs, the enabled flags stay as they were.
TEST_F(Objectives, SelectingATitleReactsAndLeavesTheEnabledFlags) {
    // Selecting rank 4 shows the Advanced Grower box, yet rank 4 stays disabled and rank 10 stays
    // enabled.
    selectTitle(g, 4);
    EXPECT_EQ(title(), "Advanced Grower");
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You have been promoted to Advanced Grower."});
    EXPECT_FALSE(titleEnabled(s, 4));
    EXPECT_TRUE(titleEnabled(s, 10));

    ui.clear();
    // Selecting the bottom title raises no event at all.
    selectTitle(g, 10);
    EXPECT_TRUE(ui.events.empty());
}

// Check3 needs all five plant rows marked. Check1 ticks when any of rows 1 to 5 holds a harvest,
// marked or not, while row 6 alone leaves it unticked.
TEST_F(Objectives, SaleTests) {
    struct Case { const char* name; std::vector<int> filled; std::vector<int> marked; bool check3; bool check1; };
    const Case cases[] = {
        {"all five plant rows marked", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, true, true},
        {"four of five marked", {1, 2, 3, 4, 5}, {1, 2, 3, 4}, false, true},
        {"only the bought row marked, a harvest waiting in row 1", {1, 6}, {6}, false, true},
        {"only the bought row", {6}, {6}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, because ticks and rank carry over otherwise.
        startGame();
        for (int k : c.filled) s.harvest.stash[static_cast<size_t>(k - 1)].hstrain = k == 6 ? "Unknown" : "Afghan";
        for (int k : c.marked) s.harvest.stash[static_cast<size_t>(k - 1)].marked = true;
        saleTests(g);
        EXPECT_EQ(s.progress.Check3, c.check3);
        EXPECT_EQ(s.progress.Check1, c.check1);
        // Each tick promotes once from rank 10, so with both ticked the rank is 8 and 11 - 8 = 3.
        EXPECT_EQ(11 - currentRank(s), 1 + c.check3 + c.check1);
    }
}

// Repeated calls after a tick add nothing, so two ticks leave rank 8, Learning Grower.
TEST_F(Objectives, TicksStayAndATickedTaskNeverPromotesAgain) {
    s.harvest.stash[0].hstrain = "Afghan";
    saleTests(g);
    saleTests(g);
    overFiveOuncesTest(g, 5.2);
    overFiveOuncesTest(g, 6);
    EXPECT_EQ(title(), "Learning Grower");
    EXPECT_TRUE(s.progress.Check1);
    EXPECT_TRUE(s.progress.Check4);
}

// 4.99 ounces is not enough. From rank 4, a 5.2 ounce harvest ticks Check4 and promotes to rank 3.
TEST_F(Objectives, OverFiveOunces) {
    overFiveOuncesTest(g, 4.99);
    EXPECT_FALSE(s.progress.Check4);
    setRank(4);
    overFiveOuncesTest(g, 5.2);
    EXPECT_TRUE(s.progress.Check4);
    EXPECT_EQ(title(), "Insane Grower");
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You have been promoted to Insane Grower."});
}

TEST_F(Objectives, NoDeficiencyTest) {
    // Pointers to members let one loop set each of the four deficiency counters on slot 2 in turn;
    // any one of them at 1 keeps Check2 unticked.
    double PlantStats::*const counters[] = {&PlantStats::nitrogend, &PlantStats::phosphoursd,
                                            &PlantStats::potassiumd, &PlantStats::calciumd};
    for (auto counter : counters) {
        s.slot(2).*counter = 1;
        noDeficiencyTest(g, 2);
        EXPECT_FALSE(s.progress.Check2);
        s.slot(2).*counter = 0;
    }
    // With all four counters back at 0, the test ticks and promotes once.
    noDeficiencyTest(g, 2);
    EXPECT_TRUE(s.progress.Check2);
    EXPECT_EQ(title(), "Newbie Grower");
}

// Only the exact harvested name "TOP 44" marks the top44 label grown. Marking one strain neither
// ticks the all-strains task nor raises any event.
TEST_F(Objectives, StrainsGrownByTheirHarvestedNames) {
    markStrainGrown(g, "TOP 44");
    markStrainGrown(g, "Top 44");          // the caption is not a strain name
    markStrainGrown(g, "Afghan Kush");     // nor is anything else
    int grown = 0;
    for (const auto& l : strainLabels(s)) {
        grown += l.grown;
        if (std::string(l.key) == "top44") {
            EXPECT_TRUE(l.grown);
            EXPECT_STREQ(l.caption, "Top 44");
        }
    }
    EXPECT_EQ(grown, 1);
    EXPECT_FALSE(s.progress.Check7);
    EXPECT_TRUE(ui.events.empty());
}

// The five strains no shop sells count too: nineteen grown are not enough.
TEST_F(Objectives, AllStrainsTaskNeedsAllTwenty) {
    // All twenty keys but bluemystic are marked, which is not enough. The twentieth ticks Check7
    // and promotes once.
    for (const auto& k : strainGrownKeys())
        if (std::string(k.key) != "bluemystic") markStrainGrown(g, k.harvestedName);
    EXPECT_FALSE(s.progress.Check7);
    markStrainGrown(g, "Blue Mystic");
    EXPECT_TRUE(s.progress.Check7);
    EXPECT_EQ(title(), "Newbie Grower");
}

// Below 50000 neither test acts. At 50000 the guarded test ticks Check8 and promotes once, then
// skips once ticked. The unguarded test promotes on every call, taking Newbie Grower two steps on
// to Average Grower.
TEST_F(Objectives, GuardedAndUnguardedCashTests) {
    s.main.budget = 49999.99;
    guardedCashTest(g);
    unguardedCashTest(g);
    EXPECT_FALSE(s.progress.Check8);
    EXPECT_EQ(title(), "Clueless");

    s.main.budget = 50000;
    guardedCashTest(g);
    EXPECT_TRUE(s.progress.Check8);
    guardedCashTest(g);                     // ticked: skipped
    EXPECT_EQ(title(), "Newbie Grower");
    unguardedCashTest(g);                   // ticked or not, it promotes
    unguardedCashTest(g);
    EXPECT_EQ(title(), "Average Grower");
}

// Reaching 50000 promotes, and setting the same amount again does not. 50001 is a change while at
// the goal and promotes again, and falling to 100 never demotes.
TEST_F(Objectives, EveryChangeOfCashAtTheGoalPromotes) {
    setCash(g, 50000);
    EXPECT_EQ(title(), "Newbie Grower");
    setCash(g, 50000);                      // no change
    EXPECT_EQ(title(), "Newbie Grower");
    setCash(g, 50001);
    EXPECT_EQ(title(), "Learning Grower");
    setCash(g, 100);
    EXPECT_EQ(title(), "Learning Grower");
}

// In a turn the unguarded test promotes once; the guarded test after the press then finds the
// box ticked. A "1 Day" press promotes once for each of its turns.
TEST_F(Objectives, CashAtTheGoalPromotesOncePerTurn) {
    s.main.budget = 50000;
    press(TimeStep::SixHours);
    EXPECT_EQ(title(), "Newbie Grower");
    // Each of the three turns runs the unguarded test, so Newbie Grower climbs to Good Grower as
    // ref goes from 1 to 4.
    press(TimeStep::Day);                   // three turns to the end of the day
    EXPECT_EQ(s.main.ref, 4);
    EXPECT_EQ(title(), "Good Grower");
}

// With no time step chosen, the press shows the reminder box and no turn runs (ref stays 0), but
// the guarded cash test still promotes.
TEST_F(Objectives, APressWithoutATimeStepStillRunsTheGuardedTest) {
    s.main.budget = 50000;
    ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(ui.boxes(), (std::vector<std::string>{"Please select a time period to move forwards from the time box. (1 Day or 6 Hours)",
                                                    "You have been promoted to Newbie Grower."}));
    EXPECT_EQ(s.main.ref, 0);
}

TEST_F(Objectives, TimePromotionsAtTurns500And1500Only) {
    chooseTimeStep(g, TimeStep::SixHours);
    // Pairs of (ref before the press, promoted). A six-hour press promotes only when it moves ref
    // from 499 or from 1499.
    const std::pair<int, bool> cases[] = {{498, false}, {499, true}, {500, false}, {1499, true}, {1500, false}};
    for (auto [before, promoted] : cases) {
        SCOPED_TRACE(before);
        setRank(10);
        s.main.ref = before;
        ASSERT_TRUE(pressDone(g));
        EXPECT_EQ(currentRank(s), promoted ? 9 : 10);
    }
    // A loaded game past 500 never sees 500 become the turn count.
    setRank(10);
    // Eight presses take ref from 600 to 608, so neither promoting count is reached.
    s.main.ref = 600;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(title(), "Clueless");
}

TEST_F(Objectives, WindowsShowTheLadderTasksAndStrains) {
    openObjectivesWindow(g);
    openStrainsGrownWindow(g);
    EXPECT_TRUE(s.isOpen(win::Objectives));
    EXPECT_TRUE(s.isOpen(win::StrainsGrown));

    // Options run from the top title down: index 0 is rank 1, shown bold, and index 9 is Option10,
    // the current rank 10.
    auto options = titleOptions(s);
    EXPECT_STREQ(options[0].caption, "Ultimate Canopia Grower");
    EXPECT_TRUE(options[0].bold);
    EXPECT_STREQ(options[9].option, "Option10");
    EXPECT_TRUE(options[9].selected && options[9].enabled);

    auto tasks = taskBoxes(s);
    EXPECT_STREQ(tasks[4].box, "Check7");
    EXPECT_STREQ(tasks[5].label, "Get your cash above £50,000");

    // Only 15 of the 20 strain labels are visible, in this order.
    std::vector<std::string> visible;
    for (const auto& l : strainLabels(s))
        if (l.visible) visible.push_back(l.caption);
    EXPECT_EQ(visible, (std::vector<std::string>{"Master Kush", "Afghan", "Northern Lights", "White Widow", "Citral",
                                                 "Big Bud", "Haze", "PPP", "Aurora Indica", "Crystal", "Top 44",
                                                 "Shiva", "Misty", "Northern Bright", "Kaya"}));

    // A turn leaves both showing; "Close" hides them.
    chooseTimeStep(g, TimeStep::SixHours);
    // A turn leaves both windows open; only their close calls hide them.
    ASSERT_TRUE(pressDone(g));
    EXPECT_TRUE(s.isOpen(win::Objectives));
    closeStrainsGrownWindow(g);
    closeObjectivesWindow(g);
    EXPECT_FALSE(s.isOpen(win::Objectives));
    EXPECT_FALSE(s.isOpen(win::StrainsGrown));

    const auto& c = congratulationsText();
    // Checks only the prize code's length and that the invitation contains the address.
    EXPECT_EQ(std::string(c.prizeCode).size(), 7u);
    EXPECT_NE(std::string(c.invitation).find(c.email), std::string::npos);
}

// startGame clears ticks, title and grown flags set by an earlier game.
TEST_F(Objectives, ANewGameResetsProgress) {
    s.harvest.stash[0].hstrain = "Afghan";
    saleTests(g);
    markStrainGrown(g, "Afghan");
    startGame();
    EXPECT_EQ(title(), "Clueless");
    EXPECT_FALSE(s.progress.Check1);
    EXPECT_FALSE(strainLabels(s)[1].grown);
}

} // namespace
} // namespace canopia::test
