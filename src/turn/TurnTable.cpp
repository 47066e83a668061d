// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one six-hour turn does, in order. Later steps see what earlier steps changed, message
// boxes come in step order, and the information box ends the turn with the message of the
// last step that posted one.

#include <utility>

#include "economy/Advice.h"
#include "economy/Cash.h"
#include "economy/Harvest.h"
#include "economy/Market.h"
#include "economy/Stash.h"
#include "health/Climate.h"
#include "health/Growth.h"
#include "health/LightStress.h"
#include "health/Nutrients.h"
#include "health/SoilPh.h"
#include "health/Watering.h"
#include "progress/CashWrite.h"
#include "turn/Turn.h"
#include "turn/TurnInvariants.h"
#include "lifecycle/Death.h"
#include "lifecycle/Germination.h"
#include "lifecycle/LightCycle.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Maturity.h"
#include "lifecycle/Potting.h"
#include "progress/Objectives.h"

namespace canopia {

namespace {

// Step 23: the heat of the room comes first; its warnings and losses precede the dryness
// warnings, which look further ahead in a hot room.
void heatThenWatering(Game& g) { wateringAndDryness(g, heatStep(g)); }

constexpr std::array<TurnStep, kTurnSteps> kTable{{
    {1, "Rewrite the cash with two decimals and grouping", {Module::CashWrite}, &rewriteCash},
    {2, "Close the four shop windows", {Module::Turn}, &closeShopWindows},
    {3, "Advance the clock by six hours", {Module::Turn}, &advanceClock},
    {4, "ref increases by 1", {Module::Turn}, &advanceRef},
    {5, "dayref moves to the next quarter", {Module::Turn}, &advanceDayref},
    {6, "Day counters of growing plants", {Module::Turn}, &advanceDayCounters},
    {7, "Clear the new-message mark", {Module::Turn}, &clearNewMark},
    {8, "Feeding statistic and health display", {Module::Growth}, &feedingStatistic},
    {9, "Death check", {Module::Death}, &deathCheck},
    {10, "Hide the secondary windows", {Module::Turn}, &hideSecondaryWindows},
    {11, "Stash total", {Module::Stash}, &stashTotal},
    {12, "Personal use", {Module::Cash}, &personalUse},
    {13, "Market price move and bounds", {Module::Market}, &moveMarketPrice},
    {14, "Market value message", {Module::Market}, &marketValueMessage},
    {15, "Germination notices", {Module::Germination}, &germinationNotices},
    {16, "Germination timer", {Module::Germination}, &germinationTimer},
    {17, "Germination outcome", {Module::Germination}, &germinationOutcome},
    {18, "Sprouting", {Module::Lighting}, &sprouting},
    {19, "Planting deadline", {Module::Germination}, &plantingDeadline},
    {20, "Light-cycle check", {Module::LightCycle}, &lightCycleCheck},
    {21, "Hours since watering", {Module::Watering}, &hoursSinceWatering},
    {22, "Hours since feeding", {Module::Nutrients}, &hoursSinceFeeding},
    {23, "Heat effects, then watering and dryness", {Module::Climate, Module::Watering}, &heatThenWatering},
    {24, "Growth", {Module::Growth}, &growth},
    {25, "Light distance warnings", {Module::LightStress}, &lightDistanceWarnings},
    {26, "Humidity and mould", {Module::Climate}, &humidityAndMould},
    {27, "Temperature, lamps, fan and heater", {Module::Climate}, &temperatureStep},
    {28, "No humidifier", {Module::Climate}, &noHumidifier},
    {29, "Lamp effects on health and yield", {Module::LightStress}, &lampEffects},
    {30, "Height against light distance", {Module::LightStress}, &heightAgainstDistance},
    {31, "Long vegetation and automatic flowering", {Module::LightCycle}, &longVegetation},
    {32, "Flowering progress, yield and maturity", {Module::Maturity}, &ripening},
    {33, "Sexing", {Module::LightCycle}, &sexing},
    {34, "Never-watered warning", {Module::Watering}, &neverWateredWarning},
    {35, "Bankruptcy", {Module::Cash}, &bankruptcyCheck},
    {36, "Harvesting window rows", {Module::Harvest}, &refreshHarvestWindow},
    {37, "Soil additives", {Module::Potting}, &soilAdditives},
    {38, "Nutrient levels", {Module::Nutrients}, &nutrientLevels},
    {39, "Missing pH reading", {Module::SoilPh}, &missingPhReading},
    {40, "pH reading refresh", {Module::SoilPh}, &phReadingRefresh},
    {41, "Early 24/0 bonus", {Module::LightCycle}, &early24Bonus},
    {42, "18/6 bonus", {Module::LightCycle}, &bonus18},
    {43, "pH fluctuation", {Module::SoilPh}, &phFluctuation},
    {44, "Advice and random events, deficiency checks, the bust", {Module::Advice}, &adviceStep},
    {45, "Lamp type against growth stage", {Module::LightStress}, &lampTypeAgainstStage},
    {46, "Title promotions by elapsed time", {Module::Objectives}, &timePromotions},
    {47, "Pot-bound stunting", {Module::Potting}, &potBoundStunting},
    {48, "Low humidity", {Module::Climate}, &lowHumidity},
    {49, "Cash follow-up: cash objective, shop budget boxes", {Module::Cash}, &cashFollowUp},
    {50, "Negative yields become 0", {Module::Maturity}, &negativeYields},
    {51, "Basement", {Module::Advice}, &basementStep},
    {52, "Novice health help", {Module::Growth}, &noviceHealthHelp},
    {53, "Vegetating without a light cycle", {Module::Lighting}, &vegetatingWithoutCycle},
    {54, "Lamp of its own", {Module::LightStress}, &lampOfItsOwn},
    {55, "Strain growth modifiers", {Module::Growth}, &strainGrowthModifiers},
    {56, "Moisture loss", {Module::Watering}, &moistureLoss},
    {57, "Overwatering warning", {Module::Watering}, &overwateringWarning},
}};

// The table keeps its own order: a step numbered twice, one left out or one put in without
// renumbering the rest, or a step without its owner, does not compile. (Whether each has its
// rule is a test's: a sanitizer build does not take a function's address as a constant.)
constexpr bool numberedInPlace() {
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].number != static_cast<int>(i) + 1 || kTable[i].owner.first == Module::None) return false;
    return true;
}
static_assert(numberedInPlace(), "every step of the turn table has its owner, and its number is its place");

// The runner calls each step where the table lists it, a call of its own for every step: the
// processor then meets 57 calls it can foresee, not one call through a pointer that goes
// somewhere else every time. The table stays the one list of the steps.
template <size_t I>
bool runStep(Game& g, InvariantWatch& watch) {
    kTable[I].run(g);
    watch.afterStep(g.s, kTable[I]);
    return !g.turnStopped();
}

template <size_t... I>
void runSteps(Game& g, InvariantWatch& watch, std::index_sequence<I...>) {
    (runStep<I>(g, watch) && ...);   // stops after the step that ends the game
}

} // namespace

const std::array<TurnStep, kTurnSteps>& turnSteps() { return kTable; }

void runTurnSteps(Game& g) {
    InvariantWatch watch(g.s, kStrictInvariants);
    runSteps(g, watch, std::make_index_sequence<kTurnSteps>{});
    reportTurnBreaches(watch.brokenByTurn(g.s, g.turnStopped()));
}

} // namespace canopia
