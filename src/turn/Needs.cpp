// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/Needs.h"

#include "health/Climate.h"
#include "health/LightStress.h"
#include "health/Nutrients.h"
#include "health/SoilPh.h"
#include "health/Watering.h"
#include "state/PlantWords.h"
#include "state/Text.h"

namespace canopia {

namespace {

// A lit plant has been given a lamp: the humidity rules look only at these.
bool lit(const PlantSlot& p) { return p.lightDistanceEditable; }

bool tooDry(const GameState& s, const PlantSlot& p, int n) {
    if (!plant::isPotted(p)) return false;
    // From these hours on every turn costs health, whatever the soil holds.
    if (p.watered.isNumber() && p.watered.hours + kTurnHours >= kDryHours) return true;
    return p.days.isSet() && p.moisture <= mostMoistureLoss(s, n);
}

bool tooLittleLight(const PlantSlot& p) {
    return (plant::isGrowing(p) && p.light.empty()) || (plant::isVegetating(p) && !plant::hasCycle(p));
}

bool badLightDistance(const PlantSlot& p) {
    const bool tooClose = plant::hasKnownCycle(p) && p.lightDistanceEditable && p.lightDistance < kSafeLightDistance;
    const bool tooFar = plant::hasCycle(p) && p.lightDistance > kSafeLightDistance;
    return tooClose || tooFar;
}

bool airTooDry(const GameState& s, const PlantSlot& p) { return p.selectable && s.main.humidity <= kLowHumidity; }

bool airTooDamp(const GameState& s, const PlantSlot& p) {
    if (!s.main.humidityUsable || !lit(p)) return false;
    const int h = s.main.humidity;
    return h > kMouldAbove || (h > kMouldWithoutFanAbove && !fanOwned(s));
}

} // namespace

NeedSet plantNeeds(const GameState& s, int n) {
    const PlantSlot& p = s.slot(n);
    if (p.isFree()) return 0;
    NeedSet set = 0;
    auto mark = [&set](bool lacking, Need need) {
        if (lacking) set |= bitOf(need);
    };
    mark(tooDry(s, p, n), Need::Water);
    mark(p.moisture >= kDrownedMoisture, Need::Drowned);
    mark(lacksNutrient(p, Nutrient::Calcium), Need::Calcium);
    mark(lacksNutrient(p, Nutrient::Nitrogen), Need::Nitrogen);
    mark(lacksNutrient(p, Nutrient::Phosphorus), Need::Phosphorus);
    mark(lacksNutrient(p, Nutrient::Potassium), Need::Potassium);
    mark(p.ph <= kAcidPh, Need::Ph);
    mark(s.main.temperature > kHotAbove, Need::Temperature);
    mark(airTooDry(s, p) || airTooDamp(s, p), Need::Humidity);
    mark(tooLittleLight(p), Need::Light);
    mark(badLightDistance(p), Need::LightDistance);
    return set;
}

int RoomNeeds::plantsInNeed() const {
    int count = 0;
    for (NeedSet set : plants) count += set != 0;
    return count;
}

RoomNeeds roomNeeds(const GameState& s) {
    RoomNeeds r;
    for (int n = 1; n <= kSlots; ++n) r.plants[static_cast<size_t>(n - 1)] = plantNeeds(s, n);
    return r;
}

const char* needWord(Need n) {
    switch (n) {
    case Need::Water: return CANOPIA_TEXT("Game", "water");
    case Need::Drowned: return CANOPIA_TEXT("Game", "less water");
    case Need::Calcium: return CANOPIA_TEXT("Game", "calcium");
    case Need::Nitrogen: return CANOPIA_TEXT("Game", "nitrogen");
    case Need::Phosphorus: return CANOPIA_TEXT("Game", "phosphorus");
    case Need::Potassium: return CANOPIA_TEXT("Game", "potassium");
    case Need::Ph: return CANOPIA_TEXT("Game", "pH");
    case Need::Temperature: return CANOPIA_TEXT("Game", "a cooler room");
    case Need::Humidity: return CANOPIA_TEXT("Game", "humidity");
    case Need::Light: return CANOPIA_TEXT("Game", "light");
    case Need::LightDistance: return CANOPIA_TEXT("Game", "light distance");
    }
    return "";
}

std::string needText(const GameState& s, int n, Need need) {
    const PlantSlot& p = s.slot(n);
    switch (need) {
    case Need::Water:
        return fill(CANOPIA_TEXT("Game", "Your %1 plant has not been given enough water and the soil is looking dry. All plants should be properly watered at least once every three days."), {p.strain});
    case Need::Drowned:
        return fill(CANOPIA_TEXT("Game", "Your %1 has been overwatered! Keep an eye on the moisture levels in the watering section."), {p.strain});
    case Need::Calcium: return CANOPIA_TEXT("Game", "No A - Calcium: the roots may suffer from root stunting, a result of calcium deficiency.");
    case Need::Nitrogen: return CANOPIA_TEXT("Game", "No B - Nitrogen: the leaves may turn yellow as a result of nitrogen deficiency.");
    case Need::Phosphorus: return CANOPIA_TEXT("Game", "No C - Phosphours: the leaves may turn purple and curl as a result of phosphours deficiency.");
    case Need::Potassium: return CANOPIA_TEXT("Game", "No D - Potassium: the leaves may develop dark necrotic lesions as a result of potassium deficiency.");
    case Need::Ph:
        return fill(CANOPIA_TEXT("Game", "Your %1 may suffer from pH fluctuation. Adding Calcium may help to ressolve the problem."), {p.strain});
    case Need::Temperature: return CANOPIA_TEXT("Game", "The temperature is too high.");
    case Need::Humidity:
        return airTooDry(s, p) ? std::string(CANOPIA_TEXT("Game", "The humidity is too low."))
                               : fill(CANOPIA_TEXT("Game", "Your %1 may show signs of mould on the leaves. This could be a result of high humidity."), {p.strain});
    case Need::Light:
        return p.light.empty() ? fill(CANOPIA_TEXT("Game", "Your %1 has no light. Give it a lamp from 'Lights'."), {p.strain})
                               : fill(CANOPIA_TEXT("Game", "Your %1 has no light cycle. Type one into the Light Cycle box (24/0, 18/6 or 12/12)."), {p.strain});
    case Need::LightDistance:
        return p.lightDistance < kSafeLightDistance
                   ? fill(CANOPIA_TEXT("Game", "Your %1 light is too close to the plant. Move the light further away by using the slider."), {p.light})
                   : fill(CANOPIA_TEXT("Game", "Your %1 light is too far from the plant: it stretches and weakens. Move the light closer by using the slider."), {p.light});
    }
    return "";
}

} // namespace canopia
