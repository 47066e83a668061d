// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dialog1", "Previous Information": every message the game recorded, oldest first.

#include <string>
#include <vector>

#include "ui/GameDialog.h"

class QListWidget;

class HistoryWindow : public GameDialog {
    Q_OBJECT
public:
    HistoryWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;   // Escape (and a close box) is Close
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* list_ = nullptr;
    // The list keeps the newest entry in view while the rows take their heights, until the
    // player scrolls away from it.
    bool atNewest_ = true;
    std::vector<std::string> shown_;   // what the list holds, to add only what is new
};
