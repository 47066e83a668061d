// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog": the game settings a new game starts with.

#include "ui/GameDialog.h"

class QButtonGroup;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

class SettingsWindow : public GameDialog {
    Q_OBJECT
public:
    SettingsWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;   // Escape (and a close box) is Cancel
    bool focusNextPrevChild(bool next) override;

private:
    QLineEdit* budget_ = nullptr;
    QLineEdit* personal_ = nullptr;
    QButtonGroup* levels_ = nullptr;
    QPushButton* ok_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
