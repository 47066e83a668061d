// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The market window "Dialog13": the price, the amount box and buying ounces.

#include <QLabel>
#include <QLineEdit>

#include "UiFixture.h"
#include "economy/Cash.h"
#include "economy/Market.h"
#include "progress/CashWrite.h"

namespace win = canopia::win;

namespace {

// Clicks the grow-room control "ph" and returns the market window the fixture tracks for it. Every
// caller has already started a game.
QWidget* openMarket(UiFixture& f) {
    f.click("ph");   // the grow room's "Value"
    return f.window(win::Market);
}

// Focuses the box first so that each character goes in key by key, as a player types. That differs
// from editMarketAmount, which sets the whole amount in one step.
void type(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

} // namespace

class MarketWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the window on opening (price 160, amount "0", at most 3 characters), a price change
    // reaching the label, typing mirrored into market.amount, and "Done" closing it.
    void valueOpensThePriceAndTheAmountBox() {
        UiFixture f;
        f.startGame();
        QWidget* w = openMarket(f);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Harvest Value "));
        QCOMPARE(f.child<QLabel>(w, "value")->text(), QStringLiteral("160"));
        auto* amount = f.child<QLineEdit>(w, "buyamount");
        QCOMPARE(amount->text(), QStringLiteral("0"));
        QCOMPARE(amount->maxLength(), 3);

        // The price is written straight into the game state. hub.changed() is then called so the
        // window refreshes before its label is read, and 159.97 shows with both decimals.
        f.game.s.market.p1 = 159.97;
        f.hub.changed();
        QCOMPARE(f.child<QLabel>(w, "value")->text(), QStringLiteral("159.97"));

        // Cleared first so the typed "12" does not land after the initial "0".
        amount->clear();
        type(amount, QStringLiteral("12"));
        QCOMPARE(f.game.s.market.amount, std::string("12"));
        type(amount, QStringLiteral("x"));   // not a number: the box empties
        QCOMPARE(amount->text(), QString());
        QCOMPARE(f.game.s.market.amount, std::string());
        type(amount, QStringLiteral("3"));
        QCOMPARE(f.game.s.market.amount, std::string("3"));

        // "Done" hides the window and also clears its open mark in the game state.
        f.click(w, "Done");
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Market));
    }

    // Cash 320.01 buys two ounces at 160 and leaves a penny; cash 320 cannot.
    void buyTakesTheCashOrSaysItCannot() {
        UiFixture f;
        f.startGame();
        QWidget* w = openMarket(f);
        auto* amount = f.child<QLineEdit>(w, "buyamount");
        amount->clear();
        type(amount, QStringLiteral("2"));

        // Two ounces at 160 cost 320. Cash of exactly 320 is refused with a message box and the
        // budget stays at 320.
        canopia::setCash(f.game, 320);
        f.click(w, "Buy");
        QCOMPARE(f.frontend.boxes.back(), std::string("You can't afford to buy this much."));
        QCOMPARE(f.game.s.main.budget, 320.0);

        // 320.01 − 2 × 160 leaves 0.01. The ounces land in stash slot 5 under strain "Unknown",
        // and the grow room's budget label shows the new cash.
        canopia::setCash(f.game, 320.01);
        f.click(w, "Buy");
        QCOMPARE(f.game.s.main.budget, 0.01);
        QCOMPARE(f.game.s.harvest.stash[5].oz, 2.0);
        QCOMPARE(f.game.s.harvest.stash[5].hstrain, std::string("Unknown"));
        QCOMPARE(f.label("budget"), QStringLiteral("0.01"));
    }

    // Three amounts that must leave cash, stash slot 5 and the message boxes untouched.
    void buyWithNothingToBuyChangesNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("negative") << QStringLiteral("-2");
    }
    void buyWithNothingToBuyChangesNothing() {
        QFETCH(QString, typed);
        UiFixture f;
        f.startGame();
        QWidget* w = openMarket(f);
        auto* amount = f.child<QLineEdit>(w, "buyamount");
        // Typed key by key a minus sign alone is not a number and empties the box; pasted, the
        // whole amount arrives at once.
        const std::string pasted = typed.toStdString();
        // Sent as a hub command so the box shows the pasted text, which the next check confirms,
        // before "Buy" is pressed.
        f.hub.command([&](canopia::Game& g) { canopia::editMarketAmount(g, pasted); });
        QCOMPARE(amount->text(), typed);
        const double cash = f.game.s.main.budget;
        f.click(w, "Buy");
        QCOMPARE(f.game.s.main.budget, cash);
        // Slot 5 is where a successful buy lands, so it staying empty and inactive shows nothing
        // was bought.
        QCOMPARE(f.game.s.harvest.stash[5].oz, 0.0);
        QVERIFY(!f.game.s.harvest.stash[5].active);
        // Unlike too little cash, these amounts raise no message box at all.
        QVERIFY(f.frontend.boxes.empty());
    }

    // "Sell" opens the harvesting window and leaves the market window showing.
    void sellLeadsToTheHarvestingWindow() {
        UiFixture f;
        f.startGame();
        QWidget* w = openMarket(f);
        f.click(w, "Sell");
        QVERIFY(f.game.s.isOpen(win::Harvesting));
        QVERIFY(w->isVisible());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The .moc include
// supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(MarketWindowTest)
#include "MarketWindowTest.moc"
