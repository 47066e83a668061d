#pragma once
// What the grow and market charts draw: one sample of the room and the market after every turn.
// It only reads the record; no rule looks at it. A long game keeps at most kMaxSamples samples:
// past that, every second old sample is dropped, so the charts keep the whole game's shape in
// bounded memory.

#include <array>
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

    void record(const GameState& s);
    void clear() { samples_.clear(); }
    const std::vector<ChartSample>& samples() const { return samples_; }
    // A restored game (a snapshot) brings its own samples; they are taken as they are, thinned
    // if there are too many.
    void restore(std::vector<ChartSample> samples);

private:
    void thin();
    std::vector<ChartSample> samples_;
};

} // namespace canopia
