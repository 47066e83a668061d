// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grow chart and the market chart: windows of the player's own that read the game's
// per-turn samples and change nothing. They redraw after every command while they show, and
// only when a turn has added something. The charting library is loaded when the first chart
// opens, never at start-up.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/ChartFigure.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class ChartCanvas;
class WindowHub;

class ChartWindow : public QWidget {
public:
    enum class Kind { Grow, Market };
    ChartWindow(WindowHub& hub, Kind kind, QWidget* parent = nullptr);

    // Draws the latest samples if they changed since the last drawing.
    void refresh();
    // The drawing side, or nullptr when the charting library could not be loaded (the window
    // then says why).
    ChartCanvas* canvas() const { return canvas_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Escape closes the chart, as it closes every other window of the game.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();

    WindowHub& hub_;
    Kind kind_;
    ChartCanvas* canvas_ = nullptr;
    QLabel* note_ = nullptr;
    bool built_ = false;
    std::uint64_t drawn_ = ~std::uint64_t{0};
};

// Where a window of `size` (its frame included) opens beside the window at `beside`, within
// `area`: to its right at its top, else to its left; where neither side has room, against the
// edge of the side with more room, covering as little of it as the area allows. A window
// larger than the area is made to fit.
QRect placeBeside(const QRect& beside, const QSize& size, const QRect& area);

// Loads the charting library (once) and makes a canvas; nullptr with `why` set when it cannot.
ChartCanvas* makeChartCanvas(QWidget* parent, QString* why);

// The View menu's "Grow Chart" and "Market Chart": each opens its window, built on first use.
class ChartMenu : public QObject {
public:
    ChartMenu(WindowHub& hub, QWidget* mainWindow);
    void addEntries(QMenu* view);
    // The window, built now if needed.
    ChartWindow* window(ChartWindow::Kind kind);
    void open(ChartWindow::Kind kind);

private:
    // The first opening puts the chart beside the grow room; later ones leave it where the
    // player put it.
    void place(ChartWindow* w);

    WindowHub& hub_;
    QWidget* main_;
    std::array<QPointer<ChartWindow>, 2> windows_{};
    std::array<bool, 2> placed_{};
    // The chart keys work from the charts too.
    QList<QAction*> keys_;
};
