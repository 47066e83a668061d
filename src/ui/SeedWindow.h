// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "form3", "Seeds": the seed stock and the "Germinate" command.

#include "state/GameState.h"
#include "ui/GameDialog.h"

namespace ui {
class OptionRows;
}

class SeedWindow : public GameDialog {
    Q_OBJECT
public:
    SeedWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;   // Escape (and a close box) is Close

private:
    ui::OptionRows* rows_ = nullptr;
};
