// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Money to the penny: the cash after a sale, a purchase or a week's use is the exact decimal
// result rounded once, halves away from zero. The expected figures come from a model that never
// touches a double: the amounts are drawn as whole numbers of their smallest unit, and the
// game is handed the doubles that stand for them.

#include "Fixture.h"

#include <cstdint>
#include <random>

#include "economy/Cash.h"
#include "economy/Harvest.h"
#include "economy/Market.h"
#include "economy/Money.h"
#include "economy/Stash.h"
#include "progress/CashWrite.h"

namespace canopia::test {
namespace {

using Int = money::Wide;

// A decimal amount as the model holds it: units x 10^-scale.
struct Amount {
    std::int64_t units;
    int scale;
    double asDouble() const {
        double p = 1;
        for (int i = 0; i < scale; ++i) p *= 10;
        return static_cast<double>(units) / p;   // the double nearest the decimal
    }
};

Int pow10(int e) {
    Int p = 1;
    while (e-- > 0) p *= 10;
    return p;
}

// The model: the exact sum at scale `scale`, rounded to pennies, halves away from zero.
std::int64_t modelPennies(Int units, int scale) {
    const Int divisor = pow10(scale - 2);
    const Int magnitude = units < 0 ? -units : units;
    Int pennies = magnitude / divisor;
    if (2 * (magnitude % divisor) >= divisor) ++pennies;
    return static_cast<std::int64_t>(units < 0 ? -pennies : pennies);
}

// cash + sign x price x quantity, in pennies.
std::int64_t modelCash(Amount cash, int sign, Amount price, Amount quantity) {
    const int scale = price.scale + quantity.scale;
    const Int product = static_cast<Int>(price.units) * quantity.units;
    const Int total = static_cast<Int>(cash.units) * pow10(scale - cash.scale) + sign * product;
    return modelPennies(total, scale);
}

double pennies(std::int64_t p) { return static_cast<double>(p) / 100.0; }

// Draws for the random tables. Quantities are ounces with up to four decimals, or up to
// fifteen significant digits as a yield of many small gains reads; some pairs are made to land
// on half a penny, where the rounding is decided.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : rng_(seed) {}

    std::int64_t between(std::int64_t lo, std::int64_t hi) { return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_); }
    Amount cash() { return {between(-2'000'000, 10'000'000), 2}; }
    Amount price() { return {between(1'000'000, 2'000'000), 4}; }   // 100.0000 to 200.0000
    Amount quantity(int kind) {
        switch (kind) {
        case 0: return {between(1, 500'000), 4};                               // 0.0001 to 50
        case 1: return {between(100'000'000'000'000, 999'999'999'999'999), 16}; // 0.01 to 0.1, 15 digits
        default: return {2 * between(0, 40) + 1, 1};                           // an odd number of tenths
        }
    }
    // A price of whole pennies, odd, so that half an ounce of it ends in half a penny.
    Amount pennyPrice() { return {2 * between(5'000, 10'000) + 1, 2}; }

private:
    std::mt19937 rng_;
};

TEST(Money, SumsAgreeWithTheDecimalModel) {
    Draws d(20261213);
    for (int i = 0; i < 20000; ++i) {
        const int kind = i % 4;
        const Amount cash = d.cash();
        const Amount price = kind == 3 ? d.pennyPrice() : d.price();
        const Amount quantity = kind == 3 ? Amount{2 * d.between(0, 40) + 1, 1} : d.quantity(kind);
        SCOPED_TRACE(std::to_string(cash.asDouble()) + " with " + std::to_string(price.asDouble()) + " x " +
                     std::to_string(quantity.asDouble()) + " (case " + std::to_string(i) + ")");
        const double sold = money::Sum(cash.asDouble()).plusProduct(price.asDouble(), quantity.asDouble()).pennies();
        const double bought = money::Sum(cash.asDouble()).minusProduct(price.asDouble(), quantity.asDouble()).pennies();
        ASSERT_EQ(sold, pennies(modelCash(cash, +1, price, quantity)));
        ASSERT_EQ(bought, pennies(modelCash(cash, -1, price, quantity)));
    }
}

TEST(Money, HalfPenniesGoAwayFromZero) {
    struct Case { double cash; double price; double quantity; int sign; double after; };
    const Case cases[] = {
        {277.77, 181.33, 1.5, -1, 5.78},      // 277.77 - 271.995 = 5.775
        {-80, 160.01, 0.5, +1, 0.01},         // -80 + 80.005 = 0.005
        {80, 160.01, 0.5, -1, -0.01},         // and the other way
        {0, 0.1, 3, +1, 0.3},
        {0, 1.005, 1, +1, 1.01},
        {0, 112.825, 1, -1, -112.83},
        {1000000, 199.9999, 0.0001, +1, 1000000.02},   // 0.01999999 is nearer 0.02
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cash) + " " + std::to_string(c.price) + " x " + std::to_string(c.quantity));
        money::Sum sum(c.cash);
        if (c.sign > 0) sum.plusProduct(c.price, c.quantity);
        else sum.minusProduct(c.price, c.quantity);
        EXPECT_EQ(sum.pennies(), c.after);
    }
}

