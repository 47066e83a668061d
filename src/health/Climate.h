// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Climate: the room's temperature and humidity, the fan, the heater and the humidifier, heat
// stress and mould. Ownership and settings of the equipment are read off the Options menu
// entries, with the record (humidifierSetting, fanSetting, heaterSetting in state/GameState.h).

#include "engine/Game.h"
#include "engine/OptionsMenu.h"
#include "state/GameState.h"

namespace canopia {

// Above this temperature the heat step costs every plant health.
inline constexpr int kHotAbove = 9;
// Humidity from kGoodHumidityLow to kGoodHumidityHigh helps lit plants; at or below
// kLowHumidity every plant suffers; above kMouldAbove (or above kMouldWithoutFanAbove when no
// fan is owned) mould builds on lit plants.
inline constexpr int kGoodHumidityLow = 60;
inline constexpr int kGoodHumidityHigh = 80;
inline constexpr int kLowHumidity = 40;
inline constexpr int kMouldAbove = 84;
inline constexpr int kMouldWithoutFanAbove = 49;

// Chooses an Options menu entry (engine/OptionsMenu.h). False, changing nothing, when the
// command gate refuses it.
bool chooseClimateEntry(Game& g, ClimateEntry e);

// The player moves the humidity slider. False, changing nothing, when the command gate refuses
// the slider or the position lies outside 0 to 100.
bool moveHumidity(Game& g, int position);

// Degrees Fahrenheit that a temperature slider position stands for.
double temperatureFahrenheit(int position);

// The heat at the start of step 23. Returns the heat offset, in hours, that the dryness
// warnings of the same step add to each plant's hours since watering.
int heatStep(Game& g);

// Turn steps.
void humidityAndMould(Game& g);
void temperatureStep(Game& g);
void noHumidifier(Game& g);
void lowHumidity(Game& g);

} // namespace canopia
