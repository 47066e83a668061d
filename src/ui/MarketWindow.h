// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog13", "Harvest Value ": the market price per ounce and buying ounces at it.

#include "ui/GameDialog.h"

class QLabel;
class QLineEdit;

class MarketWindow : public GameDialog {
    Q_OBJECT
public:
    MarketWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    QLabel* price_ = nullptr;
    QLineEdit* amount_ = nullptr;
};
