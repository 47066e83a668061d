// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "turn/Turn.h"
#include "engine/Windows.h"
#include "lifecycle/Death.h"
#include "lifecycle/Germination.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Potting.h"

namespace canopia::test {
namespace {

// Drives the seed stage of a plant slot one step at a time. Each test starts a new game at level
// 2, stocks seed rows and fills slots by hand, queues uniform draws on the game's generator, then
// calls one lifecycle step directly. The checks read the slot's strain, status and due turn, the
// row's quantity and chosen flag, the feed and its history, and the boxes and windows the
// recording front end has seen. A seed is used only after openSeedWindow and chooseSeedRow have
// picked a row; germinate with nothing chosen uses none.
class Germination : public GameTest {
protected:
    void SetUp() override { startGame(); }

    void stock(int row, const std::string& strain, int quantity) {
        // Rows count from 1, so row 1 fills seeds[0], and the whole entry is replaced. A quantity
        // of 0 leaves a row that the next germinate empties, as the refusal test shows.
        s.seeds[static_cast<size_t>(row - 1)] = {strain, quantity, false};
    }
    void occupy(int n) {
        // A vegetating plant makes the slot count as taken, so germinate passes over it when it
        // looks for the first free slot.
        s.slot(n).strain = "Afghan";
        s.slot(n).status = PlantStatus::Vegetating;
    }
    // The uniform that makes "draw from 0 to n-1" give r.
    static double drawing(int r, int n) { return (r + 0.5) / n; }
};

TEST_F(Germination, SeedGoesIntoTheFirstFreeSlot) {
    stock(1, "Haze", 10);
    occupy(1);
    occupy(2);
    openSeedWindow(g);
    ASSERT_TRUE(chooseSeedRow(g, 1));
    germinate(g);
    // Slots 1 and 2 are taken, so the seed lands in slot 3 with a full bar, and row 1 drops from
    // 10 to 9.
    const PlantSlot& p = s.slot(3);
    EXPECT_EQ(p.strain, "Haze");
    EXPECT_EQ(p.status, PlantStatus::Germinating);
    EXPECT_EQ(p.picture, "Haze");
    EXPECT_EQ(p.bar, 100);
    EXPECT_EQ(s.seeds[0].quantity, 9);
    EXPECT_TRUE(ui.boxes().empty());

    // The row stays chosen after use, so a second press without reopening the window takes another
    // seed, and the freed slot 1 now comes before slot 4.
    clearSlot(g, 1);
    germinate(g);
    EXPECT_EQ(s.slot(1).strain, "Haze");
    EXPECT_TRUE(s.slot(4).isFree());
    EXPECT_EQ(s.seeds[0].quantity, 8);
}

TEST_F(Germination, TheLastSeedFreesItsRow) {
    stock(1, "Haze", 3);
    stock(2, "Citral", 1);
    openSeedWindow(g);
    ASSERT_TRUE(chooseSeedRow(g, 2));
    // Choosing row 2 marks no other row.
    EXPECT_FALSE(s.seeds[0].chosen);
    germinate(g);
    EXPECT_EQ(s.slot(1).strain, "Citral");
    // Citral had one seed, so using it empties row 2: its strain is cleared and it is neither
    // chosen nor available.
    EXPECT_EQ(s.seeds[1].strain, "");
    EXPECT_FALSE(s.seeds[1].available());
    EXPECT_FALSE(s.seeds[1].chosen);
    EXPECT_EQ(s.seeds[0].quantity, 3);
    // Nothing chosen now: the next press uses no seed.
    germinate(g);
    EXPECT_TRUE(s.slot(2).isFree());
    openSeedWindow(g);
    EXPECT_FALSE(chooseSeedRow(g, 2));
}

TEST_F(Germination, ChoosingARowThatCannotBeChosenIsRefused) {
    stock(3, "Haze", 10);
    openSeedWindow(g);
    // Row 1 holds no stock, rows 0 and -1 lie before the first row, and row 11 is refused as well;
    // none of these attempts marks any row.
    for (int row : {0, -1, 1, 11}) EXPECT_FALSE(chooseSeedRow(g, row)) << row;
    for (const auto& r : s.seeds) EXPECT_FALSE(r.chosen);
}

TEST_F(Germination, NoRowChosenUsesNoSeedButTheNoviceStillHearsAboutIt) {
    const char* text = "New seed(s) germinating, to view their status click on the tabs above. Most seeds will germinate within 48 hours, to move on 6 hours click 'done'.";
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        startGame("200", "2", level);
        stock(1, "Haze", 10);
        // The feed starts as "earlier" and not new, so only a level-1 notice can change either; at
        // level 2 the history still grows by one, recording "earlier" again.
        feed::showOnly(s.feed, "earlier");
        s.feed.isnew = false;
        size_t history = s.feed.history.size();
        germinate(g);
        EXPECT_TRUE(s.slot(1).isFree());
        EXPECT_EQ(s.seeds[0].quantity, 10);
        EXPECT_EQ(s.feed.feedback, level == 1 ? text : "earlier");
        EXPECT_EQ(s.feed.isnew, level == 1);
        ASSERT_EQ(s.feed.history.size(), history + 1);   // record current, never the post itself
        EXPECT_EQ(s.feed.history.back(), s.feed.feedback);
    }
}

TEST_F(Germination, RefusalsStillTidyTheStockAndRecord) {
    // No free slot comes first, even with no seeds at all.
    for (int n = 1; n <= 5; ++n) occupy(n);
    stock(4, "Haze", 0);
    feed::showOnly(s.feed, "earlier");
    germinate(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You don't have any more available spaces to grow!"});
    EXPECT_EQ(s.seeds[3].strain, "");
    EXPECT_EQ(s.feed.history.back(), "earlier");

    // A fresh level-1 game has no seeds. The rfind at 0 checks that the feed does not begin with
    // the notice level 1 would otherwise post.
    startGame("200", "2", 1);
    germinate(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"You don't have any seeds to germinate!"});
    EXPECT_NE(s.feed.feedback.rfind("New seed(s)", 0), 0u);   // the refusal skips the notice
}

TEST_F(Germination, FeminizedSeedsAreFemaleAtOnce) {
    // The match is exact and case-sensitive: "kaya" is not feminized though "Kaya" is.
    const std::pair<const char*, bool> strains[] = {
        {"Kaya", true}, {"Northern Bright", true}, {"Northern Lights", false}, {"kaya", false}};
    int n = 1;
    for (auto [strain, female] : strains) {
        SCOPED_TRACE(strain);
        // Using the last seed emptied and unchose the row, so each pass restocks it and reopens
        // the window. The seed lands in slot n because the earlier slots now hold seeds.
        stock(1, strain, 1);
        openSeedWindow(g);
        ASSERT_TRUE(chooseSeedRow(g, 1));
        germinate(g);
        EXPECT_EQ(s.slot(n).fem, female ? YesNo::Yes : YesNo::No);
        EXPECT_EQ(s.slot(n).sexed, female ? 1 : 0);
        EXPECT_EQ(isFeminized(strain), female);
        ++n;
    }
}

TEST_F(Germination, TimerDrawsOnceForEachNewSeed) {
    // Indexed by the r that drawing(r, 9) picks; the due turn is the current turn 5 plus that
    // delay, so r = 1 gives 20.
    const int delays[9] = {8, 15, 6, 7, 8, 9, 10, 11, 12};
    s.main.ref = 5;
    for (int r = 0; r < 9; ++r) {
        // Resetting the status and clearing the due turn each pass makes the timer treat the slot
        // as a fresh seed that needs a draw.
        s.slot(1).status = PlantStatus::Germinating;
        s.slot(1).dueTurn.unset();
        g.rng.push(drawing(r, 9));
        germinationTimer(g);
        EXPECT_EQ(s.slot(1).dueTurn.value(), 5 + delays[r]) << r;
    }
    // A seed whose timer runs draws nothing more.
    long draws = g.rng.draws();
    germinationTimer(g);
    EXPECT_EQ(g.rng.draws(), draws);
    // The last pass used r = 8, so the due turn stays 5 + 12 = 17.
    EXPECT_EQ(s.slot(1).dueTurn.value(), 17);
}

TEST_F(Germination, OneSeedInTenFails) {
    s.slot(2).strain = "PPP";
    s.slot(2).status = PlantStatus::Germinating;
    s.slot(2).dueTurn = 9;
    s.main.ref = 9;
    // drawing(9, 10) = 0.95 picks the last of ten outcomes, the failing one, for a seed due on the
    // current turn 9.
    g.rng.push(drawing(9, 10));
    germinationOutcome(g);
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{"A PPP seed has failed to germinate."});
    EXPECT_EQ(s.feed.history.back(), "A PPP seed has failed to germinate.");
    EXPECT_TRUE(s.slot(2).isFree());
    EXPECT_EQ(s.slot(2).dueTurn.text(), "G");
}

