#include "state/Values.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace canopia {

std::string Hours::text() const {
    switch (kind) {
    case Kind::Empty: return "";
    case Kind::Never: return "never";
    case Kind::Value: return formatNumber(hours);
    }
    return "";
}

namespace {

// Most numbers of the game are short decimals (prices, ounces, pH, hours, yields). When v is
// such a decimal to the last bit, its 15-digit text is the decimal itself, so it is written
// from whole numbers instead of through printf, which the turn calls often. `units` counts
// v in 10^-places; both stay far inside the 15 digits a double always writes back exactly.
struct Quick { long long units; int places; };

bool quickDecimal(double v, Quick& q) {
    static constexpr struct { double scale; double limit; int places; } kTries[] = {
        {1e4, 1e9, 4}, {1e8, 1e5, 8}};
    for (const auto& t : kTries) {
        // Below 10^-4 the 15-digit text takes an exponent ("1e-05").
        if (!(std::fabs(v) < t.limit) || std::fabs(v) < 1e-4) continue;
        const double scaled = v * t.scale;
        const double whole = std::nearbyint(scaled);
        if (scaled != whole) continue;
        const auto units = static_cast<long long>(whole);
        if (static_cast<double>(units) / t.scale != v) continue;
        q = {units, t.places};
        return true;
    }
    return false;
}

} // namespace

std::string formatNumber(double v) {
    if (v == 0 || !std::isfinite(v)) v = std::isfinite(v) ? 0.0 : v;  // no "-0"
    if (Quick q{}; quickDecimal(v, q)) {
        std::string out = q.units < 0 ? "-" : "";
        unsigned long long a = static_cast<unsigned long long>(q.units < 0 ? -q.units : q.units);
        unsigned long long scale = 1;
        for (int i = 0; i < q.places; ++i) scale *= 10;
        out += std::to_string(a / scale);
        unsigned long long frac = a % scale;
        if (frac != 0) {
            char digits[8];
            for (int i = q.places - 1; i >= 0; --i, frac /= 10) digits[i] = static_cast<char>('0' + frac % 10);
            int len = q.places;
            while (digits[len - 1] == '0') --len;
            out += '.';
            out.append(digits, static_cast<size_t>(len));
        }
        return out;
    }
    // The same text as printf's "%.15g", by the shortest route the library has.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

namespace {

// From here on v * 100 lies beyond 2^53, where every double is whole and rounding it changes
// nothing; scaling up the largest values would only overflow.
constexpr double kWholeHundredths = 9007199254740992.0 / 100.0;   // 2^53 / 100
// Below this, |a| * 10^4 and |b| * 10^4 add up inside a 64-bit integer.
constexpr double kFixed4Limit = 4e14;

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

double roundCash(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= kWholeHundredths) return v;
    double r = std::round(v * 100.0) / 100.0;
    return r == 0 ? 0.0 : r;
}

std::string formatCash(double v) {
    if (!std::isfinite(v)) return formatNumber(v);
    std::string whole;
    std::string frac;
    if (std::fabs(v) < kWholeHundredths) {
        long long cents = std::llround(std::fabs(v) * 100.0);
        whole = std::to_string(cents / 100);
        frac = twoDigits(static_cast<int>(cents % 100));
    } else {
        // v * 100 would be rounded (or overflow a 64-bit integer): write the double's own
        // decimal digits instead, exact for every finite double (at most 309 before the point).
        char buf[400];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 2);
        std::string_view text(buf, ec == std::errc() ? static_cast<size_t>(end - buf) : 0);
        size_t point = text.find('.');
        whole = text.substr(0, point);
        frac = point == std::string_view::npos ? "00" : std::string(text.substr(point + 1));
    }
    bool negative = v < 0 && (whole != "0" || frac != "00");
    return (negative ? "-" : "") + grouped(whole) + "." + frac;
}

double snapDecimal(double v) {
    if (v == 0 || !std::isfinite(v)) return v == 0 ? 0.0 : v;
    if (Quick q{}; quickDecimal(v, q)) return v;   // already the decimal it stands for
    return std::strtod(formatNumber(v).c_str(), nullptr);
}

double addFixed4(double a, double b) {
    // Past the fixed-point range a double has no ten-thousandths to keep; add it plainly.
    if (!(std::fabs(a) < kFixed4Limit && std::fabs(b) < kFixed4Limit)) return a + b;
    long long sum = std::llround(a * 10000.0) + std::llround(b * 10000.0);
    return static_cast<double>(sum) / 10000.0;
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
