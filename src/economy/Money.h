// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Money worked out to the penny. Every amount the rules handle (the cash, a price, ounces, a
// row's value, the grams of personal use) is a double that stands for a short decimal: the one
// its 15-digit text shows. Prices times ounces and the sums that reach the cash are worked out
// on those decimals exactly, in scaled integers, and rounded to the penny once, halves away
// from zero, so 277.77 - 1.5 x 181.33 = 5.775 leaves 5.78 and not the 5.77 its binary
// fractions would give.

#include <optional>

namespace canopia::money {

// Wide enough for the product of two 15-digit amounts with room for their sums.
__extension__ typedef __int128 Wide;

// units x 10^-scale, scale 0 or more.
struct Decimal {
    Wide units = 0;
    int scale = 0;
};

// The decimal a finite double stands for (its 15-digit text); nullopt when it is not finite or
// too small to write without an exponent below -30.
std::optional<Decimal> decimalOf(double v);

// Exact sum and product; nullopt when the result would not fit the scaled integer.
std::optional<Decimal> add(const Decimal& a, const Decimal& b);
std::optional<Decimal> multiply(const Decimal& a, const Decimal& b);
Decimal negate(const Decimal& a);

// The nearest penny, halves away from zero, as the double the cash holds.
double toPenniesOf(const Decimal& d);

// A running amount of money: terms are added exactly and the result rounded once. If a term
// leaves the range the scaled integers can hold (amounts far beyond any the game reaches),
// the sum goes on in doubles and is rounded the way the cash always was.
class Sum {
public:
    explicit Sum(double start);

    Sum& plus(double amount);
    Sum& minus(double amount);
    // price x quantity, each read as its decimal.
    Sum& plusProduct(double price, double quantity);
    Sum& minusProduct(double price, double quantity);

    // The sum, rounded to the penny, halves away from zero.
    double pennies() const;
    // -1, 0 or 1 as the exact sum is below, at or above zero.
    int sign() const;

    // A term worked out by the caller: its exact decimal (nullopt when out of range) and the
    // double that stands in for it when the sum goes on in doubles.
    Sum& plusTerm(const std::optional<Decimal>& term, double approx);

private:
    std::optional<Decimal> exact_;
    double approx_;
};

} // namespace canopia::money