TEST_F(Germination, AGerminatedSeedAsksForAPot) {
    for (TimeStep step : {TimeStep::SixHours, TimeStep::Day}) {
        startGame();
        chooseTimeStep(g, step);
        s.main.buttons.Pots = false;
        s.slot(1).strain = "Shiva";
        s.slot(1).status = PlantStatus::Germinating;
        s.slot(1).dueTurn = 4;   // not due: no draw for it
        s.slot(3).strain = "PPP";
        s.slot(3).status = PlantStatus::Germinating;
        s.slot(3).dueTurn = 7;
        s.main.ref = 7;
        ui.clear();
        // 0.85 picks outcome 8 of 0 to 9, a success. Only slot 3, due on the current turn 7, takes
        // a draw.
        g.rng.push(drawing(8, 10));
        long draws = g.rng.draws();
        germinationOutcome(g);
        EXPECT_EQ(g.rng.draws(), draws + 1);
        EXPECT_EQ(ui.boxes(), std::vector<std::string>{"A PPP seed has germinated. It now needs to be placed in soil from the 'Pot Size' section."});
        EXPECT_EQ(s.feed.history.back(), "A PPP seed has germinated.");
        // The Pots window opens by itself only with six-hour steps, never with day steps.
        EXPECT_EQ(ui.opened(), step == TimeStep::Day ? std::vector<std::string>{}
                                                     : std::vector<std::string>{win::Pots});
        const PlantSlot& p = s.slot(3);
        EXPECT_EQ(p.status, PlantStatus::Germinated);
        // Germinating sets a planting deadline six turns on: 7 + 6 = 13.
        EXPECT_EQ(p.dueTurn.value(), 13);
        EXPECT_TRUE(p.selected && p.selectable);
        EXPECT_TRUE(s.main.buttons.Pots);
        EXPECT_EQ(s.slot(1).status, PlantStatus::Germinating);
    }
}

