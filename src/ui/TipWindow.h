// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "frmTip", "Tip of the Day": a random line of the tip file, and "Next Tip".

#include "progress/Tips.h"
#include "ui/GameDialog.h"

class QLabel;

class TipWindow : public GameDialog {
    Q_OBJECT
public:
    TipWindow(WindowHub& hub, QWidget* parent);

    const canopia::TipWindow& model() const { return model_; }

protected:
    void refreshView() override;
    void showEvent(QShowEvent* event) override;

private:
    canopia::TipWindow model_;
    QLabel* tip_ = nullptr;
};
