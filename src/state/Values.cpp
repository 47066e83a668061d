// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Values.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "state/Text.h"

namespace canopia {

std::string Hours::text() const {
    switch (kind) {
    case Kind::Empty: return "";
    case Kind::Never: return CANOPIA_TEXT("Game", "never");
    case Kind::Value: return formatNumber(hours);
    }
    return "";
}

namespace {

// The 15-digit text of a number is a decimal of at most 15 significant digits; most numbers
// of the game are short ones (prices, ounces, pH, hours). When that decimal can be found with
// a few multiplications, it is written from whole numbers instead of through the general
// conversion, which the turn would otherwise call many times: v is `units` times 10^-places.
struct Quick { long long units; int places; };

// 10^e for e from -4 to 18, every one the exact double of its decimal where one exists.
constexpr double kTen[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
constexpr double tenTo(int e) { return kTen[e + 4]; }

// The nearest whole number, halves to even as std::nearbyint rounds, for 0 <= x < 2^52: from
// 2^52 on every double is whole, so the addition itself does the rounding, without a call.
double nearestWholeSmall(double x) { return (x + 0x1p52) - 0x1p52; }

bool quickDecimal(double v, Quick& q) {
    const double a = std::fabs(v);
    // Outside this range the 15-digit text takes an exponent ("1e-05", "1e+15").
    if (!(a >= 1e-4 && a < 1e15)) return false;
    // Prices, hours and pH have at most four decimals, yields eight: their short form is
    // found at once, with few digits to write.
    static constexpr struct { double scale; double limit; int places; } kShort[] = {{1e4, 1e9, 4}, {1e8, 1e5, 8}};
    for (const auto& t : kShort) {
        if (!(a < t.limit)) continue;
        const double scaled = a * t.scale;
        const double whole = nearestWholeSmall(scaled);
        if (scaled == whole && whole / t.scale == a) {
            const auto units = static_cast<long long>(whole);
            q = {v < 0 ? -units : units, t.places};
            return true;
        }
    }
    // 10^e <= a < 10^(e+1). Near a power of ten an estimate off by one only costs the quick
    // path, never a wrong text: the checks below hold for any number of places.
    int e = 0;   // most of the game's numbers lie between 1 and 1000
    while (e < 14 && a >= tenTo(e + 1)) ++e;
    while (e > -4 && a < tenTo(e)) --e;
    const int places = 14 - e;
    const double scale = tenTo(places);
    const double scaled = a * scale;       // below 2^50: off from the true product by at most 1/16
    const double whole = nearestWholeSmall(scaled);
    if (!(whole < 1e15)) return false;
    // Either v is the double of this decimal already, or the true product lies clearly nearer
    // to `whole` than to its neighbours, so rounding v to 15 digits gives `whole` too.
    const bool exact = whole / scale == a;
    if (!exact && !(whole >= 1e14 && std::fabs(scaled - whole) < 0.375)) return false;
    const auto units = static_cast<long long>(whole);
    q = {v < 0 ? -units : units, places};
    return true;
}

} // namespace

namespace {

constexpr unsigned long long kPowersOfTen[] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL};

// Decimal digits of u: from its binary length, 1233 / 4096 being just above log10(2).
int digitCount(unsigned long long u) {
    const int bits = 64 - std::countl_zero(u | 1);
    const int t = (bits * 1233) >> 12;
    return t - static_cast<int>(u < kPowersOfTen[t]) + 1;
}

// "00" to "99": two digits come off a number with one division.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void putPair(char* at, unsigned long long v) {
    at[0] = kDigitPairs[2 * v];
    at[1] = kDigitPairs[2 * v + 1];
}

// Writes the digits of a whole number backwards, two at a time, ending just before `at`;
// returns where its first digit went. U is the narrowest type the caller's number fits.
template <class U>
char* putWholeBackwards(char* at, U whole) {
    for (; whole >= 100; whole /= 100) {
        at -= 2;
        putPair(at, whole % 100);
    }
    if (whole >= 10) {
        at -= 2;
        putPair(at, whole);
    } else {
        *--at = static_cast<char>('0' + whole);
    }
    return at;
}

// Writes units × 10^-places with its trailing zeros dropped, from the right: the digits come
// off the whole number two at a time, so no digit string is made first and cut afterwards.
size_t writeDecimal(bool negative, unsigned long long units, int places, char* out) {
    while (places > 0 && units % 10 == 0) {
        units /= 10;
        --places;
    }
    // The text's length first: the whole part has at least one digit ("0.05").
    const int wholeDigits = std::max(1, digitCount(units) - places);
    const size_t length = static_cast<size_t>(negative) + static_cast<size_t>(wholeDigits) +
                          (places > 0 ? 1 + static_cast<size_t>(places) : 0);
    char* at = out + length;
    int left = places;
    for (; left >= 2; left -= 2) {
        at -= 2;
        putPair(at, units % 100);
        units /= 100;
    }
    if (left > 0) {
        *--at = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (places > 0) *--at = '.';
    at = putWholeBackwards(at, units);
    if (negative) *--at = '-';
    return length;
}

// Writes the decimal of v when it has at most eight places and lies below 100,000, as the turn's
// yields, prices and hours do: the whole part and the eight places are written apart, in 32-bit
// arithmetic. Returns 0 for any other number. The text is the one written through quickDecimal:
// below 100,000 no two decimals of eight places share a double.
size_t writeEightPlaces(double v, char* out) {
    const double a = std::fabs(v);
    if (!(a >= 1e-4 && a < 1e5)) return 0;
    const double scaled = a * 1e8;
    const double whole = nearestWholeSmall(scaled);
    if (!(scaled == whole && whole / 1e8 == a)) return 0;
    const auto units = static_cast<unsigned long long>(whole);
    auto wholePart = static_cast<unsigned>(units / 100000000);   // below 100,000
    auto places = static_cast<unsigned>(units % 100000000);      // the eight places
    int count = 8;
    if (places != 0)
        while (places % 10 == 0) {
            places /= 10;
            --count;
        }
    else
        count = 0;
    const int wholeDigits = wholePart >= 10000 ? 5 : wholePart >= 1000 ? 4 : wholePart >= 100 ? 3 : wholePart >= 10 ? 2 : 1;
    const bool point = count > 0;
    const size_t length = static_cast<size_t>(v < 0) + static_cast<size_t>(wholeDigits) +
                          (point ? 1 + static_cast<size_t>(count) : 0);
    char* at = out + length;
    for (; count >= 2; count -= 2) {
        at -= 2;
        putPair(at, places % 100);
        places /= 100;
    }
    if (count == 1) *--at = static_cast<char>('0' + places);
    if (point) *--at = '.';
    at = putWholeBackwards(at, wholePart);
    if (v < 0) *--at = '-';
    return length;
}

} // namespace

size_t writeNumber(double v, char (&buf)[kNumberTextSize]) {
    if (v == 0) {   // no "-0"
        buf[0] = '0';
        return 1;
    }
    if (const size_t n = writeEightPlaces(v, buf)) return n;
    if (Quick q{}; quickDecimal(v, q))
        return writeDecimal(q.units < 0, static_cast<unsigned long long>(q.units < 0 ? -q.units : q.units), q.places, buf);
    // The same text as printf's "%.15g", by the shortest route the library has.
    auto [end, ec] = std::to_chars(buf, buf + kNumberTextSize, v, std::chars_format::general, 15);
    if (ec != std::errc()) {
        buf[0] = '0';
        return 1;
    }
    return static_cast<size_t>(end - buf);
}

std::string formatNumber(double v) {
    char buf[kNumberTextSize];
    return std::string(buf, writeNumber(v, buf));
}

namespace {

// From here on v * 100 lies beyond 2^53, where every double is whole and rounding it changes
// nothing; scaling up the largest values would only overflow.
constexpr double kWholeHundredths = 9007199254740992.0 / 100.0;   // 2^53 / 100

// Inserts a comma between every group of three digits of a run of digits.
std::string grouped(std::string_view whole) {
    std::string out;
    out.reserve(whole.size() + whole.size() / 3);
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

} // namespace

double toPennies(double v) {
    // Most cash is whole pennies already: a whole number of hundredths needs no snapping.
    if (std::fabs(v) < 1e13) {
        const double hundredths = v * 100.0;
        if (hundredths == static_cast<double>(static_cast<long long>(hundredths))) {
            const double r = hundredths / 100.0;
            return r == 0 ? 0.0 : r;
        }
    }
    if (!std::isfinite(v) || std::fabs(v) >= kWholeHundredths) return v;
    // Up to here the pennies of v fit the 15 digits that stand for its decimal; beyond, the
    // double's own pennies are all there is.
    const double pennies = std::fabs(v) < 1e13 ? static_cast<double>(detail::nearestWhole(snapDecimal(v * 100.0)))
                                               : std::round(v * 100.0);
    const double r = pennies / 100.0;
    return r == 0 ? 0.0 : r;
}

std::string formatCash(double v) {
    if (!std::isfinite(v)) return formatNumber(v);
    if (std::fabs(v) < kWholeHundredths) {
        // The usual case, every turn: written backwards from the whole number of pennies.
        unsigned long long cents = static_cast<unsigned long long>(detail::nearestWhole(std::fabs(v) * 100.0));
        char buf[40];
        char* out = buf + sizeof buf;
        *--out = static_cast<char>('0' + cents % 10);
        *--out = static_cast<char>('0' + cents / 10 % 10);
        *--out = '.';
        unsigned long long whole = cents / 100;
        int digits = 0;
        do {
            if (digits > 0 && digits % 3 == 0) *--out = ',';
            *--out = static_cast<char>('0' + whole % 10);
            whole /= 10;
            ++digits;
        } while (whole > 0);
        if (v < 0 && cents != 0) *--out = '-';
        return std::string(out, buf + sizeof buf);
    }
    // v * 100 would be rounded (or overflow a 64-bit integer): write the double's own decimal
    // digits instead, exact for every finite double (at most 309 before the point).
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 2);
    std::string_view text(buf, ec == std::errc() ? static_cast<size_t>(end - buf) : 0);
    size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string frac = point == std::string_view::npos ? "00" : std::string(text.substr(point + 1));
    return (v < 0 ? "-" : "") + grouped(whole) + "." + frac;
}

double snapDecimal(double v) {
    if (v == 0 || !std::isfinite(v)) return v == 0 ? 0.0 : v;
    if (Quick q{}; quickDecimal(v, q)) {
        const double d = static_cast<double>(q.units < 0 ? -q.units : q.units) / tenTo(q.places);
        return q.units < 0 ? -d : d;   // the division rounds as reading the text back would
    }
    char buf[kNumberTextSize];
    const size_t len = writeNumber(v, buf);
    double snapped = v;
    std::from_chars(buf, buf + len, snapped);   // reads the point whatever the locale says
    return snapped;
}

bool isNumericText(std::string_view t) {
    size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
        else if (c == ',' && digits && !point) continue;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
        size_t start = j;
        while (j < n && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
        if (j == start) return false;
        i = j;
    }
    while (i < n && t[i] == ' ') ++i;
    return i == n;
}

double numberValue(std::string_view t) {
    std::string clean;
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c == ',') continue;
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
            c == 'e' || c == 'E')
            clean += c;
        else
            break;
    }
    if (clean.empty()) return 0.0;
    char* end = nullptr;
    double v = std::strtod(clean.c_str(), &end);
    // A number too large for a double is still larger than any limit a rule checks it against.
    if (std::isinf(v)) return v > 0 ? DBL_MAX : -DBL_MAX;
    return std::isnan(v) ? 0.0 : v;
}

std::string twoDigits(int v) {
    // The clock calls this for every minute it shows, so keep it cheap.
    if (v >= 0 && v < 100) return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

} // namespace canopia
