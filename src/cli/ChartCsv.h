// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The charts' samples as comma-separated values, for players who draw their own plots.

#include <string>
#include <vector>

#include "engine/ChartHistory.h"

namespace canopia::cli {

// The header line first, then one line per sample, oldest first. Per sample: the turn counter
// `ref`, the game `day` (day 1 at the start) and its quarter `dayref`, the market `price` per
// ounce and the `cash`; then for each slot N, pN_status (the status word, empty for a free
// slot), pN_since_potted (days since the plant was potted, in quarter days; empty while no
// potted plant stands there), pN_days (the plant's own day counter; empty while unset),
// pN_height (cm) and pN_health (the health bar's value).
std::vector<std::string> chartCsv(const std::vector<ChartSample>& samples);

} // namespace canopia::cli
