// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing side of the chart windows. It lives in a library of its own, loaded the first time
// a chart is opened, so that the program does not load the charting library at start-up.

#include <QWidget>

#include "ui/ChartFigure.h"

class ChartCanvas : public QWidget {
public:
    using QWidget::QWidget;
    // Draws the figure, replacing what was drawn before. Panels and lines keep their places
    // between figures of the same shape, so a redraw only moves points.
    virtual void draw(const ChartFigure& figure) = 0;
};

// What the chart library exports, by this name, with C linkage.
using MakeChartCanvas = ChartCanvas* (*)(QWidget* parent);
inline constexpr const char* kMakeChartCanvasSymbol = "canopiaMakeChartCanvas";
