// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every number a window shows is rounded to the places its kind needs: no binary noise on
// screen, whatever the sums underneath carry. The statistics window shows whole names and fits
// a screen 768 pixels high.

#include <QLineEdit>
#include <limits>

#include "UiFixture.h"
#include "state/Catalogue.h"
#include "ui/UiText.h"

namespace win = canopia::win;

class ShownNumbersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundedToItsPlaces_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a yield with noise") << 0.0231549999999996 << 4 << "0.0232";
        QTest::newRow("a stash value") << 929.8392488 << 2 << "929.84";
        QTest::newRow("a health with noise") << 99.0300000000002 << 2 << "99.03";
        QTest::newRow("a sum of tenths") << 0.30000000000000004 << 4 << "0.3";
        QTest::newRow("whole pounds stay whole") << 720.0 << 2 << "720";
        QTest::newRow("trailing zero dropped") << 725.4 << 2 << "725.4";
        QTest::newRow("a decimal half goes up") << 1.005 << 2 << "1.01";
        QTest::newRow("another decimal half") << 2.675 << 2 << "2.68";
        QTest::newRow("a negative half goes down") << -1.005 << 2 << "-1.01";
        QTest::newRow("just below a half") << 0.00004999 << 4 << "0";
        QTest::newRow("a tiny negative is no -0") << -0.00004 << 4 << "0";
        QTest::newRow("a large sum") << 1234567.891 << 2 << "1234567.89";
        QTest::newRow("no places") << 2.5 << 0 << "3";
    }
    void roundedToItsPlaces() {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(QString, shown);
        QCOMPARE(ui::rounded(value, places), shown);
    }

    // Beyond what a double can carry in those places, the value is shown as the game writes it.
    void hugeAndOddValuesAreShownAsTheyAre() {
        for (double v : {1e20, -3e17, std::numeric_limits<double>::infinity()})
            QCOMPARE(ui::roundedText(v, 2), canopia::formatNumber(v));
        QCOMPARE(ui::roundedNumberText("G", 4), QStringLiteral("G"));
        QCOMPARE(ui::roundedNumberText("", 4), QString());
        QCOMPARE(ui::roundedNumberText("0.0231549999999996", 4), QStringLiteral("0.0232"));
    }

    // The grow room, the harvesting window and the statistics window, each with a value that
    // carries binary noise.
    void windowsShowNoNoise() {
        UiFixture f;
        f.startGame();
        auto& s = f.game.s;
        auto& p = s.slot(1);
        p.strain = "Haze";
        p.status = canopia::PlantStatus::Flowering;
        p.ounces = 0.0231549999999996;
        p.percent = 33.330000000000005;
        p.height = 12.340000000000002;
        p.health = 99.0300000000002;
        s.main.stash = 5.8112000000000004;
        s.harvest.stash[0] = {"Haze", 5.8112000000000004, 929.8392488, false, true, true};
        f.hub.changed();
        f.showPlantTab(1);
        QCOMPARE(f.label("ounces1"), QStringLiteral("0.0232"));
        QCOMPARE(f.label("percent1"), QStringLiteral("33.33"));
        QCOMPARE(f.label("height1"), QStringLiteral("12.34"));
        QCOMPARE(f.label("stash"), QStringLiteral("5.8112"));

        f.hub.command([](canopia::Game& g) { g.openWindow(win::Harvesting); });
        QWidget* harvesting = f.window(win::Harvesting);
        QCOMPARE(f.child<QLabel>(harvesting, "oz1")->text(), QStringLiteral("5.8112"));
        QCOMPARE(f.child<QLabel>(harvesting, "value1")->text(), QStringLiteral("929.84"));

        f.hub.command([](canopia::Game& g) { g.openWindow(win::Statistics); });
        QWidget* stats = f.window(win::Statistics);
        QCOMPARE(f.child<QLineEdit>(stats, "slots.1.health")->text(), QStringLiteral("99.03"));
    }

    // The soil row shows every compost's whole name, and the window, with its title bar, fits a
    // screen 768 pixels high.
    void theStatisticsWindowShowsWholeNamesAndFitsTheScreen() {
        UiFixture f;
        f.startGame();
        for (int n = 1; n <= canopia::kSlots; ++n) f.game.s.slot(n).soil = "Multipurpose Compost";
        f.hub.command([](canopia::Game& g) { g.openWindow(win::Statistics); });
        QWidget* w = f.window(win::Statistics);
        QVERIFY(w->isVisible());
        QTest::qWait(0);
        for (int n = 1; n <= canopia::kSlots; ++n) {
            auto* box = f.child<QLineEdit>(w, qPrintable(QStringLiteral("slots.%1.soil").arg(n)));
            QCOMPARE(box->text(), QStringLiteral("Multipurpose Compost"));
            // The frame and the margins of a line box take a few pixels on each side.
            for (const auto& compost : canopia::composts()) {
                const QString name = QString::fromUtf8(compost.bag.data(), static_cast<qsizetype>(compost.bag.size()));
                QVERIFY2(box->width() >= box->fontMetrics().horizontalAdvance(name) + 8,
                         qPrintable(name + QStringLiteral(": ") + QString::number(box->width())));
            }
        }
        // Room left for a title bar of 40 pixels.
        QVERIFY2(w->height() <= 768 - 40, qPrintable(QString::number(w->height())));
    }
};

QTEST_MAIN(ShownNumbersTest)
#include "ShownNumbersTest.moc"
