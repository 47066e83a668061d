// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The harvesting window "Dialog10": plant options, stash rows with sale marks, and its commands.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "UiFixture.h"

namespace win = canopia::win;

namespace {

// A plant ready to cut, as the ripening leaves it.
void ripePlant(UiFixture& f, int n, const char* strain, double ounces) {
    // Writes the plant straight into the state and sets the grow room's Harvest button flag, then
    // refreshes the controls so the button and the window can act on it.
    auto& p = f.game.s.slot(n);
    p.strain = strain;
    p.status = canopia::PlantStatus::Flowering;
    p.percent = 100;
    p.ounces = ounces;
    f.game.s.main.buttons.Harvest = true;
    f.hub.changed();
}

// Text of a label named by a prefix and a slot number, e.g. "weight" and 3 give "weight3".
QString text(const UiFixture& f, QWidget* w, const char* name, int n) {
    return f.child<QLabel>(w, qPrintable(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(n)))->text();
}
QRadioButton* plantOption(const UiFixture& f, QWidget* w, int n) {
    return f.child<QRadioButton>(w, qPrintable(QStringLiteral("plant%1").arg(n)));
}
// Sale mark of stash row k, counted 1 to 6; row k stands for stash[k-1].
QCheckBox* saleMark(const UiFixture& f, QWidget* w, int k) {
    return f.child<QCheckBox>(w, qPrintable(QStringLiteral("sell%1").arg(k)));
}

} // namespace

class HarvestWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void harvestButtonOpensTheWindowAndAHarvestFillsItsRow() {
        UiFixture f;
        f.startGame();
        ripePlant(f, 3, "Haze", 4.5);
        f.game.s.market.p1 = 160;
        f.click("harvest2");   // the grow room's "Harvest"
        QWidget* w = f.window(win::Harvesting);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Harvesting"));
        QCOMPARE(plantOption(f, w, 3)->text(), QStringLiteral("Haze"));
        QVERIFY(plantOption(f, w, 3)->isEnabled());
        QCOMPARE(text(f, w, "weight", 3), QStringLiteral("4.5"));
        QCOMPARE(plantOption(f, w, 1)->text(), QStringLiteral("Space Not Occupied"));
        QVERIFY(!plantOption(f, w, 1)->isEnabled());
        // The window's money figure mirrors the grow room's budget label.
        QCOMPARE(f.child<QLabel>(w, "money")->text(), f.label("budget"));
        // No stash rows yet, so none of the six sale marks can be ticked.
        for (int k = 1; k <= 6; ++k) QVERIFY(!saleMark(f, w, k)->isEnabled());

        UiFixture::tick(plantOption(f, w, 3));
        QVERIFY(plantOption(f, w, 3)->isChecked());
        f.click(w, "Harvest");
        // rfind(..., 0) == 0 tests for a prefix: a promotion notice may appear, but no refusal
        // may.
        for (const auto& box : f.frontend.boxes) QVERIFY2(box.rfind("You have been promoted", 0) == 0, box.c_str());
        QCOMPARE(text(f, w, "hstrain", 3), QStringLiteral("Haze"));
        QCOMPARE(text(f, w, "oz", 3), QStringLiteral("4.5"));
        // Matches 4.5 oz at market.p1 of 160: 4.5 × 160 = 720.
        QCOMPARE(text(f, w, "value", 3), QStringLiteral("720"));
        QVERIFY(saleMark(f, w, 3)->isEnabled());
        // The harvest empties the slot, so its option greys out and loses its tick.
        QCOMPARE(plantOption(f, w, 3)->text(), QStringLiteral("Space Not Occupied"));
        QVERIFY(!plantOption(f, w, 3)->isEnabled() && !plantOption(f, w, 3)->isChecked());
        QCOMPARE(text(f, w, "weight", 3), QStringLiteral("0"));
        QCOMPARE(f.label("stash"), QStringLiteral("4.5"));
        QVERIFY(f.game.s.slot(3).strain.empty());

        // "Done" hides it; opened again it shows what it held.
        f.click(w, "Done");
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Harvesting));
        // Reopening shows the same widget w with the stash row still filled.
        f.click("harvest2");
        QVERIFY(w->isVisible());
        QCOMPARE(text(f, w, "hstrain", 3), QStringLiteral("Haze"));
    }

    void sellTurnsMarkedRowsIntoCashOrSaysThereIsNothing() {
        UiFixture f;
        f.startGame();
        ripePlant(f, 1, "Kaya", 2);
        f.game.s.market.p1 = 150;
        f.click("harvest2");
        QWidget* w = f.window(win::Harvesting);
        UiFixture::tick(plantOption(f, w, 1));
        f.click(w, "Harvest");
        const double before = f.game.s.main.budget;
        // Cleared so the comparison below sees only what Sell itself shows.
        f.frontend.boxes.clear();

        // Nothing is marked yet, so Sell only explains and leaves budget and row untouched.
        f.click(w, "Sell");
        QCOMPARE(f.frontend.boxes, std::vector<std::string>{"You don't have anything to sell."});
        QCOMPARE(f.game.s.main.budget, before);
        QCOMPARE(text(f, w, "hstrain", 1), QStringLiteral("Kaya"));

        UiFixture::tick(saleMark(f, w, 1));
        // Ticking sale mark 1 marks stash[0] in the game.
        QVERIFY(f.game.s.harvest.stash[0].marked);
        f.frontend.boxes.clear();
        f.click(w, "Sell");
        for (const auto& box : f.frontend.boxes) QVERIFY2(box.rfind("You have been promoted", 0) == 0, box.c_str());
        // 2 oz at 150 adds 300 to the budget, and the sold row empties.
        QCOMPARE(f.game.s.main.budget, before + 300);
        QCOMPARE(text(f, w, "hstrain", 1), QString());
        QCOMPARE(text(f, w, "value", 1), QStringLiteral("0"));
        QVERIFY(!saleMark(f, w, 1)->isEnabled() && !saleMark(f, w, 1)->isChecked());
        QCOMPARE(f.child<QLabel>(w, "money")->text(), f.label("budget"));
        QCOMPARE(f.label("stash"), QStringLiteral("0"));
    }

    // The game's refusals come from the rules; the window only passes the press on.
    void anUnflowedPlantIsRefused() {
        UiFixture f;
        f.startGame();
        // Zero ounces makes the harvest a refusal: the message is shown, the plant stays in slot 2
        // and no stash row is filled.
        ripePlant(f, 2, "Misty", 0);
        f.click("harvest2");
        QWidget* w = f.window(win::Harvesting);
        UiFixture::tick(plantOption(f, w, 2));
        f.click(w, "Harvest");
        QCOMPARE(f.frontend.boxes, std::vector<std::string>{"This plant has not yet flowered."});
        QCOMPARE(f.game.s.slot(2).strain, std::string("Misty"));
        QCOMPARE(text(f, w, "hstrain", 2), QString());
    }
};

// Each test file builds its own executable with this main.
QTEST_MAIN(HarvestWindowTest)
#include "HarvestWindowTest.moc"
