// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog9", "Watering and Nutrients": waters and feeds the plants ticked on the main window.
// The method, the four nutrient sliders and what OK does in which order are the game's.

#include <array>

#include "health/Watering.h"
#include "state/GameState.h"
#include "ui/GameDialog.h"

class QLabel;
class QRadioButton;
class QSlider;

class WateringWindow : public GameDialog {
    Q_OBJECT
public:
    WateringWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    QWidget* buildMethodFrame();
    QWidget* buildMoistureFrame();
    QWidget* buildNutrientFrame();

    std::array<QRadioButton*, 4> methods_{};
    std::array<QLabel*, canopia::kSlots> moisture_{};
    std::array<QSlider*, canopia::kNutrientSliders> sliders_{};
};
