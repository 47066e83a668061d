// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's progress: the ladder of ten grower titles, the six tasks of the objectives
// window "Form8", the strains window "Form9" and the congratulations screen "frmSplash1".
//
// Ranks count from the top: rank 1 is "Ultimate Canopia Grower" (Option1), rank 10 "Clueless"
// (Option10). The current title is the selected option; the advice reads the enabled ones.
//
// The task tests are called by the rules that own their moments; each says when below.

#include <array>
#include <string>

#include "engine/Game.h"

namespace canopia {

inline constexpr int kTopRank = 1;
inline constexpr int kBottomRank = kTitles;
inline constexpr double kCashGoal = 50000;

// ---- the ladder -----------------------------------------------------------------------------

// The selected title's rank (1..10); a ladder with nothing selected counts as "Clueless".
int currentRank(const GameState& s);
const char* titleName(int rank);
// The title is enabled: what the status reminders of the advice read as "current".
bool titleEnabled(const GameState& s, int rank);

// One step up: the title above becomes selected and enabled, the one left disabled, and the
// new title's reaction runs. At the top nothing happens.
void promote(Game& g);

// Selects the title of `rank` (the others lose the selection; enabled flags stay as they are)
// and runs its reaction. Loading a saved game selects its title this way.
void selectTitle(Game& g, int rank);

// What becoming selected does: ranks 2 to 9 show "You have been promoted to ..." in a box and
// post it; the top title opens the congratulations screen; "Clueless" does nothing.
void titleReaction(Game& g, int rank);

// Makes `rank` the current title as a promotion leaves it (the only one selected and enabled)
// and runs its reaction when the title changed. The console's `set title` writes it this way.
void makeCurrentTitle(Game& g, int rank);

// ---- task tests -----------------------------------------------------------------------------
// A test whose box is already ticked does nothing, except the unguarded cash test.

// "Sell" pressed with at least one sale mark set, before any money moves: Check3 (stash rows 1
// to 5 all marked), then Check1 (any of rows 1 to 5 holds a harvested strain).
void saleTests(Game& g);

// "Harvest", for every slot 1 to 5 that is not refused with the must-sell message, selected
// or not: Check4 when the slot's "Ounces" value is 5 or more.
void overFiveOuncesTest(Game& g, double ounces);

// "Harvest" of the selected plant, before its ounces move to the stash: sets the strains-grown
// flag whose strain name matches exactly (none when nothing matches), then the all-strains test.
void markStrainGrown(Game& g, const std::string& harvestedStrain);

// After every strain marked grown: Check7 when all twenty flags are set.
void allStrainsTest(Game& g);

// "Harvest" of the selected plant n, after its ounces moved to the stash and before the slot is
// emptied: Check2 when the slot's four deficiency counters are all 0.
void noDeficiencyTest(Game& g, int n);

// Check8, cash of 50,000 or more. Guarded: after every press of "Sell" (refused or not) and
// after the turns of a "Done" press (also when none ran); skipped once the box is ticked.
void guardedCashTest(Game& g);
// Unguarded: whenever the cash changes and once in every turn (the cash follow-up step); ticks
// the box and promotes one step every time the cash is at the goal, ticked or not.
void unguardedCashTest(Game& g);

// Turn step: the promotions for playing long, in the turn in which `ref` becomes exactly 500
// and the one in which it becomes exactly 1500.
void timePromotions(Game& g);

// ---- the objectives window Form8 ------------------------------------------------------------

struct TitleOption {
    const char* option;        // "Option1".."Option10"
    const char* caption;
    bool selected;
    bool enabled;
    bool bold;                 // the top title
};

struct TaskBox {
    const char* box;           // "Check1".."Check4", "Check7", "Check8"
    const char* label;
    bool ticked;               // the player never clicks these
};

inline constexpr int kTasks = 6;

// Top title first.
std::array<TitleOption, kTitles> titleOptions(const GameState& s);
std::array<TaskBox, kTasks> taskBoxes(const GameState& s);
const char* objectivesInfoText();

// View > "Objectives" opens it; "Close" hides it; "Strains Grown" opens Form9. No state changes.
void openObjectivesWindow(Game& g);
void closeObjectivesWindow(Game& g);
void openStrainsGrownWindow(Game& g);
void closeStrainsGrownWindow(Game& g);

// ---- the strains window Form9 ---------------------------------------------------------------

struct StrainLabel {
    const char* key;           // the key of the strains-grown record
    const char* caption;
    bool visible;              // five labels never show; their flags exist all the same
    bool grown;                // a label not grown is greyed out
};

inline constexpr int kStrainLabels = 20;
std::array<StrainLabel, kStrainLabels> strainLabels(const GameState& s);

// ---- the congratulations screen frmSplash1 --------------------------------------------------

struct CongratulationsText {
    const char* heading;       // "CONGRATULATIONS!"
    const char* line1;         // "YOU ARE THE"
    const char* line2;         // "ULTIMATE CANOPIA GROWER"
    const char* invitation;    // tells the player to write in and quote the code
    const char* email;
    const char* prizeCode;     // seven capitals and digits, in large type
};
const CongratulationsText& congratulationsText();

// A click on the picture or the frame closes it; keys do nothing. False when it is not showing.
bool clickCongratulations(Game& g);

} // namespace canopia
