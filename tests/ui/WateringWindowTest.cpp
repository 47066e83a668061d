// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The watering and nutrients window "Dialog9": its controls reach the game and show its model.

#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include "UiFixture.h"
#include "health/Watering.h"

namespace win = canopia::win;
using canopia::PlantStatus;

namespace {

// Puts a plant straight into slot n as planted and selectable, never watered or fed, and sets the
// grow room's Water flag; the tests follow it with hub.changed() so the controls read the new
// state.
void potPlant(canopia::Game& g, int n, const char* strain) {
    auto& p = g.s.slot(n);
    p.strain = strain;
    p.status = PlantStatus::Planted;
    p.selectable = true;
    p.watered = canopia::Hours::never();
    p.nutrients = canopia::Hours::never();
    g.s.main.buttons.Water = true;
}

// qPrintable's temporary lives to the end of the full expression, so the built name stays valid
// for the lookup.
QRadioButton* option(const UiFixture& f, QWidget* w, int k) {
    return f.child<QRadioButton>(w, qPrintable(QStringLiteral("Option%1").arg(k)));
}
QSlider* slider(const UiFixture& f, QWidget* w, int k) {
    return f.child<QSlider>(w, qPrintable(QStringLiteral("Slider%1").arg(k)));
}

} // namespace

class WateringWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waterButtonIsUsableOnlyOnceAPlantIsPotted() {
        UiFixture f;
        f.startGame();
        // Before any plant is potted the Water flag is off, so the button starts disabled.
        QVERIFY(!f.child<QPushButton>("water")->isEnabled());
        // QAbstractButton::click does nothing on a disabled button, so the game's list of open
        // windows must stay without the watering window.
        f.child<QPushButton>("water")->click();   // a click that reaches a disabled button anyway
        QVERIFY(!f.game.s.isOpen(win::Watering));

        potPlant(f.game, 1, "Haze");
        // The hub rereads the game state, which enables the button now that a plant is potted.
        f.hub.changed();
        QVERIFY(f.child<QPushButton>("water")->isEnabled());
        f.click("water");
        QWidget* w = f.window(win::Watering);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Watering and Nutrients"));
        // A freshly opened window preselects no method.
        for (int k = 1; k <= 4; ++k) QVERIFY(!option(f, w, k)->isChecked());
        QCOMPARE(option(f, w, 3)->text(), QStringLiteral("Water Until Soaked"));
    }

    // Soaking with slider B at 5: the selected plant is fed and watered, the other is not, and
    // the window closes with its sliders back at 0 and the method back at "None".
    void okWatersAndFeedsTheSelectedPlant() {
        UiFixture f;
        f.startGame();
        potPlant(f.game, 1, "Haze");
        potPlant(f.game, 2, "Kaya");
        f.game.s.slot(1).selected = true;
        f.hub.changed();
        f.click("water");
        QWidget* w = f.window(win::Watering);

        // The choice reaches the game at once, before OK: option 3 is Soak.
        UiFixture::tick(option(f, w, 3));
        QCOMPARE(f.game.s.watering.method, canopia::WateringMethod::Soak);
        // Slider 2 drives watering.B, as slider 4 drives D below.
        slider(f, w, 2)->setValue(5);
        QCOMPARE(f.game.s.watering.B, 5);
        f.click(w, "OKButton");

        const auto& p1 = f.game.s.slot(1);
        QCOMPARE(p1.moisture, 300.0);
        // The hours since watering restart at 0 for the plant just watered.
        QVERIFY(p1.watered.isNumber() && p1.watered.hours == 0);
        // One slider step is 0.1 here: B at 5 gives nitrogen 0.5, as slider 1 at 4 gives calcium
        // 0.4 in the next test.
        QCOMPARE(p1.nitrogen, 0.5);
        QCOMPARE(f.game.s.slot(2).moisture, 0.0);
        QCOMPARE(f.game.s.slot(2).nitrogen, 0.0);
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Watering));

        // Reopening shows each plant's moisture, and OK has reset the sliders and the method.
        f.click("water");
        QCOMPARE(f.child<QLabel>(w, "moi1")->text(), QStringLiteral("300"));
        QCOMPARE(f.child<QLabel>(w, "moi2")->text(), QStringLiteral("0"));
        QCOMPARE(slider(f, w, 2)->value(), 0);
        QVERIFY(option(f, w, 4)->isChecked());
        QVERIFY(f.frontend.boxes.empty());
    }

    void okRefusesWithNothingSelectedOrNoMethod() {
        UiFixture f;
        f.startGame();
        potPlant(f.game, 1, "Haze");
        f.hub.changed();
        f.click("water");
        QWidget* w = f.window(win::Watering);
        slider(f, w, 1)->setValue(4);

        f.click(w, "OKButton");
        // With no plant selected a box explains it, nothing is fed, and the sliders still go back
        // to 0.
        QCOMPARE(f.frontend.boxes.back(), std::string("You haven't selected any plants to water or add nutrients to."));
        QCOMPARE(f.game.s.slot(1).calcium, 0.0);
        QCOMPARE(slider(f, w, 1)->value(), 0);
        QVERIFY(w->isVisible());   // no method chosen: the window stays

        f.game.s.slot(1).selected = true;
        slider(f, w, 1)->setValue(4);
        f.click(w, "OKButton");
        QCOMPARE(f.frontend.boxes.back(), std::string("You haven't selected a watering method to water the plants with."));
        // Feeding comes before the method check, so calcium is given although the watering itself
        // is refused.
        QCOMPARE(f.game.s.slot(1).calcium, 0.4);   // fed before the method was asked for
        QCOMPARE(f.game.s.slot(1).moisture, 0.0);
        QCOMPARE(slider(f, w, 1)->value(), 0);
        QVERIFY(w->isVisible());
    }

    void cancelHidesAndKeepsTheChoices() {
        UiFixture f;
        f.startGame();
        potPlant(f.game, 1, "Haze");
        f.game.s.slot(1).selected = true;
        f.hub.changed();
        f.click("water");
        QWidget* w = f.window(win::Watering);
        UiFixture::tick(option(f, w, 1));
        // One key press moves slider 4 one step, and D follows it immediately.
        QTest::keyClick(slider(f, w, 4), Qt::Key_Right);
        QCOMPARE(f.game.s.watering.D, 1);

        // Cancel only hides the window: the method and slider values stay in the game and come
        // back on reopening.
        f.click(w, "CancelButton");
        QVERIFY(!w->isVisible());
        QCOMPARE(f.game.s.slot(1).moisture, 0.0);
        f.click("water");
        QVERIFY(option(f, w, 1)->isChecked());
        QCOMPARE(slider(f, w, 4)->value(), 1);

        QTest::keyClick(w, Qt::Key_Escape);   // Escape is Cancel
        QVERIFY(!f.game.s.isOpen(win::Watering));
        QCOMPARE(f.game.s.watering.D, 1);
    }
};

QTEST_MAIN(WateringWindowTest)
#include "WateringWindowTest.moc"
