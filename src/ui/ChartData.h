// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the two chart windows, made from the game's per-turn samples.

#include <vector>

#include "engine/ChartHistory.h"
#include "ui/ChartFigure.h"

namespace ui {

// The axis for values from `low` to `high`: its step is the smallest of 1, 2 or 5 times a power
// of ten that spans them in eight steps, and its ends are the whole steps around them (ten steps
// at most).
ChartRange niceRange(double low, double high);

// Each slot's latest potted plant: its height and its health (the bar) against the days since
// it was potted, one panel each.
ChartFigure growFigure(const std::vector<canopia::ChartSample>& samples);
// The price per ounce (left axis) and the cash (right axis) against the game day.
ChartFigure marketFigure(const std::vector<canopia::ChartSample>& samples);

} // namespace ui
