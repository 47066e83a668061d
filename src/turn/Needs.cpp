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

// What the room does to every plant alike, read once for the whole room.
struct Room {
    NeedSet all = 0;        // what every plant lacks: a cooler room
    bool dryAir = false;    // for every plant that can be selected
    bool dampAir = false;   // for every lit plant
    bool anyAir = false;    // either: in most rooms the air troubles no plant
};

Room roomOf(const GameState& s) {
    const int h = s.main.humidity;
    Room r;
    if (s.main.temperature > kHotAbove) r.all |= bitOf(Need::Temperature);
    r.dryAir = h <= kLowHumidity;
    r.dampAir = s.main.humidityUsable && (h > kMouldAbove || (h > kMouldWithoutFanAbove && !fanOwned(s)));
    r.anyAir = r.dryAir || r.dampAir;
    return r;
}

bool airTooDry(const Room& room, const PlantSlot& p) { return room.dryAir && p.selectable; }
bool airTooDamp(const Room& room, const PlantSlot& p) { return room.dampAir && lit(p); }

// Each test below reads first what most plants pass: a run takes the whole table after every
// turn, and a plant that lacks nothing is then done with in a compare or two per need.

bool tooDry(const GameState& s, const PlantSlot& p, int n) {
    // From these hours on every turn costs health, whatever the soil holds.
    const bool longWithout = p.watered.hours >= kDryHours - kTurnHours && p.watered.isNumber();
    // A pot holding more than any pot loses in a turn is not worked out.
    const bool drying = p.moisture <= kMostTurnLoss && p.days.isSet() && p.moisture <= mostMoistureLoss(s, n);
    return (longWithout || drying) && plant::isPotted(p);
}

bool tooLittleLight(const PlantSlot& p) {
    return (p.light.empty() && plant::isGrowing(p)) || (p.cycle.empty() && plant::isVegetating(p));
}

// At the safe distance, where most lamps hang, nothing more is read.
bool badLightDistance(const PlantSlot& p) {
    if (p.lightDistance == kSafeLightDistance) return false;
    const bool tooClose = p.lightDistance < kSafeLightDistance && p.lightDistanceEditable && plant::hasKnownCycle(p);
    const bool tooFar = p.lightDistance > kSafeLightDistance && plant::hasCycle(p);
    return tooClose || tooFar;
}

NeedSet needsOf(const GameState& s, const Room& room, const PlantSlot& p, int n) {
    if (p.isFree()) return 0;
    NeedSet set = room.all;
    if (tooDry(s, p, n)) set |= bitOf(Need::Water);
    if (p.moisture >= kDrownedMoisture) set |= bitOf(Need::Drowned);
    if (lacksNutrient(p, Nutrient::Calcium)) set |= bitOf(Need::Calcium);
    if (lacksNutrient(p, Nutrient::Nitrogen)) set |= bitOf(Need::Nitrogen);
    if (lacksNutrient(p, Nutrient::Phosphorus)) set |= bitOf(Need::Phosphorus);
    if (lacksNutrient(p, Nutrient::Potassium)) set |= bitOf(Need::Potassium);
    if (p.ph <= kAcidPh) set |= bitOf(Need::Ph);
    if (room.anyAir && (airTooDry(room, p) || airTooDamp(room, p))) set |= bitOf(Need::Humidity);
    if (tooLittleLight(p)) set |= bitOf(Need::Light);
    if (badLightDistance(p)) set |= bitOf(Need::LightDistance);
    return set;
}

} // namespace

NeedSet plantNeeds(const GameState& s, int n) {
    return needsOf(s, roomOf(s), s.slot(n), n);
}

int RoomNeeds::plantsInNeed() const {
    int count = 0;
    for (NeedSet set : plants) count += set != 0;
    return count;
}

RoomNeeds roomNeeds(const GameState& s) {
    const Room room = roomOf(s);
    RoomNeeds r;
    for (size_t i = 0; i < s.slots.size(); ++i) r.plants[i] = needsOf(s, room, s.slots[i], static_cast<int>(i) + 1);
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
        return airTooDry(roomOf(s), p) ? std::string(CANOPIA_TEXT("Game", "The humidity is too low."))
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
