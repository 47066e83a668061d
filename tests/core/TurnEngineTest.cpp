// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include <set>

#include "turn/Turn.h"
#include "engine/Windows.h"

namespace canopia::test {
namespace {

class TurnEngine : public GameTest {
protected:
    void SetUp() override { startGame(); }
    // Each test starts from a started game, so presses below are accepted unless a test builds its
    // own Game.
    void press(TimeStep step) {
        // ASSERT_TRUE inside this void helper returns only from the helper, so the calling test
        // keeps running after a refused press, with the failure already recorded.
        chooseTimeStep(g, step);
        ASSERT_TRUE(pressDone(g));
    }
};

// A first six-hour press moves the hour from 00 to 06 and counts one turn and one quarter. A
// vegetating plant's day count stays unset because no day has ended.
TEST_F(TurnEngine, FirstSixHourPressRunsOneTurn) {
    s.slot(1).status = PlantStatus::Vegetating;
    press(TimeStep::SixHours);
    EXPECT_EQ(twoDigits(s.main.time), "06");
    EXPECT_EQ(twoDigits(s.main.Text1), "00");
    EXPECT_EQ(s.main.ref, 1);
    EXPECT_EQ(s.main.dayref, 1);
    EXPECT_FALSE(s.slot(1).days.isSet());
}

// A day press from hour 00 runs four turns and adds one day to each growing plant: unset becomes 1
// and 7 becomes 8. The Planted slot is not counted and keeps its unset word "D".
TEST_F(TurnEngine, FirstDayPressRunsFourTurnsAndCountsOneDay) {
    s.slot(1).status = PlantStatus::Vegetating;
    s.slot(2).status = PlantStatus::Flowering;
    s.slot(2).days = 7;
    s.slot(3).status = PlantStatus::Planted;
    press(TimeStep::Day);
    EXPECT_EQ(twoDigits(s.main.time), "24");
    EXPECT_EQ(s.main.ref, 4);
    EXPECT_EQ(s.main.dayref, 4);
    EXPECT_EQ(s.slot(1).days.text(), "1");   // unset counts as 0
    EXPECT_EQ(s.slot(2).days.value(), 8);
    EXPECT_EQ(s.slot(3).days.text(), "D");
}

TEST_F(TurnEngine, DayPressRunsToTheEndOfTheDay) {
    // (six-hour presses before, turns a following "1 Day" press runs)
    const std::pair<int, int> cases[] = {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 4}};
    // Each case is before, then expected. After one six-hour press the quarter is 1, so the day
    // press runs the 3 turns left (1 + 3 = 4). After four presses the quarter is already 4, so the
    // day press runs a whole new day of 4 turns.
    for (auto [before, expected] : cases) {
        SCOPED_TRACE(before);
        startGame();
        for (int i = 0; i < before; ++i) press(TimeStep::SixHours);
        // Read the turn counter before the day press, so only the turns that press adds are
        // compared.
        int ref = s.main.ref;
        press(TimeStep::Day);
        EXPECT_EQ(s.main.ref - ref, expected);
        EXPECT_EQ(s.main.dayref, 4);
        EXPECT_EQ(twoDigits(s.main.time), "24");
    }
}

// Whatever wrote the quarter (a damaged saved game), a "1 Day" press ends: a quarter outside
// 0 to 3 starts a new day.
TEST_F(TurnEngine, DayPressEndsWhateverTheQuarterHolds) {
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. Every value lies outside 0 to 3, so each press must run a fresh four-turn day.
    for (int before : {5, 7, -1, 1000, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(before);
        startGame();
        s.main.dayref = before;
        press(TimeStep::Day);
        EXPECT_EQ(s.main.dayref, 4);
        EXPECT_EQ(s.main.ref, 4);
    }
}

// Starting at hour 24, a six-hour press steps through 6 hours of 59 visible minutes, 6 × 59 = 354
// ticks. The clock wraps 24 to 00, shows 00:01 first, and jumps from 00:58 straight to 01:00.
TEST_F(TurnEngine, ClockRunsMinuteByMinuteAndNeverShowsFiftyNine) {
    std::vector<std::string> shown;
    // The watcher reads the clock on every tick through pointers that are set after it is
    // constructed.
    struct Watcher : RecordingFrontend {
        GameState* s = nullptr;
        std::vector<std::string>* out = nullptr;
        void clockTick() override { out->push_back(twoDigits(s->main.time) + ":" + twoDigits(s->main.Text1)); }
    } watcher;
    watcher.s = &s;
    watcher.out = &shown;
    for (int i = 0; i < 4; ++i) press(TimeStep::SixHours);   // "24"
    // The watcher is attached only after the four presses, so it records the ticks of the fifth
    // press alone.
    g.setFrontend(&watcher);
    press(TimeStep::SixHours);
    ASSERT_EQ(shown.size(), 6u * 59u);
    EXPECT_EQ(shown.front(), "00:01");
    EXPECT_EQ(shown[57], "00:58");
    EXPECT_EQ(shown[58], "01:00");
    EXPECT_EQ(shown.back(), "06:00");
    for (const auto& t : shown) EXPECT_EQ(t.find(":59"), std::string::npos) << t;
    EXPECT_EQ(twoDigits(s.main.time), "06");
}

// A front end that shows no minute steps gets the clock where the steps would have left it,
// from every starting minute a loaded or edited game may hold.
TEST_F(TurnEngine, AClockNobodyWatchesLandsWhereTheStepsWould) {
    SilentFrontend silent;
    // Each start time is advanced twice from the same values: once stepped under the recording
    // front end, once under the silent one. The starts include minute 59 and hour 24, which
    // stepping itself never shows.
    for (int hour : {0, 6, 12, 18, 24})
        for (int minute : {0, 1, 30, 58, 59}) {
            s.main.time = hour;
            s.main.Text1 = minute;
            advanceClock(g);                  // the recording front end watches every step
            const int steppedHour = s.main.time, steppedMinute = s.main.Text1;
            g.setFrontend(&silent);
            s.main.time = hour;
            s.main.Text1 = minute;
            advanceClock(g);
            // Put the recording front end back so the next start time is stepped again.
            g.setFrontend(&ui);
            EXPECT_EQ(s.main.time, steppedHour) << hour << ":" << minute;
            EXPECT_EQ(s.main.Text1, steppedMinute) << hour << ":" << minute;
        }
}

// Nine presses cycle the hour through 06, 12, 18, 24. The turn counter reaches 9, while the
// quarter restarts each day, so the ninth turn leaves it at 1.
TEST_F(TurnEngine, HoursFollowTheDayAcrossDays) {
    const char* expected[] = {"06", "12", "18", "24", "06", "12", "18", "24", "06"};
    for (const char* hour : expected) {
        press(TimeStep::SixHours);
        EXPECT_EQ(twoDigits(s.main.time), hour);
    }
    EXPECT_EQ(s.main.ref, 9);
    EXPECT_EQ(s.main.dayref, 1);
}

// Without a chosen step, Done still returns true and the after-press step still values the stash:
// 2 oz × 150 = 300. No turn is counted and the location is unchanged.
TEST_F(TurnEngine, NoTimeStepChosenShowsTheBoxAndRunsNoTurnButTheAfterStep) {
    s.harvest.stash[5].oz = 2;
    s.market.p1 = 150;
    ASSERT_TRUE(pressDone(g));
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{
        "Please select a time period to move forwards from the time box. (1 Day or 6 Hours)"});
    EXPECT_EQ(s.main.ref, 0);
    EXPECT_EQ(twoDigits(s.main.time), "00");
    EXPECT_DOUBLE_EQ(s.harvest.stash[5].value, 300);
    EXPECT_EQ(s.main.location, Location::Basement);
}

TEST_F(TurnEngine, DoneIsImpossibleBeforeAGameStarts) {
    // This game is only started as a program, never as a game, so Done is refused, no turn runs
    // and no location is set.
    Game fresh;
    startProgram(fresh);
    chooseTimeStep(fresh, TimeStep::SixHours);
    EXPECT_FALSE(pressDone(fresh));
    EXPECT_EQ(fresh.s.main.ref, 0);
    EXPECT_EQ(fresh.s.main.location, Location::None);
}

TEST_F(TurnEngine, ChoosingATimeStepPostsWithMarkAndHistory) {
    s.feed.isnew = false;
    chooseTimeStep(g, TimeStep::SixHours);
    EXPECT_TRUE(s.feed.isnew);
    EXPECT_EQ(s.feed.history.back(), s.feed.feedback);
    // rfind(text, 0) == 0 checks that the feedback begins with the text.
    EXPECT_EQ(s.feed.feedback.rfind("6 Hour forwarding enabled.", 0), 0u);
    chooseTimeStep(g, TimeStep::Day);
    EXPECT_EQ(s.feed.feedback.rfind("Day forwarding enabled.", 0), 0u);
    EXPECT_EQ(s.main.timeStep, TimeStep::Day);
}

TEST_F(TurnEngine, ATurnWithoutMarkedMessagesClearsTheMark) {
    // The started game marks the feed as new. A turn that posts no marked message clears the mark.
    press(TimeStep::SixHours);
    EXPECT_FALSE(s.feed.isnew);
}

TEST_F(TurnEngine, ATurnHidesTheSecondaryWindowsButNotTheObjectives) {
    for (const char* w : {win::Seeds, win::Pots, win::History, win::Level, win::SeedShop,
                          win::Objectives, win::Help, win::SaveLoad})
        g.openWindow(w);
    // Select a shop entry so the test can check that the turn clears the selection back to -1.
    s.shops[0].selected = 3;
    press(TimeStep::SixHours);
    std::set<std::string> open(s.openWindows.begin(), s.openWindows.end());
    EXPECT_EQ(open, (std::set<std::string>{win::Objectives, win::Help, win::SaveLoad}));
    EXPECT_EQ(s.shops[0].selected, -1);
}

TEST_F(TurnEngine, AStepThatEndsTheGameEndsTheTurnAndThePress) {
    // The table runs in order: a game ended mid-turn leaves the later steps unrun.
    s.harvest.stash[5].oz = 1;
    s.market.p1 = 100;
    // The value 7 differs from 1 oz × 100, so an after-press step that ran would overwrite it.
    s.harvest.stash[5].value = 7;
    struct Ender : RecordingFrontend {
        Game* g = nullptr;
        // The first clock tick ends the game, so the press stops inside its first turn.
        void clockTick() override { g->endTurnForGood(); }
    } ender;
    ender.g = &g;
    g.setFrontend(&ender);
    press(TimeStep::Day);
    EXPECT_EQ(s.main.ref, 0);                     // stopped inside the clock step
    EXPECT_DOUBLE_EQ(s.harvest.stash[5].value, 7);  // no after-press step
}

} // namespace
} // namespace canopia::test