TEST(Money, AmountsBeyondTheScaledIntegersStillAddUp) {
    // Far beyond any cash of the game: the sum goes on in doubles rather than overflowing.
    EXPECT_EQ(money::Sum(1e15).plusProduct(1e20, 1e20).pennies(), 1e15 + 1e20 * 1e20);
    EXPECT_EQ(money::Sum(5).plus(1e-300).pennies(), 5);
    EXPECT_EQ(money::Sum(0).minus(0.004).pennies(), 0);   // never -0.00
    EXPECT_FALSE(std::signbit(money::Sum(0).minus(0.004).pennies()));
}

class MoneyGame : public GameTest {
protected:
    void SetUp() override { startGame(); }
    StashRow& row(int k) { return s.harvest.stash[static_cast<size_t>(k - 1)]; }
};

// The game's own commands against the model: a sale of one or two rows valued at the price,
// a purchase on the market, a week's use bought from the cash.
TEST_F(MoneyGame, SalesPurchasesAndPersonalUseAgreeWithTheModel) {
    Draws d(7);
    for (int i = 0; i < 3000; ++i) {
        const Amount cash = d.cash();
        const Amount price = i % 2 ? d.pennyPrice() : d.price();
        const Amount first = i % 2 ? Amount{2 * d.between(0, 40) + 1, 1} : d.quantity(i % 3 ? 0 : 1);
        const Amount second = d.quantity(0);
        SCOPED_TRACE("case " + std::to_string(i));

        // Two rows sold at once: the cash is rounded once, after both.
        s.market.p1 = price.asDouble();
        setCash(g, cash.asDouble());
        for (int k : {1, 2}) {
            const double oz = (k == 1 ? first : second).asDouble();
            row(k) = StashRow{"Haze", oz, stashValue(s.market.p1, oz), true, true, true};
        }
        sellMarked(g);
        const int scale = price.scale + 16;
        const Int both = static_cast<Int>(price.units) * first.units * pow10(16 - first.scale) +
                         static_cast<Int>(price.units) * second.units * pow10(16 - second.scale) +
                         static_cast<Int>(cash.units) * pow10(scale - 2);
        ASSERT_EQ(s.main.budget, pennies(modelPennies(both, scale)));

        // A purchase of an amount the box can hold ("1.5", "25", ".5").
        const Amount amount = {d.between(1, 99), 1};
        std::string text = std::to_string(amount.units / 10);
        if (amount.units % 10) text = (amount.units / 10 ? text : "") + "." + std::to_string(amount.units % 10);
        setCash(g, cash.asDouble());
        row(6) = StashRow{};
        ASSERT_TRUE(editMarketAmount(g, text));
        marketBuy(g);
        const std::int64_t left = modelCash(cash, -1, price, amount);
        const bool affordable = static_cast<Int>(cash.units) * pow10(price.scale + 1 - 2) -
                                    static_cast<Int>(price.units) * amount.units > 0;
        ASSERT_EQ(s.main.budget, affordable ? pennies(left) : cash.asDouble()) << text;

        // A week's use of g grams bought at p1 / 25 an ounce: p1 x g x 4 hundredths.
        const Amount grams = {d.between(101, 2099), 2};
        s.main.personal = std::to_string(grams.units / 100) + "." + std::to_string(grams.units / 10 % 10) +
                          std::to_string(grams.units % 10);
        for (auto& r : s.harvest.stash) r = StashRow{};
        s.main.stash = 0;
        setCash(g, cash.asDouble());
        s.main.dayref = 4;
        s.hidden.count7 = 7;
        personalUse(g);
        const Amount perOunce = {price.units * 4, price.scale + 2};
        ASSERT_EQ(s.main.budget, pennies(modelCash(cash, -1, perOunce, grams))) << s.main.personal;
    }
}

TEST_F(MoneyGame, TheIssuesFiguresToThePenny) {
    // 1.5 oz at 181.33 from 277.77.
    setCash(g, 277.77);
    s.market.p1 = 181.33;
    ASSERT_TRUE(editMarketAmount(g, "1.5"));
    marketBuy(g);
    EXPECT_EQ(s.main.budgetText, "5.78");

    // A week's use of 80.005 (10 grams at 200.0125 an ounce) from 80.10.
    ui.clear();
    setCash(g, 80.10);
    s.market.p1 = 200.0125;
    s.main.personal = "10";
    for (auto& r : s.harvest.stash) r = StashRow{};
    s.main.stash = 0;
    s.main.dayref = 4;
    s.hidden.count7 = 7;
    personalUse(g);
    EXPECT_EQ(s.main.budgetText, "0.10");
    EXPECT_EQ(ui.boxes(), std::vector<std::string>{
        "You have no stash of weed that can be used for personal use, it currently costs £200.0125 per ounce. £80.01 has been taken off your spare cash."});

    // Half an ounce at 160.01 sold from a cash of -80.00: a penny above zero, no countdown.
    ui.clear();
    setCash(g, -80);
    s.market.p1 = 160.01;
    row(1) = StashRow{"Haze", 0.5, stashValue(160.01, 0.5), true, true, true};
    sellMarked(g);
    EXPECT_EQ(s.main.budgetText, "0.01");
    bankruptcyCheck(g);
    EXPECT_EQ(s.hidden.gameover, 0);
    for (const std::string& box : ui.boxes())
        EXPECT_EQ(box.find("two weeks"), std::string::npos) << box;
}

} // namespace
} // namespace canopia::test
