// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chart window draws, prepared by the game's side and handed whole to the drawing
// library, which knows nothing of the game: panels of lines against a shared horizontal axis,
// each line on the left or the right value axis.

#include <QList>
#include <QPointF>
#include <QString>
#include <array>

struct ChartLine {
    QString name;
    QList<QPointF> points;   // in order of x
    int axis = 0;            // 0: the left value axis, 1: the right one
    int colour = 0;          // an index into the drawing library's palette
};

// An axis: its ends and the distance between its labelled ticks, which divides high - low.
struct ChartRange {
    double low = 0;
    double high = 1;
    double step = 0.25;
};

struct ChartPanel {
    QString title;
    QString xTitle;
    ChartRange x;
    std::array<QString, 2> yTitle;   // an empty right title: the panel has no right axis
    std::array<ChartRange, 2> y;
    QList<ChartLine> lines;
};

struct ChartFigure {
    QList<ChartPanel> panels;
};
