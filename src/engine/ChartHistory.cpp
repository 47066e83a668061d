// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ChartHistory.h"

#include <algorithm>

#include "state/GameState.h"

namespace canopia {

void ChartHistory::record(const GameState& s) {
    ChartSample c;
    c.ref = s.main.ref;
    c.dayref = s.main.dayref;
    c.price = s.market.p1;
    c.cash = s.main.budget;
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = s.slot(n);
        PlantSample& out = c.plants[static_cast<std::size_t>(n - 1)];
        out.status = static_cast<std::uint8_t>(p.status);
        out.days = p.days.isSet() ? static_cast<std::int16_t>(std::clamp(p.days.value(), -1, 32767))
                                  : std::int16_t{-1};
        out.height = static_cast<float>(p.height);
        out.bar = static_cast<float>(p.bar);
    }
    add(c);
}

void ChartHistory::add(const ChartSample& c) {
    ++adds_;
    recent_[adds_ % kRecent] = c;
    // The charts draw against the clock, which only moves on within one game: a clock behind the
    // last sample's (a new game, an older saved game loaded, the clock set back) begins another
    // game's history, and the last turn recorded again keeps its latest state.
    if (!samples_.empty() && c.ref < samples_.back().ref) samples_.clear();
    if (!samples_.empty() && c.ref == samples_.back().ref) {
        samples_.back() = c;
        ++revision_;
        return;
    }
    if (samples_.size() >= kMaxSamples) thin();
    if (samples_.size() == samples_.capacity())
        samples_.reserve(std::min(kMaxSamples, samples_.capacity() + kGrowth));
    samples_.push_back(c);
    ++revision_;
}

void ChartHistory::clear() {
    samples_.clear();
    replaced();
}

std::uint64_t ChartHistory::nextGeneration() {
    static std::uint64_t last = 0;   // one thread plays the game
    return ++last;
}

void ChartHistory::replaced() {
    generation_ = nextGeneration();
    adds_ = 0;
    ++revision_;
}

void ChartHistory::restore(std::vector<ChartSample> samples) {
    samples_ = std::move(samples);
    while (samples_.size() > kMaxSamples) thin();
    if (samples_.capacity() > kMaxSamples) samples_.shrink_to_fit();
    replaced();
}

// Keeps every second sample of the older half and the newer half whole, so the latest turns
// stay turn by turn while the shape of the whole game survives. The very first sample always
// stays.
void ChartHistory::thin() {
    const std::size_t half = samples_.size() / 2;
    std::size_t w = 0;
    for (std::size_t r = 0; r < half; r += 2) samples_[w++] = samples_[r];
    for (std::size_t r = half; r < samples_.size(); ++r) samples_[w++] = samples_[r];
    samples_.resize(w);
}

int gameDay(std::int32_t ref) { return ref <= 0 ? 1 : static_cast<int>((static_cast<std::int64_t>(ref) + 3) / 4); }

int gameWeek(std::int32_t ref) { return (gameDay(ref) - 1) / 7 + 1; }

double dayPosition(std::int32_t ref) { return (static_cast<double>(ref) + 3.0) / 4.0; }

bool isPottedStatus(std::uint8_t status) {
    const auto st = static_cast<PlantStatus>(status);
    return st == PlantStatus::Planted || st == PlantStatus::Vegetating || st == PlantStatus::Flowering;
}

std::vector<PlantRun> plantRuns(const std::vector<ChartSample>& samples) {
    std::vector<PlantRun> runs;
    std::array<std::ptrdiff_t, kSlots> open{};   // index into runs of the slot's growing plant, or -1
    open.fill(-1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (!isPottedStatus(samples[i].plants[k].status)) {
                open[k] = -1;
                continue;
            }
            if (open[k] < 0) {
                open[k] = static_cast<std::ptrdiff_t>(runs.size());
                runs.push_back(PlantRun{static_cast<int>(k) + 1, i, i, samples[i].ref - 1});
            }
            runs[static_cast<std::size_t>(open[k])].last = i;
        }
    }
    return runs;
}

} // namespace canopia
