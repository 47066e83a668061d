// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four shops, all titled "Shopping": "dialog2" seeds, "Dialog4" compost and pots,
// "Dialog5" lights, "Dialog7" equipment. One class; the shop decides the list and the frame.

#include "state/GameState.h"
#include "ui/GameDialog.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

class ShopWindow : public GameDialog {
    Q_OBJECT
public:
    ShopWindow(WindowHub& hub, canopia::ShopId shop, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    void fillList();

    canopia::ShopId shop_;
    QComboBox* list_ = nullptr;
    QPlainTextEdit* info_ = nullptr;
    QLabel* price_ = nullptr;
    QLabel* budget_ = nullptr;
};
