// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Beside a plant's picture: a small mark for each thing the plant lacks now, each with the
// game's words for it as its tooltip. The marks only read the game's table of needs.

#include <QWidget>
#include <array>

#include "state/GameState.h"
#include "turn/Needs.h"

class QLabel;

class NeedMarks : public QWidget {
    Q_OBJECT
public:
    explicit NeedMarks(int slot, QWidget* parent = nullptr);
    // Shows the marks of the plant's needs in `s`.
    void showNeeds(const canopia::GameState& s);

private:
    void build();

    int n_;
    std::array<QLabel*, canopia::kNeeds> marks_{};
};

namespace ui {
// The tab title of plant n: its number, and a mark when it lacks anything.
QString plantTabTitle(int n, canopia::NeedSet needs);
// The status bar's word on the room: "" when no plant lacks anything.
QString plantsInNeedText(int plants);
} // namespace ui
