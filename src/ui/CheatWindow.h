// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog12", "Cheat Passwords": a hidden code box, the cheat's description and "Activate Cheat".

#include <QVariantAnimation>

#include "ui/GameDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class CheatWindow : public GameDialog {
    Q_OBJECT
public:
    CheatWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;   // Escape (and a close box) is Cancel

private:
    QLineEdit* code_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QPushButton* activate_ = nullptr;
    QProgressBar* progress_ = nullptr;
    // The game fills the bar at once; the window lets it run up for the eye only.
    QVariantAnimation fill_;
    int shownProgress_ = 0;
};
