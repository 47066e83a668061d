// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Random.h"

#include <cmath>

#include "state/Values.h"

namespace canopia {

void Twister64::seed(std::uint64_t seed) {
    state_[0] = seed;
    for (int i = 1; i < kWords; ++i) {
        const std::uint64_t prev = state_[i - 1];
        state_[i] = 6364136223846793005ULL * (prev ^ (prev >> 62)) + static_cast<std::uint64_t>(i);
    }
    next_ = kWords;   // the first draw twists
}

void Twister64::refill() {
    constexpr int n = kWords, m = 156;
    constexpr std::uint64_t upper = ~std::uint64_t{0} << 31, lower = ~upper;
    constexpr std::uint64_t matrix = 0xB5026F5AA96619E9ULL;
    // Written without branches or wrap-around indices, so the compiler can do two words at once.
    auto twisted = [&](std::uint64_t hi, std::uint64_t lo, std::uint64_t far) {
        const std::uint64_t y = (hi & upper) | (lo & lower);
        return far ^ (y >> 1) ^ ((0 - (y & 1)) & matrix);
    };
    int i = 0;
    for (; i < n - m; ++i) state_[i] = twisted(state_[i], state_[i + 1], state_[i + m]);
    for (; i < n - 1; ++i) state_[i] = twisted(state_[i], state_[i + 1], state_[i + m - n]);
    state_[n - 1] = twisted(state_[n - 1], state_[0], state_[m - 1]);
    for (int k = 0; k < n; ++k) {
        std::uint64_t z = state_[k];
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        z ^= z >> 43;
        out_[k] = z;
    }
    next_ = 0;
}

double Random::clampUnit(double u) {
    if (!(u >= 0.0)) return 0.0;                    // NaN and negatives
    if (u >= 1.0) return std::nextafter(1.0, 0.0);
    return u;
}

double Random::special() {
    if (!queue_.empty()) {
        double u = queue_.front();
        queue_.pop_front();
        noteSpecial();
        return u;
    }
    if (constant_) return *constant_;
    return source_ ? clampUnit(source_->next()) : seeded_.next();
}

int Random::rounded(int n) {
    // Halves away from zero, as std::lround, without the library call: |n × u| <= |n|.
    const long long r = detail::nearestWhole(uniform() * n);
    return static_cast<int>(r < 0 ? 0 : (r > n ? n : r));
}

} // namespace canopia
