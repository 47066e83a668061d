// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart library the program loads when a chart window first opens: the figures drawn with
// Qt Charts. It knows nothing of the game, only the figure it is handed.

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <vector>

#include "ui/ChartCanvas.h"

namespace {

// Five plants, then the price and the cash.
const std::array<QColor, 7> kPalette{
    QColor(0x2e, 0x7d, 0x32), QColor(0x15, 0x65, 0xc0), QColor(0xef, 0x6c, 0x00),
    QColor(0x8e, 0x24, 0xaa), QColor(0xc6, 0x28, 0x28), QColor(0x00, 0x83, 0x8f),
    QColor(0x6d, 0x4c, 0x41)};

// One chart view per panel of the figure, kept in panels_ in the figure's order. draw() reuses
// them while the figure keeps its shape and builds them anew when it does not.
class QtChartsCanvas final : public ChartCanvas {
public:
    explicit QtChartsCanvas(QWidget* parent) : ChartCanvas(parent), layout_(new QVBoxLayout(this)) {
        layout_->setContentsMargins(0, 0, 0, 0);
    }

    // After the shape check, panels_ matches figure.panels one to one, and each panel's series
    // match its lines, so the indexes below stay in range. Ranges, names and points are set in
    // place on the existing series.
    void draw(const ChartFigure& figure) override {
        if (!sameShape(figure)) rebuild(figure);
        for (qsizetype p = 0; p < figure.panels.size(); ++p) {
            const ChartPanel& in = figure.panels[p];
            Panel& out = panels_[static_cast<std::size_t>(p)];
            setRange(out.x, in.x);
            // An axis that was not made, because its title was empty, has no range to set.
            for (std::size_t a = 0; a < out.y.size(); ++a)
                if (out.y[a]) setRange(out.y[a], in.y[a]);
            for (qsizetype l = 0; l < in.lines.size(); ++l) {
                QLineSeries* s = out.lines[static_cast<std::size_t>(l)];
                if (s->name() != in.lines[l].name) s->setName(in.lines[l].name);
                // replace() swaps the whole point list at once, whatever the old count was.
                s->replace(in.lines[l].points);
                // A slot that has had no plant takes no room in the legend.
                for (QLegendMarker* m : out.chart->legend()->markers(s)) m->setVisible(!in.lines[l].points.isEmpty());
            }
        }
    }

private:
    // The chart's parts, owned by Qt objects rather than by this struct: the view owns the chart,
    // and the chart owns the axes and series added to it.
    struct Panel {
        QChart* chart = nullptr;
        QValueAxis* x = nullptr;
        // Index 0 is the left axis and index 1 the right one; an entry is nullptr when its title
        // was empty.
        std::array<QValueAxis*, 2> y{};
        std::vector<QLineSeries*> lines;
    };

    // The figure chose the ends and the step; a label shows as many decimals as the step has.
    static void setRange(QValueAxis* axis, const ChartRange& r) {
        axis->setRange(r.low, r.high);
        // Ticks land on every step from low to high. For example, 0 to 100 in steps of 20 gives
        // 100/20 = 5, plus 1, which is 6 ticks.
        axis->setTickCount(static_cast<int>(std::lround((r.high - r.low) / r.step)) + 1);
        // A step of 0.05 gives -log10 ≈ 1.30 and so 2 decimals. A step of 0.1 gives exactly 1, and
        // the small epsilon keeps rounding error from turning that into 2.
        const int decimals = r.step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(r.step) - 1e-9));
        axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f"));
    }

    // Only the structure is compared: the panel count, the line count per panel and whether a
    // right axis exists.
    bool sameShape(const ChartFigure& f) const {
        if (static_cast<std::size_t>(f.panels.size()) != panels_.size()) return false;
        for (std::size_t p = 0; p < panels_.size(); ++p) {
            const ChartPanel& in = f.panels[static_cast<qsizetype>(p)];
            if (static_cast<std::size_t>(in.lines.size()) != panels_[p].lines.size()) return false;
            if (in.yTitle[1].isEmpty() != (panels_[p].y[1] == nullptr)) return false;
        }
        return true;
    }

    void rebuild(const ChartFigure& f) {
        // Deleting each view also deletes its chart, axes and series. takeAt() returns nullptr
        // once the layout is empty, which ends the loop.
        while (QLayoutItem* item = layout_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        panels_.clear();
        for (const ChartPanel& in : f.panels) {
            Panel out;
            out.chart = new QChart;
            out.chart->setTitle(in.title);
            out.chart->setAnimationOptions(QChart::NoAnimation);
            out.chart->legend()->setAlignment(Qt::AlignBottom);
            out.x = new QValueAxis;
            out.x->setTitleText(in.xTitle);
            out.chart->addAxis(out.x, Qt::AlignBottom);
            for (std::size_t a = 0; a < out.y.size(); ++a) {
                if (in.yTitle[a].isEmpty()) continue;
                out.y[a] = new QValueAxis;
                out.y[a]->setTitleText(in.yTitle[a]);
                // The right axis has steps of its own: its grid would cross the left one's.
                out.y[a]->setGridLineVisible(a == 0);
                out.chart->addAxis(out.y[a], a == 0 ? Qt::AlignLeft : Qt::AlignRight);
            }
            for (const ChartLine& line : in.lines) {
                auto* s = new QLineSeries;
                s->setName(line.name);
                // Colours wrap around the palette. For example, colour 8 gives 8 % 7 = 1, the
                // second colour.
                QPen pen(kPalette[static_cast<std::size_t>(line.colour) % kPalette.size()]);
                pen.setWidthF(2);
                s->setPen(pen);
                out.chart->addSeries(s);
                s->attachAxis(out.x);
                // A line meant for the right axis falls back to the left one when the panel has no
                // right axis. With neither axis, it is tied to x only.
                QValueAxis* y = out.y[line.axis == 1 && out.y[1] ? 1 : 0];
                if (y) s->attachAxis(y);
                out.lines.push_back(s);
            }
            auto* view = new QChartView(out.chart);
            view->setRenderHint(QPainter::Antialiasing);
            view->setAccessibleName(in.title);
            // With equal stretch, the panels share the canvas height evenly.
            layout_->addWidget(view, 1);
            panels_.push_back(out);
        }
    }

    QVBoxLayout* layout_;
    std::vector<Panel> panels_;
};

} // namespace

// C linkage keeps the symbol name plain, so the program can look the factory up by name in the
// loaded library.
extern "C" Q_DECL_EXPORT ChartCanvas* canopiaMakeChartCanvas(QWidget* parent) { return new QtChartsCanvas(parent); }
