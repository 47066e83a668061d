// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grow room's climate menu and sliders: each move goes to the game and the controls show
// what the game then holds.

#include <QLabel>
#include <QMenu>
#include <QSlider>

#include "UiFixture.h"
#include "economy/Shops.h"

using canopia::ShopId;

namespace {

// Gives the player a budget of 500 so the purchase can be paid, then opens the Equipment shop,
// selects the entry found by the item's name, buys it and closes the shop. Callers follow it with
// f.hub.changed() so the controls pick up the new equipment.
void buyEquipment(canopia::Game& g, const char* item) {
    g.s.main.budget = 500;
    canopia::openShop(g, ShopId::Equipment);
    canopia::selectShopEntry(g, ShopId::Equipment, canopia::findShopEntry(ShopId::Equipment, item));
    canopia::buy(g, ShopId::Equipment);
    canopia::closeShop(g, ShopId::Equipment);
}

// The lamp-distance slider and its inch label for plant slot n, found by the object names
// "Slider<n>" and "distance<n>", so n=3 gives "Slider3" and "distance3".
QSlider* distance(const UiFixture& f, int n) { return f.child<QSlider>(qPrintable(QStringLiteral("Slider%1").arg(n))); }
QString inches(const UiFixture& f, int n) { return f.label(qPrintable(QStringLiteral("distance%1").arg(n))); }

} // namespace

class GrowRoomControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void humidifierEntriesAndSliderFollowTheEquipment() {
        UiFixture f;
        f.startGame();
        auto* humidity = f.child<QSlider>("humidity");
        QVERIFY(!f.menuAction("humidOn")->isEnabled());
        f.menuAction("humidOn")->trigger();   // reached anyway: the game refuses it
        QVERIFY(!f.game.s.main.humidityUsable);
        // The move goes to the game, which has no humidifier, so the slider falls back to the 0
        // the game still holds.
        humidity->setValue(50);
        QCOMPARE(humidity->value(), 0);
        QCOMPARE(f.game.s.main.humidity, 0);

        buyEquipment(f.game, "Humidifier");
        // buyEquipment changed the state behind the UI's back; this refresh is what enables the
        // humidifier entries and the slider.
        f.hub.changed();
        QVERIFY(!f.menuAction("humidOn")->isEnabled());   // it arrives switched on
        QVERIFY(f.menuAction("humidOff")->isEnabled());
        QVERIFY(humidity->isEnabled());
        humidity->setValue(70);
        QCOMPARE(f.game.s.main.humidity, 70);
        // The value in figures beside the slider, as the lamps' distances are shown.
        QCOMPARE(f.label("humidityValue"), QStringLiteral("70%"));
        // One arrow step moves 70 to 71, so the figure follows keyboard moves as well as setValue.
        QTest::keyClick(humidity, Qt::Key_Right);
        QCOMPARE(f.label("humidityValue"), QStringLiteral("71%"));

        // Switching off both zeroes the game's humidity and greys out the slider and its figure.
        f.menuAction("humidOff")->trigger();
        QCOMPARE(f.game.s.main.humidity, 0);
        QCOMPARE(humidity->value(), 0);
        QVERIFY(!humidity->isEnabled());
        QCOMPARE(f.label("humidityValue"), QStringLiteral("0%"));
        QVERIFY(!f.child("humidityValue")->isEnabled());
        QVERIFY(f.menuAction("humidOn")->isEnabled());
        QVERIFY(!f.menuAction("humidOff")->isEnabled());

