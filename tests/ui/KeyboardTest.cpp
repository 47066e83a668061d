// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tab, Enter and Escape do what the focus shows: Enter presses the focused button, the default
// only when no button has the focus; a window the game opens in the middle of play leaves the
// focus where it was; a question that costs money offers "No".

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "UiFixture.h"
#include "economy/Advice.h"

namespace win = canopia::win;

namespace {

QWidget* open(UiFixture& f, const QString& name) {
    if (name == win::Settings) f.menuAction("newGame")->trigger();
    else f.hub.command([&](canopia::Game& g) { g.openWindow(name.toStdString()); });
    QWidget* w = f.window(name.toLatin1().constData());
    if (w) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
    }
    return w;
}

QString focusName(QWidget* w) {
    QWidget* focused = w->focusWidget();
    return focused ? focused->objectName() : QString();
}

// Records whether each showing of a window asks not to take the focus.
struct ShowWatcher : QObject {
    int shows = 0;
    bool withoutFocus = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(o);
            ++shows;
            withoutFocus = w->testAttribute(Qt::WA_ShowWithoutActivating) && w->windowHandle() &&
                           w->windowHandle()->property("_q_showWithoutActivating").toBool();
        }
        return false;
    }
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The player tabs to a button that is not the window's default and presses Enter: that
    // button runs, the default does not (Cancel in the settings no longer starts a game).
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("settings: Cancel") << QString::fromLatin1(win::Settings) << "CancelButton" << "OKButton";
        QTest::newRow("settings: Default") << QString::fromLatin1(win::Settings) << "DefaultButton" << "OKButton";
        QTest::newRow("pot size: Cancel") << QString::fromLatin1(win::Pots) << "Cancel" << "OK";
        QTest::newRow("watering: Cancel") << QString::fromLatin1(win::Watering) << "CancelButton" << "OKButton";
        QTest::newRow("lighting: Close") << QString::fromLatin1(win::Lighting) << "Close" << "OK";
        QTest::newRow("cheat: Cancel") << QString::fromLatin1(win::Cheat) << "CancelButton" << "OKButton";
        QTest::newRow("history: Clear") << QString::fromLatin1(win::History) << "Clear" << "Close";
        QTest::newRow("tip: Next Tip") << QString::fromLatin1(win::Tip) << "cmdNextTip" << "cmdOK";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, name);
        QFETCH(QString, focused);
        QFETCH(QString, defaultButton);
        UiFixture f;
        if (name != win::Settings) f.startGame();
        QWidget* w = open(f, name);
        QVERIFY(w && w->isVisible());
        auto* target = w->findChild<QPushButton*>(focused);
        auto* byDefault = w->findChild<QPushButton*>(defaultButton);
        QVERIFY(target && byDefault);
        QVERIFY(byDefault->isDefault());
        QSignalSpy targetPressed(target, &QPushButton::clicked);
        QSignalSpy defaultPressed(byDefault, &QPushButton::clicked);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(targetPressed.count(), 1);
        QCOMPARE(defaultPressed.count(), 0);
        if (name == win::Settings) QCOMPARE(f.game.s.main.level, 0);   // no game was started
    }

    // Each opening puts the focus where the first one did. Left where the player had it, it
    // would sit on the Cancel or Close the player last left the window by, and the first Enter
    // after opening it again would close it.
    void everyOpeningStartsTheFocusAfresh_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<QString>("first");
        QTest::newRow("settings: Cancel") << QString::fromLatin1(win::Settings) << "CancelButton" << "budget";
        QTest::newRow("pot size: Cancel") << QString::fromLatin1(win::Pots) << "Cancel" << "";
        QTest::newRow("watering: Cancel") << QString::fromLatin1(win::Watering) << "CancelButton" << "";
        QTest::newRow("cheat: Cancel") << QString::fromLatin1(win::Cheat) << "CancelButton" << "";
        QTest::newRow("seeds: Close") << QString::fromLatin1(win::Seeds) << "Close" << "";
        QTest::newRow("lighting: Close") << QString::fromLatin1(win::Lighting) << "Close" << "";
        QTest::newRow("seed shop: Close") << QString::fromLatin1(win::SeedShop) << "Close" << "";
        QTest::newRow("history: Close") << QString::fromLatin1(win::History) << "Close" << "";
        QTest::newRow("harvesting: Done") << QString::fromLatin1(win::Harvesting) << "Done" << "";
        QTest::newRow("market: Done") << QString::fromLatin1(win::Market) << "Done" << "";
    }
    void everyOpeningStartsTheFocusAfresh() {
        QFETCH(QString, name);
        QFETCH(QString, closer);
        QFETCH(QString, first);
        UiFixture f;
        f.startGame();
        QWidget* w = open(f, name);
        QVERIFY(w);
        auto defaults = [w] {
            QStringList names;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isDefault()) names << b->objectName();
            return names;
        };
        const QString opening = focusName(w);
        const QStringList openingDefaults = defaults();
        if (!first.isEmpty()) QCOMPARE(opening, first);

        // Tab round to the button, then leave by Escape, as the player does.
        auto* button = w->findChild<QPushButton*>(closer);
        QVERIFY(button);
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        for (int i = 0; i < 40 && w->focusWidget() != button; ++i) QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Escape);
        QVERIFY(!w->isVisible());

        QCOMPARE(open(f, name), w);
        QCOMPARE(focusName(w), opening);
        // Enter goes where it went at the first opening, not to the button the window was left by.
        QCOMPARE(defaults(), openingDefaults);
    }

    // "Default" refills the boxes and leaves the window open: a click does not take the focus,
    // so the Enter after it presses OK. Tabbed to, it is pressed by Enter like any button.
    void aClickOnDefaultLeavesTheFocusWhereItWas() {
        UiFixture f;
        QWidget* w = open(f, QString::fromLatin1(win::Settings));
        QVERIFY(w);
        auto* budget = f.child<QLineEdit>(w, "budget");
        budget->setFocus(Qt::TabFocusReason);
        UiFixture::tick(f.child<QRadioButton>(w, "expert"));
        budget->setFocus(Qt::TabFocusReason);
        QCOMPARE(budget->text(), QStringLiteral("100"));
        f.click(w, "DefaultButton");
        QCOMPARE(budget->text(), QStringLiteral("200"));
        QCOMPARE(w->focusWidget(), budget);
        QVERIFY(f.child<QPushButton>(w, "OKButton")->isDefault());
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.game.s.main.level, 2);
        QCOMPARE(f.label("budget"), QStringLiteral("200.00"));
    }

    // Tab goes through every control of the settings window once, OK and Cancel included, and
    // into the level group at the level that is chosen; Shift+Tab goes back the same way.
    void tabCyclesThroughTheSettings_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("novice") << "interm";
        QTest::newRow("intermediate") << "average";
        QTest::newRow("expert") << "expert";
    }
    void tabCyclesThroughTheSettings() {
        QFETCH(QString, level);
        UiFixture f;
        QWidget* w = open(f, QString::fromLatin1(win::Settings));
        QVERIFY(w);
        UiFixture::tick(w->findChild<QRadioButton*>(level));
        f.child(w, "budget")->setFocus(Qt::TabFocusReason);

        // The buttons in the order they stand in, left to right.
        QList<QPushButton*> buttons;
        for (const char* b : {"OKButton", "CancelButton", "DefaultButton"}) buttons.append(f.child<QPushButton>(w, b));
        std::sort(buttons.begin(), buttons.end(),
                  [w](QWidget* a, QWidget* b) { return a->mapTo(w, QPoint()).x() < b->mapTo(w, QPoint()).x(); });
        QStringList expected{"personal", level};
        for (QPushButton* b : buttons) expected << b->objectName();
        expected << "budget";

        QStringList forwards;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            forwards << focusName(w);
        }
        QCOMPARE(forwards, expected);

        QStringList backwards;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backwards << focusName(w);
        }
        QStringList reversed{expected.rbegin() + 1, expected.rend()};
        reversed << "budget";
        QCOMPARE(backwards, reversed);
        QVERIFY(w->findChild<QRadioButton*>(level)->isChecked());   // Tab chose nothing

        // Round again to a box: the buttons the focus passed gave the default role back to OK.
        for (int i = 0; i < expected.size(); ++i) QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(w), QStringLiteral("budget"));
        QVERIFY(f.child<QPushButton>(w, "OKButton")->isDefault());
        QVERIFY(!f.child<QPushButton>(w, "DefaultButton")->isDefault());
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QVERIFY(f.game.s.main.level > 0);
    }

    // The pot window at a germination and the lighting window at a sprouting open during a turn:
    // they ask the window system to show them without the focus, so the grow room keeps it and
    // the next Enter presses "Done" again. Opened by the player, the same windows take the focus.
    // (The offscreen platform activates every window it shows; the request is what it shows.)
    void windowsTheGameOpensLeaveTheFocus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::newRow("pot size") << QString::fromLatin1(win::Pots) << "pot";
        QTest::newRow("lighting") << QString::fromLatin1(win::Lighting) << "light";
    }
    void windowsTheGameOpensLeaveTheFocus() {
        QFETCH(QString, name);
        QFETCH(QString, button);
        UiFixture f;
        f.startGame();
        QWidget* w = f.window(name.toLatin1().constData());
        ShowWatcher watcher;
        w->installEventFilter(&watcher);

        // During a press of "Done", as a germination or a sprouting opens them.
        auto duringATurn = [&] {
            f.hub.command(canopia::Command::Done, [&](canopia::Game& g) { g.openByGame(name.toStdString()); });
        };
        duringATurn();
        QVERIFY(w->isVisible());
        QCOMPARE(watcher.shows, 1);
        QVERIFY(watcher.withoutFocus);
        QVERIFY(!w->testAttribute(Qt::WA_ShowWithoutActivating));   // only that once

        f.hub.command([&](canopia::Game& g) { g.closeWindow(name.toStdString()); });
        QVERIFY(!w->isVisible());
        f.click(button.toLatin1().constData());
        QVERIFY(w->isVisible());
        QCOMPARE(watcher.shows, 2);
        QVERIFY(!watcher.withoutFocus);
        QVERIFY(QTest::qWaitForWindowActive(w));

        // Shown a second time by the game, after the player made the native window: asked again.
        f.hub.command([&](canopia::Game& g) { g.closeWindow(name.toStdString()); });
        duringATurn();
        QCOMPARE(watcher.shows, 3);
        QVERIFY(watcher.withoutFocus);

        // The game opening it outside a turn (none does today) gives it the focus.
        f.hub.command([&](canopia::Game& g) { g.closeWindow(name.toStdString()); });
        f.hub.command([&](canopia::Game& g) { g.openByGame(name.toStdString()); });
        QCOMPARE(watcher.shows, 4);
        QVERIFY(!watcher.withoutFocus);
    }

    // A friend's offer costs money: Enter on its question answers "No". The box, like every
    // box of the game, cannot be minimised or maximised.
    void aFriendsOfferOffersNo() {
        UiFixture f;
        f.startGame();
        QtFrontend real(f.hub);
        real.setDialogParent(f.main.get());
        f.game.setFrontend(&real);
        QString shownDefault;
        Qt::WindowFlags flags;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shownDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            flags = box->windowFlags();
            QTest::keyClick(box, Qt::Key_Return);
        });
        f.game.rng.push(7.5 / 50);   // the Afghan seeds for £5
        f.hub.command([](canopia::Game& g) { canopia::friendsOffers(g); });
        f.game.setFrontend(&f.frontend);
        QCOMPARE(shownDefault, QMessageBox(QMessageBox::Question, {}, {}, QMessageBox::No).button(QMessageBox::No)->text());
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(f.label("budget"), QStringLiteral("200.00"));
        QCOMPARE(f.game.s.seeds[0].strain, std::string());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
