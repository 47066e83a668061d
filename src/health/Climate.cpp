// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/Climate.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/CommandGate.h"
#include "engine/Feed.h"
#include "health/LightStress.h"
#include "health/Watering.h"
#include "state/PlantWords.h"
#include "state/Text.h"

namespace canopia {

namespace {

// Degrees (slider steps) the fan takes off and the heater adds.
int fanCooling(const GameState& s) {
    const FanSetting fan = fanSetting(s);
    if (fan == FanSetting::Fast) return 4;
    if (fan == FanSetting::Normal) return 3;
    if (fan == FanSetting::Slow) return 2;
    return 0;
}

int heaterWarmth(const GameState& s) {
    const HeaterSetting heater = heaterSetting(s);
    if (heater == HeaterSetting::High) return 8;
    if (heater == HeaterSetting::Low) return 5;
    return 0;
}

// A lit slot has a usable light-distance slider: it has been given a lamp.
bool lit(const PlantSlot& p) { return p.lightDistanceEditable; }

} // namespace

// ---- the Options menu and the humidity slider -------------------------------------------------

// An owned device has exactly one unavailable entry, its current setting.
bool chooseClimateEntry(Game& g, ClimateEntry e) {
    if (!mayRun(g.s, Command::ClimateMenu, menuIndex(e))) return false;
    auto& m = g.s.main.menus;
    const ClimateDevice device = climateEntryInfo(e).device;
    for (const auto& other : kClimateEntryInfo)
        if (other.device == device) m.*other.available = true;
    m.*climateEntryInfo(e).available = false;
    if (e == ClimateEntry::HumidifierOn) {
        g.s.main.humidityUsable = true;        // at the position it had, 0 after an "Off"
    } else if (e == ClimateEntry::HumidifierOff) {
        g.s.main.humidityUsable = false;
        g.s.main.humidity = 0;
    }
    return true;
}

bool moveHumidity(Game& g, int position) {
    if (position < 0 || position > kHumidityMax || !mayRun(g.s, Command::HumiditySlider)) return false;
    g.s.main.humidity = position;
    return true;
}

double temperatureFahrenheit(int position) { return 68 + 1.8 * position; }

// ---- turn steps -------------------------------------------------------------------------------

int heatStep(Game& g) {
    GameState& s = g.s;
    const int t = s.main.temperature;
    const int level = s.main.level;
    auto eachOccupied = [&s](auto change) {
        for (auto& p : s.slots)
            if (!p.isFree()) change(p);
    };

    if (t > kHotAbove) {
        eachOccupied([](PlantSlot& p) { p.temp += 1; });
        if (level == 1)
            g.box(fanOwned(s) ? CANOPIA_TEXT("Game", "The temperature is too high.") : CANOPIA_TEXT("Game", "The temperature is too high, to reduce it buy a fan."));
    }
    if (t > 11) {
        eachOccupied([](PlantSlot& p) { p.temp += 2; });
        if (level == 2) g.box(CANOPIA_TEXT("Game", "The temperature is far too high for your plants."));
    }
    if (t > 13) eachOccupied([](PlantSlot& p) { p.temp += 3; });
    if (t > kHotAbove) eachOccupied([](PlantSlot& p) { p.health -= 0.4; });
    for (int above = 10; above <= 14; ++above)
        if (t > above) eachOccupied([](PlantSlot& p) { p.health -= 0.1; });

    const int offset = heatOffset(s);

    for (auto& p : s.slots) {
        if (p.temp < 24) continue;
        feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 plants leaves are curling and the tips are turning yellow."), {p.strain}));
        p.temp = 20;
        p.health -= 4;
    }
    return offset;
}

void humidityAndMould(Game& g) {
    GameState& s = g.s;
    if (!s.main.humidityUsable) return;
    const int h = s.main.humidity;
    const bool noFan = !fanOwned(s);

    if (h >= kGoodHumidityLow && h <= kGoodHumidityHigh)
        for (auto& p : s.slots)
            if (lit(p)) p.health += 0.02;

    int firstLit = 0;
    for (int n = kSlots; n >= 1; --n)
        if (lit(s.slot(n))) firstLit = n;
    if (h > kMouldAbove && firstLit) {
        PlantSlot& p = s.slot(firstLit);
        p.H += 3;
        p.health -= 0.1;
    } else if (h > 59 && noFan && firstLit) {
        PlantSlot& p = s.slot(firstLit);
        p.H += 2;
        p.health -= firstLit == 5 ? 0.05 : 0.04;
    } else if (h > kMouldWithoutFanAbove && noFan) {
        for (auto& p : s.slots)
            if (lit(p)) {
                p.H += 1;
                p.health -= 0.02;
            }
    }

    for (auto& p : s.slots) {
        // The counter only ever grows by whole points, so it can rest on these exactly.
        const bool showing = p.H == 100 || p.H == 101 || p.H == 102;
        if (showing && (s.main.level == 2 || s.main.level == 3)) {
            feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 plant is showing signs of mould on the leaves."), {p.strain}));
            p.health -= 4;
        } else if (showing && s.main.level == 1) {
            feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 plant is showing signs of mould on the leaves. This could be a result of high humidity."), {p.strain}));
            p.health -= 2;
        }
        if (p.H >= 300) {
            feed::postWithoutHistory(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 is suffering from servere mould problems."), {p.strain}));
            p.health -= 4;
        }
    }
}

void temperatureStep(Game& g) {
    GameState& s = g.s;
    int t = 0;
    const bool anyCycle = std::any_of(s.slots.begin(), s.slots.end(), plant::hasCycle);
    if (anyCycle) {
        t += 3;
        // Each lamp size in use warms the room once, however many plants it lights.
        constexpr std::pair<int, int> kLampWarmth[] = {{250, 2}, {400, 3}, {600, 4}, {1000, 5}};
        std::array<int, kSlots> inUse{};
        for (int n = 0; n < kSlots; ++n) inUse[static_cast<size_t>(n)] = lampWattage(s.slots[static_cast<size_t>(n)].light);
        for (const auto& [watts, warmth] : kLampWarmth)
            if (std::find(inUse.begin(), inUse.end(), watts) != inUse.end()) t += warmth;
    }
    t -= fanCooling(s);
    t += heaterWarmth(s);
    // The slider shows 0 to 15; the heat rules only look at 9 to 14, so holding the value on the
    // slider changes none of them.
    s.main.temperature = std::clamp(t, 0, kTemperatureMax);
}

void noHumidifier(Game& g) {
    // "On" is unavailable both without a humidifier and while it runs.
    if (g.s.main.menus.humidOn) return;
    for (auto& p : g.s.slots)
        if (plant::isGrowing(p)) p.health -= 0.01;
}

void lowHumidity(Game& g) {
    if (g.s.main.humidity > kLowHumidity) return;
    for (auto& p : g.s.slots)
        if (p.selectable) p.health -= 0.02;
}

} // namespace canopia
