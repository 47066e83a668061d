// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small value types and text conversions shared by every rule.
//
// Many fields of the game show a placeholder word ("D", "G", "L"...) until they first get a
// number. The rules treat such a field as 0, the display and the saved file write the word.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace canopia {

std::string formatNumber(double v);

// A number that may still be unset. Unset counts as 0 in arithmetic and is shown as the
// placeholder word the field was declared with.
template <class T>
class Unset {
public:
    constexpr explicit Unset(const char* word) : word_(word) {}

    bool isSet() const { return value_.has_value(); }
    T value() const { return value_.value_or(T{}); }
    const char* word() const { return word_; }
    void set(T v) { value_ = v; }
    void unset() { value_.reset(); }

    Unset& operator=(T v) { value_ = v; return *this; }
    // Copies keep this field's own placeholder word.
    Unset& operator=(const Unset& o) { value_ = o.value_; return *this; }
    Unset(const Unset&) = default;

    // An unset value never equals a number, even 0: "G" is never the turn a timer falls on.
    bool equals(T v) const { return value_.has_value() && *value_ == v; }

    std::string text() const {
        if (!value_) return word_;
        if constexpr (std::is_integral_v<T>) return std::to_string(*value_);
        else return formatNumber(*value_);
    }

private:
    const char* word_;
    std::optional<T> value_;
};

// Turn numbers, day counts, rows and counters.
using UnsetInt = Unset<int>;
using UnsetNum = Unset<double>;

// Hours since water or nutrients were last added: empty, "never" (potted, not yet given any)
// or a number of hours.
struct Hours {
    enum class Kind { Empty, Never, Value };
    Kind kind = Kind::Empty;
    double hours = 0;

    static Hours never() { return {Kind::Never, 0}; }
    static Hours of(double h) { return {Kind::Value, h}; }
    bool isNumber() const { return kind == Kind::Value; }
    double value() const { return kind == Kind::Value ? hours : 0.0; }
    std::string text() const;
    bool operator==(const Hours&) const = default;
};

// Numbers the way the game writes them into a text box: at most 15 significant digits,
// trailing zeros dropped (159.94, not 159.94000000000001; 200, not 200.00).
std::string formatNumber(double v);

// The same text written into a buffer, for the turn's steps that refresh a text every time
// and need no new string for it. Returns the text's length.
inline constexpr size_t kNumberTextSize = 32;
size_t writeNumber(double v, char (&buf)[kNumberTextSize]);

// Cash as the main window shows it: two decimals and comma digit grouping ("1,234.50").
// Always this form, whatever the machine's locale, so that a saved game reads back anywhere.
// Every finite value has its text, however large.
std::string formatCash(double v);

// The nearest penny, halves away from zero, of the decimal a money value stands for
// (112.825 is 112.83 even though its double lies a hair below). Every cash change ends here,
// so no penny is lost to the binary fractions of the sums before it.
double toPennies(double v);

// A sum or product of decimals read as the decimal it stands for: the double is cut to 15
// significant digits, so 161.2 × 4.5 is 725.4 and not 725.4000000000001, and a running sum
// never gathers the binary fractions of its terms.
double snapDecimal(double v);

namespace detail {
// Below this, |a| * 10^4 and |b| * 10^4 add up inside a 64-bit integer.
inline constexpr double kFixed4Limit = 4e14;
// std::llround for |x| < 2^62, without the library call: x minus its whole part is exact, so
// comparing it with a half rounds as llround does.
inline long long nearestWhole(double x) {
    const long long whole = static_cast<long long>(x);
    const double rest = x - static_cast<double>(whole);
    // Without branches: the rest of a random draw is as likely above a half as below.
    return whole + static_cast<long long>(rest >= 0.5) - static_cast<long long>(rest <= -0.5);
}
} // namespace detail

// Adds in fixed point with four decimals, so hundredths add up without drift. Values too large
// to carry four decimals are added as plain doubles. Inline: a turn adds this way fifty times.
inline double addFixed4(double a, double b) {
    // Past the fixed-point range a double has no ten-thousandths to keep; add it plainly.
    if (!(a < detail::kFixed4Limit && a > -detail::kFixed4Limit && b < detail::kFixed4Limit && b > -detail::kFixed4Limit))
        return a + b;
    const long long sum = detail::nearestWhole(a * 10000.0) + detail::nearestWhole(b * 10000.0);
    return static_cast<double>(sum) / 10000.0;
}

// Whether a text box's text counts as a number while the player types: blanks around, an
// optional sign, digits with at most one decimal point (a trailing point as in "1." is fine),
// an optional exponent. Digit grouping commas are accepted too ("1,234.50").
bool isNumericText(std::string_view text);

// The numeric value of a text box, reading as much of a number as the text starts with
// (grouping commas skipped); 0 when it starts with none. A number too large for a double reads
// as the largest double of its sign, so it still compares above (below) every limit.
double numberValue(std::string_view text);

// Two-digit text of a whole number 0..99 ("06").
std::string twoDigits(int v);

} // namespace canopia
