// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every control the keyboard reaches has a name a screen reader can say, in every window the
// game has: the grow room with all its plant tabs, every secondary window, the charts and the
// message boxes.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "UiFixture.h"
#include "ui/WindowParts.h"

namespace win = canopia::win;

namespace {

const char* const kWindows[] = {
    win::Settings,   win::Level,       win::History,       win::Seeds,       win::Pots,
    win::Lighting,   win::Watering,    win::Harvesting,    win::Market,      win::Cheat,
    win::SeedShop,   win::CompostShop, win::LightShop,     win::EquipmentShop, win::Tip,
    win::About,      win::Congratulations, win::LostGame,  win::Help,        win::Objectives,
    win::StrainsGrown, win::Statistics, win::SaveLoad,     win::Save,        win::Load,
};

// The controls of `window` that Tab can reach and that have no accessible name, by objectName
// and class.
QStringList unnamed(QWidget* window) {
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control that hands its focus on to another is never focused itself.
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (w->accessibleName().trimmed().isEmpty())
            missing << QStringLiteral("%1 (%2 in %3)")
                           .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                w->parentWidget() ? QString::fromLatin1(w->parentWidget()->metaObject()->className()) : QString());
    }
    return missing;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A screen reader ticks an option through its "toggle" action, which ticks without a click:
    // the time step follows all the same, and unticking the chosen step leaves it chosen.
    void theTimeStepFollowsAScreenReadersToggle() {
        UiFixture f;
        f.startGame();
        const auto toggle = [&](const char* name) {
            QAccessibleInterface* option = QAccessible::queryAccessibleInterface(f.child(name));
            QVERIFY(option && option->actionInterface());
            option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        };
        const struct {
            const char* option;
            canopia::TimeStep step;
        } cases[] = {{"Option2", canopia::TimeStep::SixHours}, {"option1", canopia::TimeStep::Day},
                     {"option1", canopia::TimeStep::Day}, {"Option2", canopia::TimeStep::SixHours}};
        for (const auto& c : cases) {
            toggle(c.option);
            QCOMPARE(f.game.s.main.timeStep, c.step);
            QCOMPARE(f.child<QAbstractButton>("option1")->isChecked(), c.step == canopia::TimeStep::Day);
            QCOMPARE(f.child<QAbstractButton>("Option2")->isChecked(), c.step == canopia::TimeStep::SixHours);
        }
    }

    void theGrowRoomNamesEveryControl() {
        UiFixture f;
        f.startGame();
        for (int n = 1; n <= canopia::kSlots; ++n) f.showPlantTab(n);
        QVERIFY2(unnamed(f.main.get()).isEmpty(), qPrintable(unnamed(f.main.get()).join(QStringLiteral(", "))));
    }

    // A name comes from what the player sees: a button's caption without its mnemonic, the
    // caption beside a box, the title of the group a control stands alone in.
    void namesComeFromTheCaptionsOnScreen() {
        UiFixture f;
        f.startGame();
        f.showPlantTab(1);
        QCOMPARE(f.child("done")->accessibleName(), QStringLiteral("Done"));
        QCOMPARE(f.child("cycle1")->accessibleName(), QStringLiteral("Light Cycle (24/0, 18/6 or 12/12)"));
        QCOMPARE(f.child("humidity")->accessibleName(), QStringLiteral("Humidity"));
        QCOMPARE(f.child("feedback")->accessibleName(), QStringLiteral("Information / Tips"));
        QCOMPARE(ui::plainCaption(QStringLiteral("&Save && Quit:")), QStringLiteral("Save & Quit"));
        auto* tabs = f.child<QTabWidget>("SSTab1");
        QCOMPARE(tabs->tabBar()->accessibleTabName(2), QStringLiteral("Plant 2"));
    }

    void everyWindowNamesEveryControl_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : kWindows) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyWindowNamesEveryControl() {
        QFETCH(QString, name);
        UiFixture f;
        f.startGame();
        f.hub.command([&](canopia::Game& g) { g.openWindow(name.toStdString()); });
        QWidget* w = f.hub.window(name);
        QVERIFY(w);
        w->show();
        QTest::qWait(0);
        QVERIFY2(unnamed(w).isEmpty(), qPrintable(unnamed(w).join(QStringLiteral(", "))));
    }

    void theChartsNameTheirControls() {
        UiFixture f;
        f.startGame();
        for (const char* menu : {"growChartMenu", "marketChartMenu"}) {
            f.menuAction(menu)->trigger();
            QTest::qWait(0);
        }
        int charts = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("growChart") && w->objectName() != QLatin1String("marketChart")) continue;
            ++charts;
            QVERIFY2(unnamed(w).isEmpty(), qPrintable(unnamed(w).join(QStringLiteral(", "))));
        }
        QCOMPARE(charts, 2);
    }

    // The boxes and questions the game puts up, looked at while they wait for the player.
    void messageBoxesNameTheirButtons() {
        UiFixture f;
        QtFrontend boxes(f.hub);
        QStringList missing;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = true;
            missing = unnamed(box);
            box->done(QMessageBox::No);
        });
        boxes.askYesNo("Do you want to continue?");
        QVERIFY(seen);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
