// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Watering and Nutrients" window "Dialog9" and the soil moisture of the plants.

#include <array>
#include <string>

#include "engine/Game.h"
#include "state/Text.h"

namespace canopia {

// What the window shows besides the record: its captions, in the order of its controls.
namespace wateringText {
inline constexpr const char* Title = CANOPIA_TEXT("Game", "Watering and Nutrients");
inline constexpr const char* MethodFrame = CANOPIA_TEXT("Game", "Watering Method");
inline constexpr std::array<const char*, 4> Methods{CANOPIA_TEXT("Game", "Light Spray"), CANOPIA_TEXT("Game", "Light Watering"), CANOPIA_TEXT("Game", "Water Until Soaked"), CANOPIA_TEXT("Game", "None")};
inline constexpr const char* MoistureFrame = CANOPIA_TEXT("Game", "Moisture Levels (ml)");
inline constexpr std::array<const char*, 4> Sliders{"A", "B", "C", "D"};
inline constexpr std::array<const char*, 3> Scale{"0.0", "1.0", "2.0"};
inline constexpr const char* ScaleUnit = CANOPIA_TEXT("Game", "GRAMS");
inline constexpr std::array<const char*, 4> Key{CANOPIA_TEXT("Game", "A - Calcium"), CANOPIA_TEXT("Game", "B - Nitrogen"), CANOPIA_TEXT("Game", "C - Phosphours"), CANOPIA_TEXT("Game", "D - Potassium")};
inline constexpr const char* Information =
    CANOPIA_TEXT("Game", "Nitrogen, Phosphours and Potassium are the three main elements that will effect a plants growth and health. Calcium can be used to control the pH of your compost.");
} // namespace wateringText

inline constexpr int kNutrientSliders = 4;
// Every turn adds this many hours to the hours since watering and since feeding.
inline constexpr int kTurnHours = 6;
// From this many hours without water a plant suffers every turn.
inline constexpr double kDryHours = 78;
// A pot holding this much water or more is drowned.
inline constexpr double kDrownedMoisture = 1000;
inline constexpr int kSliderMax = 10;      // one position is 0.2 grams

WateringMethod wateringMethod(const GameState& s);
// Slider 1..4 (A calcium, B nitrogen, C phosphorus, D potassium); its position 0..10.
int wateringSlider(const GameState& s, int slider);
// Plant n's moisture box.
std::string moistureBox(const GameState& s, int n);

void openWateringWindow(Game& g);      // main window "Water"
void wateringCancel(Game& g);          // "Cancel": hides the window, keeps its choices
void wateringChooseMethod(Game& g, WateringMethod m);
// Moves a slider. False, changing nothing, for a slider or position out of range.
bool wateringSetSlider(Game& g, int slider, int position);
// "OK": feeds and waters the selected plants.
void wateringOk(Game& g);

// Waters plant n with a light spray, a light watering or a soaking.
void waterPlant(Game& g, int n, WateringMethod m);

// Writes plant n's hours since watering; a plant left 78 hours or more suffers for it.
void setWatered(PlantSlot& p, Hours watered);

// The most water the pot of plant n can lose in the next turn's moisture loss.
double mostMoistureLoss(const GameState& s, int n);
// No pot loses more than this in a turn, whatever its plant, size and day.
inline constexpr double kMostTurnLoss = 92;

// Hours by which heat brings the dryness warnings forward.
int heatOffset(const GameState& s);

// Turn steps.
void hoursSinceWatering(Game& g);
// Dryness warnings, brought forward by the heat step's offset, and death by drought. The turn
// hands on the offset its heat step found; without one it is worked out afresh.
void wateringAndDryness(Game& g, int heatOffset);
void wateringAndDryness(Game& g);
void neverWateredWarning(Game& g);
void moistureLoss(Game& g);
void overwateringWarning(Game& g);

} // namespace canopia