        // Switching back on enables the slider but leaves it at 0, not at the earlier 70.
        f.menuAction("humidOn")->trigger();
        QVERIFY(humidity->isEnabled());
        QCOMPARE(humidity->value(), 0);
    }

    // The entry of the current setting is the disabled one, so after buying, a fresh Fan starts at
    // Normal and a fresh Mini Heater at Low.
    void fanAndHeaterEntriesChooseTheSetting() {
        UiFixture f;
        f.startGame();
        for (const char* e : {"fanFast", "fanNormal", "fanSlow", "fanOff", "heaterHigh", "heaterLow", "heaterOff"})
            QVERIFY2(!f.menuAction(e)->isEnabled(), e);
        buyEquipment(f.game, "Fan");
        buyEquipment(f.game, "Mini Heater");
        f.hub.changed();
        QVERIFY(!f.menuAction("fanNormal")->isEnabled());
        QVERIFY(!f.menuAction("heaterLow")->isEnabled());

        f.menuAction("fanFast")->trigger();
        f.menuAction("heaterOff")->trigger();
        QCOMPARE(canopia::fanSetting(f.game.s), canopia::FanSetting::Fast);
        QCOMPARE(canopia::heaterSetting(f.game.s), canopia::HeaterSetting::Off);
        QVERIFY(!f.menuAction("fanFast")->isEnabled());
        QVERIFY(f.menuAction("fanNormal")->isEnabled());
        QVERIFY(f.menuAction("heaterLow")->isEnabled());
        QVERIFY(!f.menuAction("heaterOff")->isEnabled());
    }

    // The slider is disabled and nothing acts on its moves: setValue(12) leaves the game at 7, and
    // the next refresh puts the slider back to 7.
    void temperatureSliderOnlyShowsTheRoom() {
        UiFixture f;
        f.startGame();
        auto* temperature = f.child<QSlider>("temperature");
        f.game.s.main.temperature = 7;
        f.hub.changed();
        QCOMPARE(temperature->value(), 7);
        QVERIFY(!temperature->isEnabled());
        temperature->setValue(12);   // not the player's to move: nothing listens
        f.hub.changed();
        QCOMPARE(temperature->value(), 7);
        QCOMPARE(f.game.s.main.temperature, 7);
    }

    // Plants 2 and 4 hang under one lamp; plant 3 has none.
    void distanceSlidersShowInchesAndShareALamp() {
        UiFixture f;
        f.startGame();
        for (int n : {2, 4}) {
            auto& p = f.game.s.slot(n);
            p.strain = "Haze";
            p.light = "400w MH";
            p.L = 3;
            p.lightDistanceEditable = true;
        }
        // Plant 3 has no light, only a distance of 6, so its label still shows "6 in" while its
        // slider stays disabled.
        f.game.s.slot(3).lightDistance = 6;
        f.hub.changed();
        QCOMPARE(inches(f, 3), QStringLiteral("6 in"));
        QCOMPARE(distance(f, 2)->maximum(), 25);
        QVERIFY(distance(f, 2)->tickPosition() != QSlider::NoTicks);

        // Moving plant 2's slider writes 9 to every plant under that lamp, and plant 4's slider is
        // redrawn to match.
        distance(f, 2)->setValue(9);
        QCOMPARE(f.game.s.slot(2).lightDistance, 9);
        QCOMPARE(f.game.s.slot(4).lightDistance, 9);
        QCOMPARE(distance(f, 4)->value(), 9);
        QCOMPARE(inches(f, 2), QStringLiteral("9 in"));
        QCOMPARE(inches(f, 4), QStringLiteral("9 in"));

        // Up on plant 4's slider steps 9 to 10, and the change reaches plant 2 through the shared
        // lamp.
        QTest::keyClick(distance(f, 4), Qt::Key_Up);
        QCOMPARE(f.game.s.slot(2).lightDistance, 10);
        QCOMPARE(inches(f, 2), QStringLiteral("10 in"));

        distance(f, 3)->setValue(2);   // no lamp: the slider goes back
        QCOMPARE(f.game.s.slot(3).lightDistance, 6);
        QCOMPARE(distance(f, 3)->value(), 6);
        QCOMPARE(inches(f, 3), QStringLiteral("6 in"));
        QVERIFY(!distance(f, 3)->isEnabled());
    }
};

// Each test file builds its own executable with this main.
QTEST_MAIN(GrowRoomControlsTest)
#include "GrowRoomControlsTest.moc"
