// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grow room played from the keyboard alone: Tab walks its controls in the order they stand
// on screen, every main button and menu has its Alt letter, no two share one, and the plant
// tabs come to the front with Ctrl+1 to Ctrl+5 and Ctrl+Tab.

#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>

#include "UiFixture.h"

namespace {

// Tab's route through the grow room with the first plant's tab in front.
const QStringList kTabOrder = {
    "germinate", "water", "light", "pot", "harvest2", "buy", "ph", "done", "run", "runDays", "option1", "Option2",
    "SSTab1/bar", "cycle1", "select1", "feedback", "humidity", "temperature",
    "Slider1", "Slider2", "Slider3", "Slider4", "Slider5",
};

QString nameOf(QWidget* w) {
    if (qobject_cast<QTabBar*>(w)) return QStringLiteral("SSTab1/bar");
    return w->objectName();
}

// The letter after a single '&' in a caption, or none.
QChar mnemonic(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

struct Room : UiFixture {
    Room() {
        startGame();
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get())) qWarning("the grow room did not become active");
    }
    void key(int k, Qt::KeyboardModifiers mods) const {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main.get(), Qt::Key(k), mods);
    }
};

} // namespace

class GrowRoomKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The focus chain, whatever is enabled at the moment: the top buttons left to right, Done
    // and the time step, the plant tab, the information box, the climate sliders, the lamps.
    void theTabOrderFollowsTheScreen() {
        Room f;
        QStringList chain;
        QWidget* w = f.child("done");
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(f.main.get()) && w->window() == f.main.get())
                chain << nameOf(w);
            w = w->nextInFocusChain();
        } while (w != f.child("done"));
        const int at = static_cast<int>(chain.indexOf(QStringLiteral("germinate")));
        QVERIFY(at >= 0);
        chain = chain.mid(at) + chain.mid(0, at);
        QCOMPARE(chain.join(QLatin1Char(' ')), kTabOrder.join(QLatin1Char(' ')));
    }

    // Pressing Tab visits the enabled controls in that order and comes round again, with a
    // tab built after start-up in its place behind the tab bar.
    void tabVisitsTheEnabledControlsInOrder() {
        Room f;
        f.showPlantTab(3);
        QStringList expected;
        for (QString name : kTabOrder) {
            name.replace(QStringLiteral("cycle1"), QStringLiteral("cycle3")).replace(QStringLiteral("select1"), QStringLiteral("select3"));
            QWidget* w = name == QLatin1String("SSTab1/bar") ? f.child<QTabWidget>("SSTab1")->tabBar() : f.child(qPrintable(name));
            QVERIFY2(w, qPrintable(name));
            if (w->isEnabled()) expected << name;
        }
        QVERIFY(expected.size() > 5);
        f.child("done")->setFocus(Qt::TabFocusReason);
        const int start = static_cast<int>(expected.indexOf(QStringLiteral("done")));
        for (int i = 1; i <= expected.size(); ++i) {
            f.key(Qt::Key_Tab, Qt::NoModifier);
            QString now = nameOf(QApplication::focusWidget());
            QCOMPARE(now, expected[(start + i) % expected.size()]);
        }
    }

    // Alt and a letter press each main button; Ctrl and a figure bring a plant to the front.
    void shortcutsPressTheirButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("Seeds") << "germinate" << int(Qt::Key_S);
        QTest::newRow("Water") << "water" << int(Qt::Key_W);
        QTest::newRow("Lights") << "light" << int(Qt::Key_L);
        QTest::newRow("Pots") << "pot" << int(Qt::Key_P);
        QTest::newRow("Harvest") << "harvest2" << int(Qt::Key_R);
        QTest::newRow("Shopping") << "buy" << int(Qt::Key_G);
        QTest::newRow("Value") << "ph" << int(Qt::Key_A);
        QTest::newRow("Done") << "done" << int(Qt::Key_D);
        QTest::newRow("1 Day") << "option1" << int(Qt::Key_Y);
        QTest::newRow("6 Hours") << "Option2" << int(Qt::Key_6);
        QTest::newRow("Select") << "select1" << int(Qt::Key_E);
    }
    void shortcutsPressTheirButtons() {
        QFETCH(QString, button);
        QFETCH(int, key);
        Room f;
        auto* b = f.child<QAbstractButton>(qPrintable(button));
        b->setEnabled(true);   // the mnemonic is tried whatever the game allows; the gate decides
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        f.key(key, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);   // a button pressed by its letter shows the press first
    }

    void altLettersMoveTheFocusToTheirControl() {
        Room f;
        for (const char* name : {"cycle1", "humidity", "temperature", "Slider1"}) f.child(name)->setEnabled(true);
        f.key(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.child("cycle1"));
        f.key(Qt::Key_U, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.child("humidity"));
        f.key(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.child("temperature"));
        f.key(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.child("feedback"));
        f.key(Qt::Key_I, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.child("Slider1"));
    }

    void ctrlKeysBringPlantTabsToTheFront() {
        Room f;
        auto* tabs = f.child<QTabWidget>("SSTab1");
        for (int n = 5; n >= 1; --n) {
            f.key(Qt::Key_0 + n, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), n);
        }
        f.key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        f.child("feedback")->setFocus();   // from anywhere in the room
        f.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        f.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        f.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 5);
        f.key(Qt::Key_F2, Qt::NoModifier);   // and the menus' own keys still work
        QVERIFY(f.game.s.isOpen(canopia::win::Settings));
    }

    // One letter, one control: the menu bar's, the buttons', the captions' and the plant tab's
    // letters never clash.
    void noTwoControlsShareAnAltLetter() {
        Room f;
        QMap<QChar, QString> taken;
        auto take = [&](const QString& text, const QString& who) {
            const QChar c = mnemonic(text);
            if (c.isNull()) return;
            QVERIFY2(!taken.contains(c), qPrintable(QStringLiteral("%1 and %2 share Alt+%3").arg(taken.value(c), who, c)));
            taken.insert(c, who);
        };
        for (QAction* menu : f.main->menuBar()->actions()) take(menu->text(), menu->text());
        for (QWidget* w : f.main->findChildren<QWidget*>()) {
            if (w->window() != f.main.get() || !w->isVisibleTo(f.main.get())) continue;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) take(b->text(), w->objectName());
            else if (auto* g = qobject_cast<QGroupBox*>(w)) take(g->title(), g->title());
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) take(l->text(), l->buddy()->objectName());
        }
        QVERIFY(taken.size() >= 16);
    }
};

QTEST_MAIN(GrowRoomKeysTest)
#include "GrowRoomKeysTest.moc"
