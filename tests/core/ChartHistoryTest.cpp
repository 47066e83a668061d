// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' per-turn samples: one after every turn, gone with the game they belong to, and
// bounded however long a game runs.

#include "Fixture.h"

#include <initializer_list>
#include <vector>

#include "engine/ChartHistory.h"
#include "progress/MainWindowStart.h"
#include "turn/Turn.h"

namespace canopia::test {
namespace {

// press() fails the test unless the Done press is accepted; refs() lists each held sample's turn
// number in order.
class ChartWiring : public GameTest {
protected:
    void SetUp() override { startGame(); }
    void press(TimeStep step) {
        chooseTimeStep(g, step);
        ASSERT_TRUE(pressDone(g));
    }
    std::vector<int> refs() const {
        std::vector<int> out;
        for (const ChartSample& c : g.history.samples()) out.push_back(c.ref);
        return out;
    }
};

// A SixHours press and a Day press for the rest of day 1 make turns 1 to 4, one sample each; the
// last copies the state its turn left, plants[1] holding slot 2.
TEST_F(ChartWiring, EveryTurnLeavesOneSampleOfWhatItLeft) {
    EXPECT_TRUE(g.history.samples().empty());
    s.slot(2).status = PlantStatus::Vegetating;
    s.slot(2).days = 3;
    s.slot(2).height = 12.5;
    s.slot(2).bar = 80;
    press(TimeStep::SixHours);
    press(TimeStep::Day);   // the rest of day 1: three turns
    EXPECT_EQ(refs(), (std::vector<int>{1, 2, 3, 4}));

    const ChartSample& last = g.history.samples().back();
    EXPECT_EQ(last.dayref, 4);
    EXPECT_EQ(last.price, s.market.p1);
    EXPECT_EQ(last.cash, s.main.budget);
    const PlantSample& p = last.plants[1];
    EXPECT_EQ(p.status, static_cast<std::uint8_t>(s.slot(2).status));
    EXPECT_EQ(p.days, s.slot(2).days.value());
    EXPECT_FLOAT_EQ(p.height, static_cast<float>(s.slot(2).height));
    EXPECT_FLOAT_EQ(p.bar, static_cast<float>(s.slot(2).bar));
    EXPECT_EQ(last.plants[0].status, 0);
    EXPECT_EQ(last.plants[0].days, -1);   // an unset day counter
}

// Without a time step chosen the press is accepted but records nothing.
TEST_F(ChartWiring, APressWithoutATimeStepLeavesNoSample) {
    ASSERT_TRUE(pressDone(g));
    EXPECT_TRUE(g.history.samples().empty());
}

// A new game empties the history and moves its revision although nothing was recorded; after the
// settings are confirmed the first press records turn 1 again.
TEST_F(ChartWiring, ANewGameStartsAnEmptyHistory) {
    press(TimeStep::Day);
    ASSERT_EQ(refs().size(), 4u);
    const auto before = g.history.revision();
    newGameCommand(g);
    EXPECT_TRUE(g.history.samples().empty());
    EXPECT_NE(g.history.revision(), before);
    ASSERT_TRUE(settingsOk(g));
    press(TimeStep::SixHours);
    EXPECT_EQ(refs(), (std::vector<int>{1}));
}

// Losing the game wipes the record; the lost game's chart stays until the fresh main window.
TEST_F(ChartWiring, ALostGameKeepsItsLastWholeTurnUntilTheFreshWindow) {
    press(TimeStep::SixHours);
    // Cash below zero with the countdown at 55 makes this press lose the game; it records no
    // sample, so turn 1 stays the last.
    s.main.budget = -10;
    s.hidden.gameover = 55;   // the last turn of the two weeks
    press(TimeStep::SixHours);
    ASSERT_TRUE(s.gameOver);
    EXPECT_EQ(refs(), (std::vector<int>{1}));
    ASSERT_TRUE(pictureScreenClicked(g));
    EXPECT_TRUE(g.history.samples().empty());
}

// A bare state at turn ref with dayref cycling 1 to 4: ref 4 gives 4, ref 5 gives 1.
GameState atTurn(int ref, PlantStatus slot1 = PlantStatus::Empty) {
    GameState s;
    s.main.ref = ref;
    s.main.dayref = (ref - 1) % 4 + 1;
    s.slot(1).status = slot1;
    return s;
}

// Recording the turn already last replaces it, so the size stays 5 with cash 42; an earlier turn
// restarts the history with that one sample, and turn 1 after turn 2 restarts it again.
TEST(ChartHistory, AClockThatGoesBackBeginsAnotherHistory) {
    ChartHistory h;
    for (int ref = 1; ref <= 5; ++ref) h.record(atTurn(ref));
    GameState again = atTurn(5);   // the same turn recorded again: its latest state counts
    again.main.budget = 42;
    h.record(again);
    ASSERT_EQ(h.samples().size(), 5u);
    EXPECT_EQ(h.samples().back().cash, 42);
    h.record(atTurn(2));   // an older game loaded, the clock set back
    ASSERT_EQ(h.samples().size(), 1u);
    h.record(atTurn(1));
    ASSERT_EQ(h.samples().size(), 1u);
    EXPECT_EQ(h.samples().front().ref, 1);
}

// However long the game, the history stays bounded, keeps its first and latest turns, stays in
// turn order and keeps the latest stretch turn by turn.
TEST(ChartHistory, ThinningKeepsTheFirstAndTheLatestTurns) {
    // For each length the samples stay within kMaxSamples in size and capacity, keep at least half
    // of it, keep turn 1 and the latest turn, rise strictly and end with 1000 consecutive turns.
    for (int turns : {16384, 16385, 20000, 3 * 16384 + 7, 100000}) {
        SCOPED_TRACE(turns);
        ChartHistory h;
        for (int ref = 1; ref <= turns; ++ref) h.record(atTurn(ref));
        const auto& c = h.samples();
        ASSERT_LE(c.size(), ChartHistory::kMaxSamples);
        ASSERT_LE(c.capacity(), ChartHistory::kMaxSamples);
        EXPECT_GE(c.size(), ChartHistory::kMaxSamples / 2);
        EXPECT_EQ(c.front().ref, 1);
        EXPECT_EQ(c.back().ref, turns);
        for (std::size_t i = 1; i < c.size(); ++i) ASSERT_LT(c[i - 1].ref, c[i].ref) << i;
        for (std::size_t i = c.size() - 1000; i < c.size(); ++i) ASSERT_EQ(c[i].ref, c[i - 1].ref + 1) << i;
    }
}

// Ten thousand samples are all kept, and their capacity in bytes stays under 1 << 20, one
// mebibyte.
TEST(ChartHistory, TenThousandTurnsStayWellUnderTwoMegabytes) {
    ChartHistory h;
    for (int ref = 1; ref <= 10000; ++ref) h.record(atTurn(ref, PlantStatus::Vegetating));
    ASSERT_EQ(h.samples().size(), 10000u);
    const std::size_t bytes = h.samples().capacity() * sizeof(ChartSample);
    EXPECT_LT(bytes, std::size_t{1} << 20) << bytes;
}

// restore() moves the revision and thins 2 * kMaxSamples + 1 samples to the bound, keeping first
// and last; a later turn is appended, not taken as the clock going back.
TEST(ChartHistory, RestoreTakesSamplesAsTheyAreWithinTheBound) {
    std::vector<ChartSample> many(ChartHistory::kMaxSamples * 2 + 1);
    for (std::size_t i = 0; i < many.size(); ++i) many[i].ref = static_cast<int>(i) + 1;
    ChartHistory h;
    const auto before = h.revision();
    h.restore(many);
    EXPECT_NE(h.revision(), before);
    EXPECT_LE(h.samples().size(), ChartHistory::kMaxSamples);
    EXPECT_EQ(h.samples().front().ref, 1);
    EXPECT_EQ(h.samples().back().ref, static_cast<int>(many.size()));
    h.record(atTurn(static_cast<int>(many.size()) + 1));
    EXPECT_EQ(h.samples().back().ref, static_cast<int>(many.size()) + 1);
    EXPECT_GT(h.samples().size(), 1u);   // it went on from the restored samples
}

// Four turns make a day and seven days a week, with turns 0 and below in day 1 and week 1; the
// position is 1 + (ref - 1) / 4, so ref 4 gives 1.75, ref 0 gives 0.75 and ref -3 gives 0.
TEST(ChartCalendar, DaysAndWeeksCountFromOne) {
    struct Case { int ref, day, week; double position; };
    for (const Case& c : std::initializer_list<Case>{
             {0, 1, 1, 0.75}, {1, 1, 1, 1.0}, {4, 1, 1, 1.75}, {5, 2, 1, 2.0},
             {28, 7, 1, 7.75}, {29, 8, 2, 8.0}, {57, 15, 3, 15.0}, {-3, 1, 1, 0.0}}) {
        SCOPED_TRACE(c.ref);
        EXPECT_EQ(gameDay(c.ref), c.day);
        EXPECT_EQ(gameWeek(c.ref), c.week);
        EXPECT_DOUBLE_EQ(dayPosition(c.ref), c.position);
    }
}

// The statuses of slot 1 over successive turns 1, 2, 3... and the plants the charts draw.
TEST(ChartPlantRuns, APlantRunsFromItsPottingToItsEnd) {
    using S = PlantStatus;
    struct Case {
        const char* what;
        std::vector<S> statuses;
        std::vector<PlantRun> runs;   // slot, first, last, pottedRef
    };
    // first and last are sample indexes and pottedRef the turn before the run's first sample:
    // Germinating and Germinated start no run, Planted at index 3 (turn 4) gives pottedRef 3, and
    // after an Empty a second run begins.
    const std::vector<Case> cases{
        {"never potted", {S::Empty, S::Germinating, S::Germinated, S::Empty}, {}},
        {"potted after turn 3", {S::Germinating, S::Germinated, S::Germinated, S::Planted, S::Vegetating, S::Flowering},
         {{1, 3, 5, 3}}},
        {"growing from the first sample", {S::Vegetating, S::Vegetating}, {{1, 0, 1, 0}}},
        {"harvested, then a second plant",
         {S::Planted, S::Flowering, S::Empty, S::Germinating, S::Germinated, S::Planted},
         {{1, 0, 1, 0}, {1, 5, 5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartHistory h;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) h.record(atTurn(static_cast<int>(i) + 1, c.statuses[i]));
        const auto runs = plantRuns(h.samples());
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t k = 0; k < runs.size(); ++k) {
            EXPECT_EQ(runs[k].slot, c.runs[k].slot);
            EXPECT_EQ(runs[k].first, c.runs[k].first);
            EXPECT_EQ(runs[k].last, c.runs[k].last);
            EXPECT_EQ(runs[k].pottedRef, c.runs[k].pottedRef);
            // A run's first sample is one turn after pottedRef, a quarter of a day.
            EXPECT_DOUBLE_EQ(daysSincePotted(runs[k], h.samples()[runs[k].first]), 0.25);
        }
    }
}

// Runs are per slot: slot 3 spans samples 0 and 1, slot 5 starts at turn 2 with pottedRef 1, and
// sample 1 is two turns, half a day, after slot 3's pottedRef 0.
TEST(ChartPlantRuns, EachSlotHasItsOwnPlants) {
    ChartHistory h;
    GameState s = atTurn(1);
    s.slot(3).status = PlantStatus::Planted;
    h.record(s);
    s = atTurn(2);
    s.slot(3).status = PlantStatus::Vegetating;
    s.slot(5).status = PlantStatus::Planted;
    h.record(s);
    const auto runs = plantRuns(h.samples());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].slot, 3);
    EXPECT_EQ(runs[0].last, 1u);
    EXPECT_EQ(runs[1].slot, 5);
    EXPECT_EQ(runs[1].pottedRef, 1);
    EXPECT_DOUBLE_EQ(daysSincePotted(runs[0], h.samples()[1]), 0.5);
}

} // namespace
} // namespace canopia::test
