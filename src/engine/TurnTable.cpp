// What one six-hour turn does, in order. Later steps see what earlier steps changed, message
// boxes come in step order, and the information box ends the turn with the message of the
// last step that posted one. A rule that is not built yet has nullptr and is skipped.

#include "economy/Cash.h"
#include "economy/Harvest.h"
#include "economy/Market.h"
#include "economy/Stash.h"
#include "engine/Turn.h"
#include "lifecycle/Death.h"
#include "lifecycle/Germination.h"
#include "lifecycle/LightCycle.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Maturity.h"
#include "lifecycle/Potting.h"

namespace canopia {

const std::array<TurnStep, kTurnSteps>& turnSteps() {
    static const std::array<TurnStep, kTurnSteps> table{{
        {1, "Rewrite the cash with two decimals and grouping", "economy/Cash", &rewriteCash},
        {2, "Close the four shop windows", "engine/Turn", &closeShopWindows},
        {3, "Advance the clock by six hours", "engine/Turn", &advanceClock},
        {4, "ref increases by 1", "engine/Turn", &advanceRef},
        {5, "dayref moves to the next quarter", "engine/Turn", &advanceDayref},
        {6, "Day counters of growing plants", "engine/Turn", &advanceDayCounters},
        {7, "Clear the new-message mark", "engine/MessageFeed", &clearNewMark},
        {8, "Feeding statistic and health display", "health/Growth", nullptr},          // growth model: not built yet
        {9, "Death check", "lifecycle/Death", &deathCheck},
        {10, "Hide the secondary windows", "engine/Turn", &hideSecondaryWindows},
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
        {21, "Hours since watering", "health/Watering", nullptr},                        // watering: not built yet
        {22, "Hours since feeding", "health/Nutrients", nullptr},                        // nutrients: not built yet
        {23, "Heat effects, then watering and dryness", "health/Climate, health/Watering", nullptr},  // not built yet
        {24, "Growth", "health/Growth", nullptr},                                        // growth model: not built yet
        {25, "Light distance warnings", "health/LightStress", nullptr},                  // light stress: not built yet
        {26, "Humidity and mould", "health/Climate", nullptr},                           // climate: not built yet
        {27, "Temperature, lamps, fan and heater", "health/Climate", nullptr},           // climate: not built yet
        {28, "No humidifier", "health/Climate", nullptr},                                // climate: not built yet
        {29, "Lamp effects on health and yield", "health/LightStress", nullptr},         // light stress: not built yet
        {30, "Height against light distance", "health/LightStress", nullptr},            // light stress: not built yet
        {31, "Long vegetation and automatic flowering", "lifecycle/LightCycle", &longVegetation},
        {32, "Flowering progress, yield and maturity", "lifecycle/Maturity", &ripening},
        {33, "Sexing", "lifecycle/LightCycle", &sexing},
        {34, "Never-watered warning", "health/Watering", nullptr},                       // watering: not built yet
        {35, "Bankruptcy", "economy/Cash", &bankruptcyCheck},
        {36, "Harvesting window rows", "economy/Harvest", &refreshHarvestWindow},
        {37, "Soil additives", "lifecycle/Potting", &soilAdditives},
        {38, "Nutrient levels", "health/Nutrients", nullptr},                            // nutrients: not built yet
        {39, "Missing pH reading", "health/SoilPh", nullptr},                            // soil pH: not built yet
        {40, "pH reading refresh", "health/SoilPh", nullptr},                            // soil pH: not built yet
        {41, "Early 24/0 bonus", "lifecycle/LightCycle", &early24Bonus},
        {42, "18/6 bonus", "lifecycle/LightCycle", &bonus18},
        {43, "pH fluctuation", "health/SoilPh", nullptr},                                // soil pH: not built yet
        {44, "Advice and random events, deficiency checks, the bust", "economy/Advice", nullptr},  // advice: not built yet
        {45, "Lamp type against growth stage", "health/LightStress", nullptr},           // light stress: not built yet
        {46, "Title promotions by elapsed time", "progress/Objectives", nullptr},        // objectives: not built yet
        {47, "Pot-bound stunting", "lifecycle/Potting", &potBoundStunting},
        {48, "Low humidity", "health/Climate", nullptr},                                 // climate: not built yet
        {49, "Cash follow-up: cash objective, shop budget boxes", "progress/Objectives, economy/Shops", &cashFollowUp},
        {50, "Negative yields become 0", "lifecycle/Maturity", &negativeYields},
        {51, "Basement", "economy/Advice", nullptr},                                     // locations: not built yet
        {52, "Novice health help", "health/Growth", nullptr},                            // growth model: not built yet
        {53, "Vegetating without a light cycle", "lifecycle/Lighting", &vegetatingWithoutCycle},
        {54, "Lamp of its own", "health/LightStress", nullptr},                          // light stress: not built yet
        {55, "Strain growth modifiers", "health/Growth", nullptr},                       // growth model: not built yet
        {56, "Moisture loss", "health/Watering", nullptr},                               // watering: not built yet
        {57, "Overwatering warning", "health/Watering", nullptr},                        // watering: not built yet
    }};
    return table;
}

} // namespace canopia
