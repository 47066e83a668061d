#include "state/Values.h"

#include <cctype>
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

std::string formatNumber(double v) {
    if (v == 0 || !std::isfinite(v)) v = std::isfinite(v) ? 0.0 : v;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

double roundCash(double v) {
    double r = std::round(v * 100.0) / 100.0;
    return r == 0 ? 0.0 : r;
}

std::string formatCash(double v) {
    long long cents = std::llround(std::fabs(v) * 100.0);
    bool negative = v < 0 && cents != 0;
    std::string whole = std::to_string(cents / 100);
    std::string grouped;
    int count = 0;
    for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
        if (count > 0 && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), *it);
        ++count;
    }
    char frac[4];
    std::snprintf(frac, sizeof frac, "%02lld", cents % 100);
    return (negative ? "-" : "") + grouped + "." + frac;
}

double addFixed4(double a, double b) {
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
    return std::isfinite(v) ? v : 0.0;
}

std::string twoDigits(int v) {
    // The clock calls this for every minute it shows, so keep it cheap.
    if (v >= 0 && v < 100) return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

} // namespace canopia
