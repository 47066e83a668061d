#include "engine/Random.h"

#include <cmath>

#include "state/Values.h"

namespace canopia {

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
