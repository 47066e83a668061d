// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <array>

#include "state/GameState.h"
#include "ui/UiText.h"

namespace ui {

namespace {

using canopia::ChartSample;

// Grows a range to take in v.
struct Extent {
    bool any = false;
    double low = 0, high = 0;
    void take(double v) {
        if (!any) {
            low = high = v;
            any = true;
        } else {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // The axis to draw: taking in the data and the floor and ceiling asked for (none by
    // default), at least `span` wide, with its ends on whole steps. An end the data sets keeps a
    // small margin, so that a line does not run along the chart's frame; an end at a floor or
    // ceiling keeps none.
    ChartRange range(double span, double floor = kNone, double ceiling = -kNone, bool margin = true) const {
        double lo = std::min(any ? low : 0.0, floor);
        double hi = std::max(any ? high : lo, ceiling);
        const bool dataLow = any && low < floor;
        bool dataHigh = any && high > ceiling;
        if (hi - lo < span) {
            hi = lo + span;
            dataHigh = false;
        }
        if (margin) {
            const double pad = (hi - lo) * 0.03;
            if (dataLow) lo -= pad;
            if (dataHigh) hi += pad;
        }
        return niceRange(lo, hi);
    }
    static constexpr double kNone = std::numeric_limits<double>::infinity();
};

// A line never needs more points than a chart is wide: past kMaxPoints, each run of samples
// that falls on about one pixel column keeps its lowest and its highest point, in their order,
// so every peak and trough still shows; the first and the latest points always stay.
constexpr qsizetype kMaxPoints = 1024;

void thinLine(QList<QPointF>& points) {
    const qsizetype n = points.size();
    if (n <= kMaxPoints) return;
    const qsizetype buckets = kMaxPoints / 2 - 1;
    const qsizetype width = (n + buckets - 1) / buckets;
    QList<QPointF> out;
    out.reserve(kMaxPoints + 2);
    out.append(points.front());
    for (qsizetype start = 1; start < n - 1; start += width) {
        const qsizetype end = std::min(n - 1, start + width);
        qsizetype lo = start, hi = start;
        for (qsizetype i = start + 1; i < end; ++i) {
            if (points[i].y() < points[lo].y()) lo = i;
            if (points[i].y() > points[hi].y()) hi = i;
        }
        out.append(points[std::min(lo, hi)]);
        if (lo != hi) out.append(points[std::max(lo, hi)]);
    }
    out.append(points.back());
    points = std::move(out);
}

} // namespace

ChartRange niceRange(double low, double high) {
    if (!(high > low)) high = low + 1;
    constexpr double kMaxSteps = 8;
    const double rough = (high - low) / kMaxSteps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double m : {1.0, 2.0, 5.0}) {
        // A hair of tolerance: (high - low) / 8 computed as 0.2000000001 still takes 0.2.
        if (m * power >= rough * (1 - 1e-9)) {
            step = m * power;
            break;
        }
    }
    // The same hair at the ends: 159.8 / 0.2 may come out as 798.9999999.
    const double first = std::floor(low / step + 1e-9);
    const double last = std::ceil(high / step - 1e-9);
    return {first * step, std::max(last, first + 1) * step, step};
}

ChartFigure growFigure(const std::vector<ChartSample>& samples) {
    const auto runs = canopia::plantRuns(samples);
    std::array<const canopia::PlantRun*, canopia::kSlots> latest{};
    for (const auto& run : runs) latest[static_cast<std::size_t>(run.slot - 1)] = &run;

    ChartPanel height;
    height.title = Canopia::tr("Height");
    height.yTitle[0] = Canopia::tr("Height (cm)");
    ChartPanel health;
    health.title = Canopia::tr("Health");
    health.yTitle[0] = Canopia::tr("Health bar");
    Extent days, cm, bar;
    for (std::size_t k = 0; k < latest.size(); ++k) {
        ChartLine h{Canopia::tr("Plant %1").arg(k + 1), {}, 0, static_cast<int>(k)};
        ChartLine b = h;
        if (const canopia::PlantRun* run = latest[k]) {
            h.points.reserve(static_cast<qsizetype>(run->last - run->first + 1));
            b.points.reserve(h.points.capacity());
            for (std::size_t i = run->first; i <= run->last; ++i) {
                const ChartSample& c = samples[i];
                const double x = canopia::daysSincePotted(*run, c);
                const auto& p = c.plants[k];
                h.points.append(QPointF(x, p.height));
                b.points.append(QPointF(x, p.bar));
                days.take(x);
                cm.take(p.height);
                bar.take(p.bar);
            }
        }
        thinLine(h.points);
        thinLine(b.points);
        height.lines.append(std::move(h));
        health.lines.append(std::move(b));
    }
    for (ChartPanel* panel : {&height, &health}) {
        panel->xTitle = Canopia::tr("Days since potting");
        panel->x = days.range(1, 0, 0, false);
    }
    height.y[0] = cm.range(1, 0);
    health.y[0] = bar.range(1, 0, 100);
    ChartFigure f;
    f.panels = {std::move(height), std::move(health)};
    return f;
}

ChartFigure marketFigure(const std::vector<ChartSample>& samples) {
    ChartPanel market;
    market.title = Canopia::tr("Market");
    market.xTitle = Canopia::tr("Game day");
    market.yTitle = {Canopia::tr("Price per ounce (£)"), Canopia::tr("Cash (£)")};
    ChartLine price{Canopia::tr("Price per ounce"), {}, 0, 5};
    ChartLine cash{Canopia::tr("Cash"), {}, 1, 6};
    price.points.reserve(static_cast<qsizetype>(samples.size()));
    cash.points.reserve(static_cast<qsizetype>(samples.size()));
    Extent day, pounds, money;
    for (const ChartSample& c : samples) {
        const double x = canopia::dayPosition(c.ref);
        price.points.append(QPointF(x, c.price));
        cash.points.append(QPointF(x, c.cash));
        day.take(x);
        pounds.take(c.price);
        money.take(c.cash);
    }
    thinLine(price.points);
    thinLine(cash.points);
    const double firstDay = day.any ? day.low : 1;
    market.x = day.range(1, firstDay, firstDay, false);
    // The price takes the range it moves in; the cash axis always shows where zero is, the
    // line the game ends below.
    market.y[0] = pounds.range(1);
    market.y[1] = money.range(1, 0, 0);
    market.lines = {std::move(price), std::move(cash)};
    ChartFigure f;
    f.panels = {std::move(market)};
    return f;
}

} // namespace ui
