// What one six-hour turn does, in order. Later steps see what earlier steps changed, message
// boxes come in step order, and the information box ends the turn with the message of the
// last step that posted one. A rule that is not built yet has nullptr and is skipped.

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
    {1, "Rewrite the cash with two decimals and grouping", "progress/CashWrite", &rewriteCash},
    {2, "Close the four shop windows", "turn/Turn", &closeShopWindows},
    {3, "Advance the clock by six hours", "turn/Turn", &advanceClock},
    {4, "ref increases by 1", "turn/Turn", &advanceRef},
    {5, "dayref moves to the next quarter", "turn/Turn", &advanceDayref},
    {6, "Day counters of growing plants", "turn/Turn", &advanceDayCounters},
    {7, "Clear the new-message mark", "turn/Turn", &clearNewMark},
    {8, "Feeding statistic and health display", "health/Growth", &feedingStatistic},
    {9, "Death check", "lifecycle/Death", &deathCheck},
    {10, "Hide the secondary windows", "turn/Turn", &hideSecondaryWindows},
    {11, "Stash total", "economy/Stash", &stashTotal},
    {12, "Personal use", "economy/Cash", &personalUse},
    {13, "Market price move and bounds", "economy/Market", &moveMarketPrice},
    {14, "Market value message", "economy/Market", &marketValueMessage},
    {15, "Germination notices", "lifecycle/Germination", &germinationNotices},
    {16, "Germination timer", "lifecycle/Germination", &germinationTimer},
    {17, "Germination outcome", "lifecycle/Germination", &germinationOutcome},
    {18, "Sprouting", "lifecycle/Lighting", &sprouting},
    {19, "Planting deadline", "lifecycle/Germination", &plantingDeadline},
    {20, "Light-cycle check", "lifecycle/LightCycle", &lightCycleCheck},
    {21, "Hours since watering", "health/Watering", &hoursSinceWatering},
    {22, "Hours since feeding", "health/Nutrients", &hoursSinceFeeding},
    {23, "Heat effects, then watering and dryness", "health/Climate, health/Watering", &heatThenWatering},
    {24, "Growth", "health/Growth", &growth},
    {25, "Light distance warnings", "health/LightStress", &lightDistanceWarnings},
    {26, "Humidity and mould", "health/Climate", &humidityAndMould},
    {27, "Temperature, lamps, fan and heater", "health/Climate", &temperatureStep},
    {28, "No humidifier", "health/Climate", &noHumidifier},
    {29, "Lamp effects on health and yield", "health/LightStress", &lampEffects},
    {30, "Height against light distance", "health/LightStress", &heightAgainstDistance},
    {31, "Long vegetation and automatic flowering", "lifecycle/LightCycle", &longVegetation},
    {32, "Flowering progress, yield and maturity", "lifecycle/Maturity", &ripening},
    {33, "Sexing", "lifecycle/LightCycle", &sexing},
    {34, "Never-watered warning", "health/Watering", &neverWateredWarning},
    {35, "Bankruptcy", "economy/Cash", &bankruptcyCheck},
    {36, "Harvesting window rows", "economy/Harvest", &refreshHarvestWindow},
    {37, "Soil additives", "lifecycle/Potting", &soilAdditives},
    {38, "Nutrient levels", "health/Nutrients", &nutrientLevels},
    {39, "Missing pH reading", "health/SoilPh", &missingPhReading},
    {40, "pH reading refresh", "health/SoilPh", &phReadingRefresh},
    {41, "Early 24/0 bonus", "lifecycle/LightCycle", &early24Bonus},
    {42, "18/6 bonus", "lifecycle/LightCycle", &bonus18},
    {43, "pH fluctuation", "health/SoilPh", &phFluctuation},
    {44, "Advice and random events, deficiency checks, the bust", "economy/Advice", &adviceStep},
    {45, "Lamp type against growth stage", "health/LightStress", &lampTypeAgainstStage},
    {46, "Title promotions by elapsed time", "progress/Objectives", &timePromotions},
    {47, "Pot-bound stunting", "lifecycle/Potting", &potBoundStunting},
    {48, "Low humidity", "health/Climate", &lowHumidity},
    {49, "Cash follow-up: cash objective, shop budget boxes", "economy/Cash", &cashFollowUp},
    {50, "Negative yields become 0", "lifecycle/Maturity", &negativeYields},
    {51, "Basement", "economy/Advice", &basementStep},
    {52, "Novice health help", "health/Growth", &noviceHealthHelp},
    {53, "Vegetating without a light cycle", "lifecycle/Lighting", &vegetatingWithoutCycle},
    {54, "Lamp of its own", "health/LightStress", &lampOfItsOwn},
    {55, "Strain growth modifiers", "health/Growth", &strainGrowthModifiers},
    {56, "Moisture loss", "health/Watering", &moistureLoss},
    {57, "Overwatering warning", "health/Watering", &overwateringWarning},
}};

// The runner calls each step where the table lists it, a call of its own for every step: the
// processor then meets 57 calls it can foresee, not one call through a pointer that goes
// somewhere else every time. The table stays the one list of the steps.
template <size_t I>
bool runStep(Game& g) {
    constexpr auto run = kTable[I].run;
    // A plain test: the compiler folds it all the same, and a sanitizer build, which does not
    // take a function's address as a constant, still compiles it.
    if (run == nullptr) return true;
    run(g);
    return !g.turnStopped();
}

template <size_t... I>
void runSteps(Game& g, std::index_sequence<I...>) {
    (runStep<I>(g) && ...);   // stops after the step that ends the game
}

} // namespace

const std::array<TurnStep, kTurnSteps>& turnSteps() { return kTable; }

void runTurnSteps(Game& g) { runSteps(g, std::make_index_sequence<kTurnSteps>{}); }

} // namespace canopia
