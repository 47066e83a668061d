// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "state/GameState.h"
#include "state/Values.h"

namespace canopia::test {
namespace {

TEST(Values, CashTextHasTwoDecimalsAndGrouping) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},         {200, "200.00"},          {1234.5, "1,234.50"},
        {-0.5, "-0.50"},     {-0.001, "0.00"},         {999.999, "1,000.00"},
        {1234567.891, "1,234,567.89"}, {-1234.5, "-1,234.50"}, {100, "100.00"}};
    for (auto [value, text] : cases) EXPECT_EQ(formatCash(value), text) << value;
}

// Past 9.2e16 pounds the cents no longer fit a 64-bit integer; the text must not wrap or crash.
TEST(Values, CashTextOfLargeAmounts) {
    const std::pair<double, const char*> cases[] = {
        {1e15, "1,000,000,000,000,000.00"},
        {1e15 + 0.5, "1,000,000,000,000,000.50"},
        {-1e15, "-1,000,000,000,000,000.00"},
        {999999999999999.9, "999,999,999,999,999.88"},   // the nearest double, to the cent
        {9.3e16, "93,000,000,000,000,000.00"},
        {1e17, "100,000,000,000,000,000.00"},
        {99999999999999999.0, "100,000,000,000,000,000.00"},
        {-1e17, "-100,000,000,000,000,000.00"},
        {1e22, "10,000,000,000,000,000,000,000.00"}};
    for (auto [value, text] : cases) EXPECT_EQ(formatCash(value), text) << value;

    std::string largest = formatCash(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.rfind("179,769,313,486,231,570,", 0), 0u) << largest;
    EXPECT_EQ(largest.size(), 309 + 102 + 3u);   // 309 digits, 102 commas, ".00"
    EXPECT_EQ(formatCash(-std::numeric_limits<double>::max()), "-" + largest);
}

TEST(Values, CashRoundingAndFixedPointSumsOfLargeAmounts) {
    const double big = std::numeric_limits<double>::max();
    for (double v : {1e15, -1e17, 1e300, big, -big}) EXPECT_EQ(toPennies(v), v) << v;
    EXPECT_EQ(toPennies(1e13 + 0.004), 1e13);

    struct Case { double a, b, sum; };
    const Case cases[] = {
        {0, 1e15, 1e15},           {1e15, 0, 1e15},          {1e15, 1e15, 2e15},
        {-1e15, 1e15, 0},          {1e15, -0.5, 1e15 - 0.5}, {3e14, 3e14, 6e14},
        {1e17, 2.5, 1e17 + 2.5},   {big / 2, big / 2, big},  {-1e300, 1e300, 0}};
    for (const Case& c : cases) EXPECT_EQ(addFixed4(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Values, PlainNumbersDropTrailingZerosAndNoise) {
    EXPECT_EQ(formatNumber(159.94000000000001), "159.94");
    EXPECT_EQ(formatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatNumber(200), "200");
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(5.5), "5.5");
    // Zeros that are digits of the text: inside the decimals, right after the point, at the end
    // of the whole part, and an odd or even number of places either side.
    const std::pair<double, const char*> cases[] = {
        {0.0001, "0.0001"},          {-0.00012345678, "-0.00012345678"}, {0.05, "0.05"},
        {100, "100"},                {1000.001, "1000.001"},            {-10.5, "-10.5"},
        {12345678.9, "12345678.9"},  {2.0554625, "2.0554625"},          {0.30000000000000004, "0.3"},
        {907.00000001, "907.00000001"}, {99999999999999.9, "99999999999999.9"}, {7, "7"},
        // Yields carry up to eight places; from 100,000 on they are written another way.
        {24.193125, "24.193125"},    {99999.99999999, "99999.99999999"}, {-0.00010001, "-0.00010001"},
        {100000.00000001, "100000.00000001"}, {12345.00000010, "12345.0000001"}, {0.00009999, "9.999e-05"}};
    for (auto [value, text] : cases) EXPECT_EQ(formatNumber(value), text) << text;
}

// The plain text of a number is the 15-significant-digit text, whichever way it is made: short
// decimals of every size and sign, their neighbours a bit away, and arbitrary doubles.
TEST(Values, PlainNumbersMatchTheFifteenDigitText) {
    auto printed = [](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", v == 0 ? 0.0 : v);
        return std::string(buf);
    };
    std::mt19937_64 gen(7);
    std::uniform_int_distribution<long long> tenThousandths(-20000000000000LL, 20000000000000LL);
    std::uniform_int_distribution<int> places(0, 8);
    std::uniform_real_distribution<double> any(-2e9, 2e9);
    for (int i = 0; i < 40000; ++i) {
        const long long n = tenThousandths(gen);
        const double decimal = static_cast<double>(n / static_cast<long long>(std::pow(10, places(gen)))) /
                               std::pow(10, places(gen));
        for (double v : {decimal, std::nextafter(decimal, 1e300), decimal * 1.1, decimal / 1e6, any(gen), 0.1 + 0.2, -0.0})
            ASSERT_EQ(formatNumber(v), printed(v)) << v;
    }
    // Fifteen-digit decimals of every size the text writes without an exponent, the doubles
    // beside them, and the powers of ten where the number of places changes.
    std::uniform_int_distribution<long long> mantissa(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<int> exponent(-6, 16);
    for (int i = 0; i < 40000; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%lld.%se%d", mantissa(gen) / 100000000000000LL,
                      std::to_string(mantissa(gen)).substr(1).c_str(), exponent(gen));
        const double decimal = std::strtod(text, nullptr);
        for (double v : {decimal, -decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300)}) {
            ASSERT_EQ(formatNumber(v), printed(v)) << text;
            ASSERT_EQ(snapDecimal(v), std::strtod(printed(v).c_str(), nullptr)) << text;
        }
    }
    // Doubles of every size with all 53 bits used: most need rounding to 15 digits.
    std::uniform_real_distribution<double> fraction(1.0, 2.0);
    std::uniform_int_distribution<int> binaryExponent(-20, 55);
    for (int i = 0; i < 40000; ++i) {
        const double v = std::ldexp(fraction(gen), binaryExponent(gen)) * (i % 2 ? -1 : 1);
        ASSERT_EQ(formatNumber(v), printed(v)) << v;
        ASSERT_EQ(snapDecimal(v), std::strtod(printed(v).c_str(), nullptr)) << printed(v);
    }
    for (int e = -6; e <= 16; ++e)
        for (double v : {std::pow(10.0, e), std::nextafter(std::pow(10.0, e), 0.0), 9.99999999999999 * std::pow(10.0, e),
                         9.999999999999999 * std::pow(10.0, e)})
            ASSERT_EQ(formatNumber(v), printed(v)) << v;
}

