#pragma once
// The figures of the two chart windows, made from the game's per-turn samples.

#include <vector>

#include "engine/ChartHistory.h"
#include "ui/ChartFigure.h"

namespace ui {

// Each slot's latest potted plant: its height and its health (the bar) against the days since
// it was potted, one panel each.
ChartFigure growFigure(const std::vector<canopia::ChartSample>& samples);
// The price per ounce (left axis) and the cash (right axis) against the game day.
ChartFigure marketFigure(const std::vector<canopia::ChartSample>& samples);

} // namespace ui
