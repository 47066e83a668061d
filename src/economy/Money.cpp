// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Money.h"

#include <array>
#include <cmath>

#include "state/Values.h"

namespace canopia::money {

namespace {

using Int = Wide;

// A scale beyond this belongs to no amount of the game; it would only crowd out the digits
// before the point.
constexpr int kMaxScale = 36;

// The table holds 10^0 through 10^38. Each entry is exact in the 128-bit integer, since 10^38 is
// below its largest value of about 1.7 x 10^38, so scaledUp can shift by up to 38 digits.
constexpr std::array<Int, 39> makePowers() {
    std::array<Int, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<Int, 39> kPow10 = makePowers();
// The largest long long. toPenniesOf uses it to decide whether the units can take the 64-bit path.
constexpr Int kInt64Max = 9223372036854775807LL;

// Multiplies units by 10^by, so scaledUp(1234, 2) gives 123400. Returns nullopt when `by` falls
// outside the table or the product overflows Wide.
std::optional<Int> scaledUp(Int units, int by) {
    if (by < 0 || by >= static_cast<int>(kPow10.size())) return std::nullopt;
    Int out = 0;
    if (__builtin_mul_overflow(units, kPow10[static_cast<size_t>(by)], &out)) return std::nullopt;
    return out;
}

// Reads the 15-digit text of a double: digits, an optional point, an optional exponent.
std::optional<Decimal> parseText(const char* p, const char* end) {
    // The sign, digits and point are read first, then the exponent. "0.125" gives digits 125 and
    // fraction 3, so Decimal{125, 3}.
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    long long digits = 0;
    int fraction = 0;
    bool point = false;
    for (; p < end && ((*p >= '0' && *p <= '9') || *p == '.'); ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        digits = digits * 10 + (*p - '0');
        if (point) ++fraction;
    }
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool down = false;
        if (p < end && (*p == '+' || *p == '-')) down = *p++ == '-';
        for (; p < end && *p >= '0' && *p <= '9'; ++p) exponent = exponent * 10 + (*p - '0');
        if (down) exponent = -exponent;
    }
    // The scale is the number of digits after the point minus the exponent. "1.5e+20" gives scale
    // 1 - 20 = -19, which is folded into units (15 x 10^19, scale 0) so the scale stays 0 or more.
    Decimal d{negative ? -static_cast<Int>(digits) : static_cast<Int>(digits), fraction - exponent};
    if (d.scale < 0) {
        auto up = scaledUp(d.units, -d.scale);
        if (!up) return std::nullopt;
        d = {*up, 0};
    }
    // A value such as 1e-40 needs a scale of 40, so it is refused here and the sums built on it go
    // on in doubles.
    if (d.scale > kMaxScale) return std::nullopt;
    return d;
}

} // namespace

std::optional<Decimal> decimalOf(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // Minus zero also compares equal to 0 here, so it becomes Decimal{0, 0}.
    if (v == 0) return Decimal{};
    // Cash, prices and most ounces have at most four decimals: found without writing a text.
    const double a = std::fabs(v);
    // The shortcut is taken only when a x 10^4 lands on a whole number and dividing back gives
    // exactly a. For example, 1.5 becomes units 15000 at scale 4.
    if (a < 1e9) {
        const double scaled = a * 1e4;
        const double whole = std::nearbyint(scaled);
        if (scaled == whole && whole / 1e4 == a) {
            const auto units = static_cast<Int>(static_cast<long long>(whole));
            return Decimal{v < 0 ? -units : units, 4};
        }
    }
    // Any other value is read back from the 15-digit text that writeNumber writes.
    char text[kNumberTextSize];
    const size_t n = writeNumber(v, text);
    return parseText(text, text + n);
}

// Both terms are brought to the larger scale before adding. 1.5 {15, 1} plus 0.03 {3, 2} becomes
// 150 + 3, giving {153, 2}, which is 1.53.
std::optional<Decimal> add(const Decimal& a, const Decimal& b) {
    const int scale = a.scale > b.scale ? a.scale : b.scale;
    auto x = scaledUp(a.units, scale - a.scale);
    auto y = scaledUp(b.units, scale - b.scale);
    if (!x || !y) return std::nullopt;
    Int sum = 0;
    if (__builtin_add_overflow(*x, *y, &sum)) return std::nullopt;
    return Decimal{sum, scale};
}

// The units multiply and the scales add: 1.5 {15, 1} times 181.33 {18133, 2} gives {271995, 3},
// which is 271.995. Amounts from the four-decimal shortcut give a product at scale 8.
std::optional<Decimal> multiply(const Decimal& a, const Decimal& b) {
    Int product = 0;
    if (__builtin_mul_overflow(a.units, b.units, &product)) return std::nullopt;
    const int scale = a.scale + b.scale;
    if (scale > kMaxScale) return std::nullopt;
    return Decimal{product, scale};
}

Decimal negate(const Decimal& a) { return {-a.units, a.scale}; }

// There are three paths. A scale of 2 or less only needs scaling up. Units that fit 64 bits use
// long long division. Anything larger divides in 128 bits.
double toPenniesOf(const Decimal& d) {
    Int pennies = 0;
    if (d.scale <= 2) {
        auto up = scaledUp(d.units, 2 - d.scale);
        if (!up) return static_cast<double>(d.units) / static_cast<double>(kPow10[static_cast<size_t>(d.scale)]);
        pennies = *up;
    } else if (d.scale - 2 <= 18 && d.units > -kInt64Max && d.units < kInt64Max) {
        // Most amounts fit 64 bits, where the division is a fraction of the wide one's cost.
        const auto units = static_cast<long long>(d.units);
        const auto divisor = static_cast<long long>(kPow10[static_cast<size_t>(d.scale - 2)]);
        const long long rest = units % divisor;
        const long long whole = units / divisor;
        // This is |rest| >= divisor - |rest|, the half test 2|rest| >= divisor written without
        // doubling. For 5.775 {5775, 3}: divisor 10, whole 577, rest 5, and 5 >= 5 rounds to 578.
        // For -5.775 the result is -578.
        const bool half = (rest < 0 ? -rest : rest) >= divisor - (rest < 0 ? -rest : rest);
        pennies = whole + (half ? (units < 0 ? -1 : 1) : 0);
    } else {
        const Int divisor = kPow10[static_cast<size_t>(d.scale - 2)];
        pennies = d.units / divisor;
        const Int rest = d.units % divisor;          // carries the sign of units
        const Int twice = rest < 0 ? -2 * rest : 2 * rest;
        // The remainder truncates toward zero, so the penny moves away from zero in the direction
        // of the sign.
        if (twice >= divisor) pennies += d.units < 0 ? -1 : 1;
    }
    if (pennies == 0) return 0.0;   // no "-0.00"
    // Pennies below 2^53 are whole doubles, so this is the double nearest the decimal.
    return static_cast<double>(pennies) / 100.0;
}

// When the start has no decimal, exact_ begins empty and the whole sum runs in doubles.
Sum::Sum(double start) : exact_(decimalOf(start)), approx_(start) {}

// approx_ takes every term, so it is ready if the exact sum fails. Once exact_ is reset nothing
// sets it again, so one term out of range keeps the rest of the sum in doubles.
Sum& Sum::plusTerm(const std::optional<Decimal>& term, double approx) {
    approx_ += approx;
    if (exact_ && term) exact_ = add(*exact_, *term);
    else exact_.reset();
    return *this;
}

Sum& Sum::plus(double amount) { return plusTerm(decimalOf(amount), amount); }

Sum& Sum::minus(double amount) {
    auto d = decimalOf(amount);
    return plusTerm(d ? std::optional<Decimal>(negate(*d)) : std::nullopt, -amount);
}

Sum& Sum::plusProduct(double price, double quantity) {
    auto p = decimalOf(price), q = decimalOf(quantity);
    return plusTerm(p && q ? multiply(*p, *q) : std::nullopt, price * quantity);
}

// The product is subtracted by negating the price and adding it.
Sum& Sum::minusProduct(double price, double quantity) { return plusProduct(-price, quantity); }

// The double fallback is rounded by toPennies, not toPenniesOf.
double Sum::pennies() const { return exact_ ? toPenniesOf(*exact_) : toPennies(approx_); }

// The sign is read from the exact units. A purchase that lands exactly on zero cash therefore
// gives 0, however the double product rounds, and marketBuy refuses it.
int Sum::sign() const {
    if (exact_) return exact_->units < 0 ? -1 : exact_->units > 0 ? 1 : 0;
    return approx_ < 0 ? -1 : approx_ > 0 ? 1 : 0;
}

} // namespace canopia::money
