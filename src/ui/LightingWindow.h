// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog8", "Plant Lighting": the owned lamps and the command that gives one to the plants
// ticked on the main window.

#include "state/GameState.h"
#include "ui/GameDialog.h"

namespace ui {
class OptionRows;
}

class LightingWindow : public GameDialog {
    Q_OBJECT
public:
    LightingWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    ui::OptionRows* rows_ = nullptr;
};
