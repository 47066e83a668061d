// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting window "Dialog8": its lamp rows and its commands.

#include <QLabel>
#include <QRadioButton>

#include "UiFixture.h"
#include "economy/Shops.h"

using canopia::ShopId;
namespace win = canopia::win;

namespace {

// Runs the lamp purchase as direct calls on the game in the order open, select, buy, close, so no
// window is refreshed by it; callers that need the windows to show the new lamp call
// `f.hub.changed()` afterwards.
void buyLamp(canopia::Game& g, const char* lamp) {
    canopia::openShop(g, ShopId::Lights);
    canopia::selectShopEntry(g, ShopId::Lights, canopia::findShopEntry(ShopId::Lights, lamp));
    canopia::buy(g, ShopId::Lights);
    canopia::closeShop(g, ShopId::Lights);
}

// Row k counts from 1 and names the label "lamp<k>"; an empty text means the row holds no lamp.
QString lampName(const UiFixture& f, QWidget* w, int k) {
    return f.child<QLabel>(w, qPrintable(QStringLiteral("lamp%1").arg(k)))->text();
}
QRadioButton* lampOption(const UiFixture& f, QWidget* w, int k) {
    return f.child<QRadioButton>(w, qPrintable(QStringLiteral("lampSelect%1").arg(k)));
}

} // namespace

class LightingWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Expects all five rows empty and unusable before any purchase, then filled in purchase order
    // once two lamps are owned.
    void rowsShowTheOwnedLamps() {
        UiFixture f;
        f.startGame();
        f.click("light");   // the grow room's "Lights"
        QWidget* w = f.window(win::Lighting);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Plant Lighting"));
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(lampName(f, w, k), QString());
            QVERIFY(!lampOption(f, w, k)->isEnabled());
        }

        f.click(w, "Buy");
        QWidget* shop = f.window(win::LightShop);
        QVERIFY(shop->isVisible());
        f.click(shop, "Buy");   // the shop opens on "150w HPS"
        // This purchase goes straight to the game, so the next line refreshes the windows before
        // the rows are read.
        buyLamp(f.game, "250w HPS");
        f.hub.changed();
        QCOMPARE(lampName(f, w, 1), QStringLiteral("150w HPS"));
        QCOMPARE(lampName(f, w, 2), QStringLiteral("250w HPS"));
        // Only the rows that hold a lamp can be chosen: rows 1 and 2 enabled, rows 3 to 5 not.
        for (int k = 1; k <= 5; ++k) QCOMPARE(lampOption(f, w, k)->isEnabled(), k <= 2);

        UiFixture::tick(lampOption(f, w, 2));
        UiFixture::tick(lampOption(f, w, 1));
        QVERIFY(lampOption(f, w, 1)->isChecked());
        QVERIFY(!lampOption(f, w, 2)->isChecked());
        // Row 1 maps to `lamps[0]`, so the last tick is what the game stores as chosen.
        QVERIFY(f.game.s.lighting.lamps[0].chosen);

        w->close();   // the close box
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Lighting));
        f.click("light");
        // The same widget `w` is shown again, so the kept tick comes from the window's state, not
        // a new window.
        QVERIFY(lampOption(f, w, 1)->isChecked());   // the chosen row stays chosen
    }

    // A ticked plant but no ticked lamp gives a message box and keeps the window open; with a lamp
    // ticked, OK closes the window, gives the plant the lamp's name and makes its cycle editable.
    void okGivesTheLampToTheTickedPlantsOrSaysWhyNot() {
        UiFixture f;
        f.startGame();
        buyLamp(f.game, "400w MH");
        // Slot 1 is made a selected, selectable vegetating plant, so that OK has a plant to assign
        // the lamp to.
        auto& p = f.game.s.slot(1);
        p.strain = "Haze";
        p.status = canopia::PlantStatus::Vegetating;
        p.selected = p.selectable = true;
        f.click("light");
        QWidget* w = f.window(win::Lighting);

        f.click(w, "OK");
        QCOMPARE(f.frontend.boxes.back(), std::string("You haven't selected a light to assign the selected plants to."));
        QVERIFY(w->isVisible());

        UiFixture::tick(lampOption(f, w, 1));
        f.click(w, "OK");
        QVERIFY(!w->isVisible());
        QCOMPARE(p.light, std::string("400w MH"));
        QVERIFY(p.cycleEditable);
    }
};

QTEST_MAIN(LightingWindowTest)
#include "LightingWindowTest.moc"
