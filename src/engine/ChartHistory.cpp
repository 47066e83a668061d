#include "engine/ChartHistory.h"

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
        out.days = p.days.isSet() ? static_cast<std::int16_t>(p.days.value()) : std::int16_t{-1};
        out.height = static_cast<float>(p.height);
        out.bar = static_cast<float>(p.bar);
    }
    samples_.push_back(c);
    if (samples_.size() > kMaxSamples) thin();
}

void ChartHistory::restore(std::vector<ChartSample> samples) {
    samples_ = std::move(samples);
    while (samples_.size() > kMaxSamples) thin();
}

// Keeps every second sample of the older half and the newer half whole, so the latest turns
// stay turn by turn while the shape of the whole game survives.
void ChartHistory::thin() {
    const std::size_t half = samples_.size() / 2;
    std::size_t w = 0;
    for (std::size_t r = 0; r < half; r += 2) samples_[w++] = samples_[r];
    for (std::size_t r = half; r < samples_.size(); ++r) samples_[w++] = samples_[r];
    samples_.resize(w);
}

} // namespace canopia
