// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the grow and market charts draw: one sample of the room and the market after every turn.
// It only reads the record; no rule looks at it. A long game keeps at most kMaxSamples samples:
// past that, every second old sample is dropped, so the charts keep the whole game's shape in
// bounded memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace canopia {

struct GameState;

struct PlantSample {
    std::uint8_t status = 0;  // PlantStatus as a number; 0 (Empty): no plant in the slot
    std::int16_t days = -1;   // the plant's `days`, -1 while unset
    float height = 0;         // cm
    float bar = 0;            // the health bar's value
};

struct ChartSample {
    std::int32_t ref = 0;     // the turn counter after the turn
    std::int32_t dayref = 0;  // the game day after the turn
    double price = 0;         // p1, the market price per ounce
    double cash = 0;
    std::array<PlantSample, 5> plants{};
};

class ChartHistory {
public:
    static constexpr std::size_t kMaxSamples = 16384;
    // Room for this many more samples is made at a time, so a game's history holds little more
    // than its own samples instead of up to twice as many.
    static constexpr std::size_t kGrowth = 1024;

    // A turn whose clock is behind the last sample's (a new game, an older saved game loaded,
    // the clock set back) begins another game's history; the last turn recorded again replaces
    // its sample.
    void record(const GameState& s);
    // What record() does with the sample it takes: a kept game's journal replays its samples so.
    void add(const ChartSample& c);
    void clear();
    const std::vector<ChartSample>& samples() const { return samples_; }
    // A restored game (a snapshot) brings its own samples; they are taken as they are, thinned
    // if there are too many.
    void restore(std::vector<ChartSample> samples);
    // Changes whenever the samples do, so a chart redraws only when there is something new.
    std::uint64_t revision() const { return revision_; }

    // What keeping the game reads to write only what is new: the samples as they were at the
    // last clear or restore (`generation`, unique in the program's run), then `adds` samples
    // added; the newest kRecent of them can be had again by their number (adds - kRecent < k
    // <= adds).
    static constexpr std::size_t kRecent = 64;
    std::uint64_t generation() const { return generation_; }
    std::uint64_t adds() const { return adds_; }
    const ChartSample& added(std::uint64_t k) const { return recent_[k % kRecent]; }

private:
    void thin();
    void replaced();
    static std::uint64_t nextGeneration();
    std::vector<ChartSample> samples_;
    std::uint64_t revision_ = 0;
    std::uint64_t generation_ = nextGeneration();
    std::uint64_t adds_ = 0;
    std::array<ChartSample, kRecent> recent_{};
};

// The game's calendar, from the turn counter: turns 1 to 4 (06:00 to 24:00) are day 1, and
// before the first turn it is day 1 too. Seven days make a week.
int gameDay(std::int32_t ref);
int gameWeek(std::int32_t ref);
// Where a turn falls on a continuous day axis: day 1 06:00 at 1.0, then a quarter per turn.
double dayPosition(std::int32_t ref);

// A plant that stood in a pot: a slot's unbroken run of samples whose status is Planted,
// Vegetating or Flowering. It was potted before the turn of its first sample, so that sample
// lies a quarter day after the potting.
struct PlantRun {
    int slot = 1;                 // 1 to 5
    std::size_t first = 0;        // index of its first sample
    std::size_t last = 0;         // index of its last sample
    std::int32_t pottedRef = 0;   // the turn counter when it was potted
};
bool isPottedStatus(std::uint8_t status);
// Every plant run, in the order their first samples come, slot order within one sample.
std::vector<PlantRun> plantRuns(const std::vector<ChartSample>& samples);
// Days from the potting to a sample of the same plant.
inline double daysSincePotted(const PlantRun& run, const ChartSample& sample) {
    return (sample.ref - run.pottedRef) / 4.0;
}

} // namespace canopia