TEST_F(Germination, AnUnpottedSeedDiesSixTurnsAfterGerminating) {
    s.slot(4).strain = "Misty";
    s.slot(4).status = PlantStatus::Germinating;
    s.slot(4).dueTurn = 10;
    s.main.ref = 10;
    // A draw of 0.0 picks the first outcome, so the seed germinates with a deadline of 10 + 6 =
    // 16. ui.clear drops that box so only the death box is checked.
    g.rng.push(0.0);
    germinationOutcome(g);
    ui.clear();
    for (s.main.ref = 11; s.main.ref < 16; ++s.main.ref) plantingDeadline(g);
    EXPECT_EQ(s.slot(4).status, PlantStatus::Germinated);
    plantingDeadline(g);   // turn 16
    const char* text = "Your germinated Misty seed was not placed in soil early enough and is now dead.";
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{text});
    EXPECT_EQ(s.feed.history.back(), text);
    EXPECT_TRUE(s.slot(4).isFree());
}

TEST_F(Germination, SixHourNoticeOnlyForTheFirstSlotAndOnce) {
    const char* novice = "It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil as soon as possible, to buy soil click on 'shopping' and then 'soil'.";
    const char* average = "It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil.";
    const char* plain = "It has been 6 hours since you started germinating.";
    // Levels 1 and 2 add soil advice that level 3 lacks; with Seed Compost already in bag 0, they
    // get the plain text too.
    const std::tuple<int, bool, const char*> cases[] = {
        {1, false, novice}, {2, false, average}, {3, false, plain}, {1, true, plain}, {2, true, plain}};
    for (auto [level, compost, text] : cases) {
        SCOPED_TRACE(text);
        startGame("200", "2", level);
        if (compost) s.pots.bags[0].type = "Seed Compost";
        // The pending flag arms a single notice: a germinating seed in slot 2 alone does not fire
        // it, slot 1 does, and firing clears the flag so a third call adds nothing.
        s.main.germNoticePending = true;
        s.slot(2).status = PlantStatus::Germinating;
        germinationNotices(g);
        EXPECT_TRUE(s.main.germNoticePending);   // slot 2 alone gets no notice
        s.slot(1).status = PlantStatus::Germinating;
        s.feed.isnew = false;
        germinationNotices(g);
        EXPECT_EQ(s.feed.history.back(), text);
        EXPECT_TRUE(s.feed.isnew);
        EXPECT_FALSE(s.main.germNoticePending);
        size_t history = s.feed.history.size();
        germinationNotices(g);
        EXPECT_EQ(s.feed.history.size(), history);
    }
}

TEST_F(Germination, TurnTableRunsTheLifecycleSteps) {
    const std::pair<int, void (*)(Game&)> steps[] = {
        {9, &deathCheck}, {15, &germinationNotices}, {16, &germinationTimer},
        {17, &germinationOutcome}, {18, &sprouting}, {19, &plantingDeadline},
        {37, &soilAdditives}, {47, &potBoundStunting}, {53, &vegetatingWithoutCycle}};
    for (auto [number, run] : steps) {
        // turnSteps() is indexed by step number minus one, so each entry's number must match its
        // place and its function pointer must be the named step.
        EXPECT_EQ(turnSteps()[static_cast<size_t>(number - 1)].number, number);
        EXPECT_EQ(turnSteps()[static_cast<size_t>(number - 1)].run, run) << number;
    }
}

} // namespace
} // namespace canopia::test
