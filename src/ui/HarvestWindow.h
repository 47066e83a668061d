// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog10", "Harvesting": the plants that can be cut with their yields, the six stash rows
// with their sale marks, and the cash in the "Money" box.

#include "state/GameState.h"
#include "ui/GameDialog.h"

class QLabel;
namespace ui {
class OptionRows;
}

class HarvestWindow : public GameDialog {
    Q_OBJECT
public:
    HarvestWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    QWidget* buildPlantFrame();
    QWidget* buildStashFrame();

    ui::OptionRows* plants_ = nullptr;
    ui::OptionRows* stash_ = nullptr;
    QLabel* money_ = nullptr;
};
