// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Form2", "Set Level": changes the level of the game in progress.

#include "ui/GameDialog.h"

class QButtonGroup;

class LevelWindow : public GameDialog {
    Q_OBJECT
public:
    LevelWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;

private:
    QButtonGroup* levels_ = nullptr;
};
