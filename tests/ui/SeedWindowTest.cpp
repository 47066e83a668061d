// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seed window "form3": its ten stock rows and the commands behind its buttons.

#include <QLabel>
#include <QRadioButton>

#include "UiFixture.h"
#include "economy/Shops.h"

using canopia::ShopId;
namespace win = canopia::win;

namespace {

// Drives the seed shop the way a player does (open, select the named strain by its catalogue
// index, buy, close), so the stock rows are filled through the real purchase path and not by
// editing state.
void buySeeds(canopia::Game& g, const char* strain) {
    canopia::openShop(g, ShopId::Seeds);
    canopia::selectShopEntry(g, ShopId::Seeds, canopia::findShopEntry(ShopId::Seeds, strain));
    canopia::buy(g, ShopId::Seeds);
    canopia::closeShop(g, ShopId::Seeds);
}

// Finds a row's widgets by object name with the row number appended: row 3 is "strain3",
// "quantity3" and "check3". It keeps a reference to the fixture, so it must not outlive it.
struct SeedRows {
    const UiFixture& f;
    QWidget* w;
    QString strain(int k) const { return f.child<QLabel>(w, qPrintable(QStringLiteral("strain%1").arg(k)))->text(); }
    QString quantity(int k) const { return f.child<QLabel>(w, qPrintable(QStringLiteral("quantity%1").arg(k)))->text(); }
    QRadioButton* option(int k) const { return f.child<QRadioButton>(w, qPrintable(QStringLiteral("check%1").arg(k))); }
};

} // namespace

class SeedWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two purchases fill rows 1 and 2 in the order bought. Each purchase shows as a quantity of
    // 10, and rows 3 to 10 stay blank.
    void rowsShowTheStockAndOnlyStockedRowsCanBeChosen() {
        UiFixture f;
        f.startGame();
        buySeeds(f.game, "Master Kush");
        buySeeds(f.game, "Kaya");
        f.click("germinate");   // the grow room's "Seeds"
        QWidget* w = f.window(win::Seeds);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Seeds"));
        SeedRows rows{f, w};

        QCOMPARE(rows.strain(1), QStringLiteral("Master Kush"));
        QCOMPARE(rows.quantity(1), QStringLiteral("10"));
        QCOMPARE(rows.strain(2), QStringLiteral("Kaya"));
        // Only rows holding stock can be chosen. With two strains bought, rows 1 and 2 are enabled
        // and the other eight are not, and no row starts chosen.
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(rows.option(k)->isEnabled(), k <= 2);
            QVERIFY(!rows.option(k)->isChecked());
        }
        QCOMPARE(rows.strain(3), QString());
        QCOMPARE(rows.quantity(3), QString());

        UiFixture::tick(rows.option(2));
        UiFixture::tick(rows.option(1));
        QVERIFY(rows.option(1)->isChecked());
        QVERIFY(!rows.option(2)->isChecked());   // one row at a time
        UiFixture::tick(rows.option(1));         // clicking the chosen row keeps it chosen
        QVERIFY(rows.option(1)->isChecked());
        // Row numbers are one-based on screen but zero-based in state: row 1 is seeds[0].
        QVERIFY(f.game.s.seeds[0].chosen);

        // Germinating takes one seed from the chosen row (10 becomes 9) and plants that strain
        // into slot 1.
        f.click(w, "Germinate");
        QCOMPARE(rows.quantity(1), QStringLiteral("9"));
        QCOMPARE(f.game.s.slot(1).strain, std::string("Master Kush"));

        // the last seed of a row frees the row: its name goes and its option cannot be chosen
        f.game.s.seeds[1].quantity = 1;
        // Setting the quantity to 1 stands in for nine germinations, so this germination uses
        // Kaya's last seed; the test expects that plant in slot 2.
        UiFixture::tick(rows.option(2));
        f.click(w, "Germinate");
        QCOMPARE(f.game.s.slot(2).strain, std::string("Kaya"));
        QCOMPARE(rows.strain(2), QString());
        QCOMPARE(rows.quantity(2), QString());
        QVERIFY(!rows.option(2)->isEnabled());
        QVERIFY(!rows.option(2)->isChecked());
    }

    // Buy opens the seed shop with the budget written to two places ("200.00"). Close then hides
    // only the seeds window and clears its open flag; the shop stays open.
    void buyOpensTheShopAndCloseLeavesItOpen() {
        UiFixture f;
        f.startGame();
        f.click("germinate");
        QWidget* w = f.window(win::Seeds);

        f.click(w, "Buy");
        QVERIFY(f.window(win::SeedShop)->isVisible());
        QCOMPARE(f.game.s.shops[0].budgetBox, std::string("200.00"));
        f.click(w, "Close");
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Seeds));
        QVERIFY(f.window(win::SeedShop)->isVisible());
    }
};

// QTEST_MAIN supplies main() for the class, and the .moc include is needed because a Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(SeedWindowTest)
#include "SeedWindowTest.moc"
