// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hub keeps the shown windows equal to the game's list of open windows.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/Game.h"
#include "ui/QtFrontend.h"
#include "ui/WindowHub.h"

class WindowHubTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Boxes that follow one another belong to the window the player was working in, so that
    // closing the last one gives that window the focus back, not the main window.
    void boxesInARowStayWithTheWindowThePlayerWorksIn() {
        canopia::Game game;
        WindowHub hub(game);
        QtFrontend frontend(hub);
        game.setFrontend(&frontend);
        QWidget main;
        main.setObjectName("Form1");
        frontend.setDialogParent(&main);
        main.show();
        auto* harvest = new QWidget;
        harvest->setObjectName("Dialog10");
        hub.add(harvest);
        game.openWindow("Dialog10");
        harvest->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(harvest));

        QList<QWidget*> parents;
        std::function<void()> closeNextBox = [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                parents.append(box->parentWidget());
                box->accept();
            }
            if (parents.size() < 3) QTimer::singleShot(10, closeNextBox);
        };
        QTimer::singleShot(10, closeNextBox);
        frontend.messageBox("You have been promoted.");
        frontend.messageBox("You have been promoted again.");
        frontend.messageBox("And again.");
        QCOMPARE(parents.size(), 3);
        for (QWidget* parent : parents) QCOMPARE(parent, harvest);
        game.setFrontend(nullptr);
    }

    void showsAndHidesWhatTheGameOpensAndCloses() {
        canopia::Game game;
        WindowHub hub(game);
        QtFrontend frontend(hub);
        game.setFrontend(&frontend);

        auto* eager = new QWidget;
        eager->setObjectName("dialog2");
        hub.add(eager);
        int built = 0;
        hub.addLazy("Dialog3", [&] { ++built; return new QWidget; });
        QCOMPARE(built, 0);

        game.openByGame("Dialog3");            // a window the game opens by itself
        QCOMPARE(built, 1);
        QVERIFY(hub.window("Dialog3")->isVisible());
        QCOMPARE(hub.window("Dialog3")->objectName(), QStringLiteral("Dialog3"));
        game.openWindow("dialog2");
        QVERIFY(eager->isVisible());
        game.openWindow("Form8");              // not built yet: nothing to show, nothing breaks
        QVERIFY(!hub.window("Form8"));

        game.s.openWindows.clear();            // as a turn's hiding step leaves it
        int refreshed = 0;
        connect(&hub, &WindowHub::refresh, [&] { ++refreshed; });
        hub.changed();
        QCOMPARE(refreshed, 1);
        QVERIFY(!eager->isVisible());
        QVERIFY(!hub.window("Dialog3")->isVisible());
        QCOMPARE(built, 1);
        game.setFrontend(nullptr);
    }

    // A control used while the game's gate refuses it (a disabled button reached by a shortcut,
    // a click queued before New Game hid the main window) changes nothing; the windows refresh.
    void aCommandTheGateRefusesDoesNotRun() {
        canopia::Game game;
        WindowHub hub(game);
        int refreshed = 0, ran = 0;
        connect(&hub, &WindowHub::refresh, [&] { ++refreshed; });
        hub.command(canopia::Command::Done, [&](canopia::Game&) { ++ran; });
        hub.command(canopia::Command::SelectBox, 6, [&](canopia::Game&) { ++ran; });
        QCOMPARE(ran, 0);
        QCOMPARE(refreshed, 2);
        game.s.main.buttons.Done = true;
        hub.command(canopia::Command::Done, [&](canopia::Game&) { ++ran; });
        QCOMPARE(ran, 1);
        game.s.mainWindowShown = false;
        hub.command(canopia::Command::Done, [&](canopia::Game&) { ++ran; });
        QCOMPARE(ran, 1);
    }
};

QTEST_MAIN(WindowHubTest)
#include "WindowHubTest.moc"
