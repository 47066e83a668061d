// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog3", "Pot Size": compost bags, pot sizes and mix additives for potting and transplanting
// the plants ticked on the main window.

#include <array>

#include "state/GameState.h"
#include "ui/GameDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace ui {
class OptionRows;
}

class PotWindow : public GameDialog {
    Q_OBJECT
public:
    PotWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;   // Escape (and a close box) is Cancel

private:
    QWidget* buildCompostFrame();
    QWidget* buildSizeFrame();
    QWidget* buildMixFrame();

    // Each bag's row goes on with its contents and its "Discard" button.
    struct Bag {
        QLabel* contents = nullptr;
        QPushButton* discard = nullptr;
    };
    ui::OptionRows* bags_ = nullptr;
    std::array<Bag, canopia::kCompostBags> bagCells_{};
    ui::OptionRows* sizes_ = nullptr;
    QCheckBox* vermiculite_ = nullptr;
    QCheckBox* perlite_ = nullptr;
};
