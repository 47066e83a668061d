// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"

#include "economy/Cash.h"
#include "economy/Harvest.h"
#include "economy/Market.h"
#include "progress/CashWrite.h"
#include "turn/Turn.h"
#include "engine/Windows.h"

namespace canopia::test {
namespace {

// Prices move only through queued random draws, so each test fixes every move exactly and starts
// from the fresh game's price of 160.
class Market : public GameTest {
protected:
    void SetUp() override { startGame(); }

    // One price move of kind k and size r.
    void move(int k, int r) {
        // The kind draw sits in the middle of the k-th ninth, so nine times it truncates to k
        // without landing on a boundary.
        g.rng.push((k + 0.5) / 9);
        // The size draw is r ninths, so nine times it is r and rounds to r; with kind 2, which
        // moves by tenths, r = 5 moves the price by 0.5.
        g.rng.push(r / 9.0);
        moveMarketPrice(g);
    }
    void buy(const std::string& amount) {
        openMarketWindow(g);
        ASSERT_TRUE(editMarketAmount(g, amount));
        marketBuy(g);
    }
    // Market purchases collect in the last stash row.
    StashRow& bought() { return s.harvest.stash[kStashRows - 1]; }
};

// priceStep(k, 9) gives each kind's unit times 9: kinds 0, 1, 3 and 4 move by hundredths and the
// rest by tenths, with the signs listed. A size of 0 moves nothing for every kind.
TEST(PriceStep, EachKindMovesByItsStep) {
    const double expected[9] = {-0.09, 0.09, 0.9, 0.09, -0.09, -0.9, 0.9, 0.9, -0.9};
    for (int k = 0; k < 9; ++k) {
        EXPECT_DOUBLE_EQ(priceStep(k, 9), expected[k]) << "k = " << k;
        EXPECT_EQ(priceStep(k, 0), 0) << "k = " << k;
    }
}

TEST_F(Market, TheSizeIsRoundedNotCut) {
    // Up by tenths: w = 0.05 gives 0.45, rounded to 0; 0.06 gives 0.54, rounded to 1; 0.99 gives 9.
    for (auto [w, p] : {std::pair{0.05, 160.0}, {0.06, 160.1}, {0.99, 160.9}}) {
        s.market.p1 = 160;
        g.rng.push(2.0 / 9);
        g.rng.push(w);
        moveMarketPrice(g);
        EXPECT_EQ(s.market.p1, p) << w;
    }
}

// A price that ends at or below 100 gains 10, one at or above 200 loses 10, and one just inside
// either bound stays.
TEST_F(Market, SoftBounds) {
    struct Case { double from; int k; int r; double to; };
    const Case cases[] = {
        {100.3, 5, 5, 109.8},     // down 0.5 to 99.8, then +10
        {100.5, 8, 5, 110},       // exactly 100: +10
        {100.02, 0, 1, 100.01},   // stays
        {199.5, 2, 5, 190},       // exactly 200: -10
        {199.98, 1, 1, 199.99},   // stays
        {160, 0, 0, 160},
    };
    for (const Case& c : cases) {
        s.market.p1 = c.from;
        move(c.k, c.r);
        EXPECT_EQ(s.market.p1, c.to) << c.from;
    }
}

// From 160, 44 rises of 0.9 reach 199.6; the 45th goes to 200.5 and is pulled back by 10.
TEST_F(Market, FortyFiveRisesPassTwoHundredAndComeBack) {
    for (int turn = 1; turn <= 44; ++turn) move(7, 9);
    EXPECT_EQ(s.market.p1, 199.6);
    move(7, 9);
    EXPECT_EQ(s.market.p1, 190.5);     // 200.5 in the 45th turn, pulled back at once
}

TEST_F(Market, EveryTurnAnnouncesThePriceWithoutTheMark) {
    chooseTimeStep(g, TimeStep::SixHours);
    // Kind 6 rises by tenths; a size draw of 0.5 scales to 4.5 and rounds to 5, giving 160.5.
    g.rng.push(6.0 / 9);
    g.rng.push(0.5);                   // +0.5
    g.rng.setConstant(6.5 / 85);       // the advice draws then land on an entry that says nothing
    pressDone(g);
    EXPECT_EQ(s.feed.feedback, "Harvested plants are currently valued at £160.5 per ounce.");
    EXPECT_EQ(s.feed.history.back(), s.feed.feedback);
    // The price post goes to both feedback and history but is not flagged new.
    EXPECT_FALSE(s.feed.isnew);
}

// Cash must exceed the cost strictly: 2 ounces at 160 cost 320, so 320 is refused and 320.01 buys,
// leaving 0.01. 0.1 ounce costs 16 and follows the same rule.
TEST_F(Market, BuyingNeedsMoreCashThanTheCost) {
    struct Case { double cash; const char* amount; bool bought; const char* after; };
    const Case cases[] = {
        {320, "2", false, "320.00"},
        {320.01, "2", true, "0.01"},
        {16.04, ".1", true, "0.04"},
        {16, ".1", false, "16.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount + std::string(" with ") + std::to_string(c.cash));
        startGame();
        setCash(g, c.cash);
        buy(c.amount);
        EXPECT_EQ(s.main.budgetText, c.after);
        EXPECT_EQ(ui.boxes(), c.bought ? std::vector<std::string>{} : std::vector<std::string>{"You can't afford to buy this much."});
        EXPECT_EQ(bought().hstrain, c.bought ? "Unknown" : "");
        EXPECT_EQ(bought().markAvailable, c.bought);
    }
}

TEST_F(Market, BoughtOuncesGatherInTheSixthRow) {
    setCash(g, 1000);
    buy("1");
    s.market.p1 = 170;
    buy("2");
    EXPECT_EQ(bought().oz, 3);
    // The row's value is all 3 ounces at the latest price of 170, which is 510, not the 160 + 340
    // = 500 paid; the cash falls from 1000 to 500.
    EXPECT_EQ(bought().value, 510);
    EXPECT_EQ(s.main.stash, 3);
    EXPECT_EQ(s.main.budgetText, "500.00");
    EXPECT_TRUE(bought().active);
}

TEST_F(Market, TheAmountBox) {
    openMarketWindow(g);
    EXPECT_EQ(s.market.amount, "0");
    // Text that is not a number is accepted but empties the box; 1000 is refused and the box keeps
    // 1.5.
    EXPECT_TRUE(editMarketAmount(g, "x"));
    EXPECT_EQ(s.market.amount, "");
    EXPECT_TRUE(editMarketAmount(g, "1.5"));
    EXPECT_EQ(s.market.amount, "1.5");
    EXPECT_FALSE(editMarketAmount(g, "1000"));
    EXPECT_EQ(s.market.amount, "1.5");

    // Nothing, zero or less buys nothing and leaves the cash as it was.
    for (const char* amount : {"", "0", "-1", "-.5"}) {
        ui.clear();
        // The whole state is copied so the budget can be compared after the refused buy.
        GameState before = s;
        editMarketAmount(g, amount);
        marketBuy(g);
        EXPECT_TRUE(ui.boxes().empty()) << amount;
        EXPECT_EQ(s.main.budget, before.main.budget) << amount;
        EXPECT_EQ(bought().oz, 0) << amount;
    }

    marketSell(g);
    EXPECT_TRUE(s.isOpen(win::Harvesting));
    closeMarketWindow(g);
    EXPECT_FALSE(s.isOpen(win::Market));
}

} // namespace
} // namespace canopia::test