TEST(Values, NumericTextWhileTyping) {
    for (const char* yes : {"1", "1.", "1.5", ".5", "-3", " 12 ", "1e3", "1,234.50", "300"})
        EXPECT_TRUE(isNumericText(yes)) << yes;
    for (const char* no : {"", "-", ".", "a", "1a", "1.2.3", "e5", "1e", "£5", "1 2"})
        EXPECT_FALSE(isNumericText(no)) << no;
    EXPECT_DOUBLE_EQ(numberValue("1,234.50"), 1234.5);
    EXPECT_DOUBLE_EQ(numberValue("1."), 1);
    EXPECT_DOUBLE_EQ(numberValue("abc"), 0);
    // Too large for a double: still more than any limit, never 0.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_TRUE(isNumericText(huge));
    EXPECT_EQ(numberValue(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(numberValue("-1e400"), -std::numeric_limits<double>::max());
    EXPECT_EQ(numberValue("1e-400"), 0);
}

TEST(Values, FixedPointHundredthsAddWithoutDrift) {
    double percent = 0;
    for (int i = 0; i < 1000; ++i) percent = addFixed4(percent, 0.42);
    EXPECT_EQ(formatNumber(percent), "420");
    EXPECT_EQ(addFixed4(99.8, 0.37), 100.17);
    // Halves of a ten-thousandth round away from zero, on both sides and at every size.
    std::mt19937_64 gen(11);
    std::uniform_int_distribution<long long> halves(-8000000000000000000LL, 8000000000000000000LL);
    for (int i = 0; i < 20000; ++i) {
        const long long h = halves(gen) >> (i % 60);
        const double a = static_cast<double>(h) / 20000.0, b = static_cast<double>(h % 1000) / 3.0;
        const double expected = static_cast<double>(std::llround(a * 10000.0) + std::llround(b * 10000.0)) / 10000.0;
        ASSERT_EQ(addFixed4(a, b), expected) << a << " + " << b;
    }
}

TEST(Values, UnsetFieldsCountAsZeroAndShowTheirWord) {
    PlantSlot p;
    EXPECT_EQ(p.days.text(), "D");
    EXPECT_EQ(p.dueTurn.text(), "G");
    EXPECT_EQ(p.L.text(), "L");
    EXPECT_EQ(p.LD.text(), "LD");
    EXPECT_EQ(p.W.text(), "W");
    EXPECT_EQ(p.soilText(), "soil");
    EXPECT_EQ(p.days.value(), 0);
    EXPECT_FALSE(p.dueTurn.equals(0));     // "G" is never the current turn
    p.days = 0;
    EXPECT_EQ(p.days.text(), "0");
    PlantSlot q;
    q.dueTurn = p.days;                   // a copy keeps the field's own word
    EXPECT_EQ(q.dueTurn.text(), "0");
    q.dueTurn.unset();
    EXPECT_EQ(q.dueTurn.text(), "G");
    EXPECT_EQ(Hours::never().text(), "never");
    EXPECT_EQ(Hours{}.text(), "");
}

TEST(Values, FreshRecordHasFiveFreeSlotsAndTheClockAtZero) {
    GameState s;
    for (const auto& p : s.slots) {
        EXPECT_TRUE(p.isFree());
        EXPECT_EQ(p.health, 100);
        EXPECT_EQ(p.bar, 100);
        EXPECT_EQ(p.fem, YesNo::No);
    }
    EXPECT_EQ(twoDigits(s.main.time), "00");
    EXPECT_EQ(s.main.ref, 0);
    EXPECT_EQ(s.main.dayref, 0);
    EXPECT_EQ(s.main.level, 0);
    EXPECT_TRUE(s.feed.isnew);
    EXPECT_TRUE(s.progress.titleSelected[9]);
    EXPECT_DOUBLE_EQ(s.market.p1, 160);
}

} // namespace
} // namespace canopia::test
