// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game windows: the chooser Form82, the save window Form81 and the load window Form83.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "UiFixture.h"
#include "progress/FieldWrites.h"
#include "savegame/SaveWindows.h"

namespace win = canopia::win;

class SaveLoadWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_;

    // The folder this run's saved game lives in: below the data folder, under a long name, so
    // that a message naming it is long too.
    QString folder_;

    QString savedFile() const { return folder_ + QStringLiteral("/Canopia/canopia/tavo.txt"); }
    QByteArray savedBytes() const {
        QFile f(savedFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Enter, as the player presses it in a window: to whatever has the keyboard focus there.
    static void pressEnter(QWidget* window) {
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focus, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase() {
        // The per-user data folder of this run, so the test never touches the player's game.
        QVERIFY(data_.isValid());
        folder_ = data_.path() + QStringLiteral("/a-folder-with-a-rather-long-name-that-holds-the-saved-games-of-this-run");
        qputenv("XDG_DATA_HOME", folder_.toLocal8Bit());
    }

    void chooserStartsAGameThenSaveAndLoadRestoreIt() {
        UiFixture f;
        f.menuAction("openSave")->trigger();
        QWidget* chooser = f.window(win::SaveLoad);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->objectName(), QStringLiteral("Form82"));
        QTRY_COMPARE(f.game.s.main.level, 2);
        QCOMPARE(f.label("level"), QStringLiteral("2"));

        canopia::writeField(f.game, "budget", "4321");
        canopia::writeField(f.game, "title", "Good Grower");
        f.frontend.boxes.clear();
        f.click(chooser, "Command1");
        QWidget* save = f.window(win::Save);
        QVERIFY(save->isVisible());
        QVERIFY(!chooser->isVisible());
        f.click(save, "Command1");
        QCOMPARE(f.child<QLabel>(save, "Status")->text(), QStringLiteral("Game Saved Successfully"));
        QVERIFY(!f.child<QPushButton>(save, "Command1")->isEnabled());

        canopia::writeField(f.game, "budget", "10");
        canopia::writeField(f.game, "title", "Clueless");
        f.menuAction("openSave")->trigger();
        f.click(f.window(win::SaveLoad), "Command2");
        QWidget* load = f.window(win::Load);
        QVERIFY(load->isVisible());
        f.click(load, "Command1");
        QCOMPARE(f.child<QLabel>(load, "Status")->text(), QStringLiteral("Game Loaded Successfully"));
        QCOMPARE(f.game.s.main.budgetText, std::string("4,321.00"));
        QCOMPARE(f.frontend.boxes.back(), std::string("You have been promoted to Good Grower."));
        QTRY_VERIFY(!f.game.s.saveLoad.resaveArmed);
        // The bars go back to 0 once the save or load is over.
        QCOMPARE(f.child<QProgressBar>(save, "ProgressBar1")->value(), 0);
        QCOMPARE(f.child<QProgressBar>(load, "ProgressBar1")->value(), 0);
    }

    // After a restart, a player who only confirms (Enter) reaches the load window: the chooser,
    // opened with no game running, offers "Load Game" first, not the saving of the empty game
    // it starts. The load window, like the save window, has no default button: a second Enter
    // loads nothing until the player moves to "Load".
    void enterAfterARestartOffersTheLoadWindow() {
        QVERIFY(!savedBytes().isEmpty());   // the game saved above
        UiFixture f;
        f.menuAction("openSave")->trigger();
        QWidget* chooser = f.window(win::SaveLoad);
        QTRY_COMPARE(f.game.s.main.level, 2);
        auto* saveGame = f.child<QPushButton>(chooser, "Command1");
        auto* loadGame = f.child<QPushButton>(chooser, "Command2");
        QVERIFY(loadGame->isDefault());
        QVERIFY(!saveGame->isDefault());
        QCOMPARE(chooser->focusWidget(), loadGame);

        pressEnter(chooser);
        QWidget* load = f.window(win::Load);
        QVERIFY(load->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Save));
        auto* button = f.child<QPushButton>(load, "Command1");
        for (auto* b : load->findChildren<QPushButton*>()) QVERIFY(!b->isDefault());
        QVERIFY(load->focusWidget() != button);
        pressEnter(load);
        pressEnter(load);
        QCOMPARE(f.game.s.main.budgetText, std::string("200.00"));
        QCOMPARE(f.game.s.saveLoad.loadStatus, std::string());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(f.game.s.main.budgetText, std::string("4,321.00"));
        QTRY_VERIFY(!f.game.s.saveLoad.resaveArmed);

        // With a game running the chooser offers the save first.
        f.menuAction("openSave")->trigger();
        QVERIFY(saveGame->isDefault());
        QVERIFY(!loadGame->isDefault());
    }

    // The save window has no default button and opens with the focus away from "Save": Enter
    // saves nothing until the player moves to "Save" or clicks it.
    void enterNeverSavesUnlessThePlayerChoseSave() {
        UiFixture f;
        f.startGame();
        const QByteArray before = savedBytes();
        f.menuAction("openSave")->trigger();
        f.click(f.window(win::SaveLoad), "Command1");
        QWidget* save = f.window(win::Save);
        QVERIFY(save->isVisible());
        auto* button = f.child<QPushButton>(save, "Command1");
        for (auto* b : save->findChildren<QPushButton*>()) QVERIFY(!b->isDefault());
        QVERIFY(save->focusWidget() != button);
        pressEnter(save);
        pressEnter(save);
        QCOMPARE(f.game.s.saveLoad.saveStatus, std::string());
        QCOMPARE(savedBytes(), before);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(f.game.s.saveLoad.saveStatus, std::string("Game Saved Successfully"));
    }

    // A load over turns played since the last save asks first, "No" the default, and Enter
    // answers it so: Alt+F, O, Tab, Enter, then "Load" and Enter keep the game in play.
    void aLoadOverUnsavedTurnsAsksWithNoTheDefault() {
        UiFixture f;
        // The question comes as a real box, to see what Enter does there.
        struct RealQuestions : TestFrontend {
            using TestFrontend::TestFrontend;
            bool askYesNoDefaultNo(const std::string& text) override { return QtFrontend::askYesNoDefaultNo(text); }
        } frontend(f.hub);
        f.game.setFrontend(&frontend);
        f.startGame();
        f.menuAction("openSave")->trigger();
        f.click(f.window(win::SaveLoad), "Command1");
        f.click(f.window(win::Save), "Command1");
        QCOMPARE(f.game.s.saveLoad.saveStatus, std::string("Game Saved Successfully"));
        f.child<QAbstractButton>("Option2")->click();   // "6 Hours"
        f.click("done");
        QCOMPARE(f.game.s.main.ref, 1);

        f.menuAction("openSave")->trigger();
        QWidget* chooser = f.window(win::SaveLoad);
        QTest::keyClick(chooser->focusWidget(), Qt::Key_Tab);
        QCOMPARE(chooser->focusWidget(), f.child<QPushButton>(chooser, "Command2"));
        pressEnter(chooser);
        QWidget* load = f.window(win::Load);
        QVERIFY(load->isVisible());
        auto* button = f.child<QPushButton>(load, "Command1");
        QString offered;
        for (bool yes : {false, true}) {
            QTimer::singleShot(0, [&offered, yes] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                offered = box->text();
                QCOMPARE(box->standardButton(box->defaultButton()), QMessageBox::No);
                if (yes) box->button(QMessageBox::Yes)->click();
                else QTest::keyClick(box, Qt::Key_Return);
            });
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            QCOMPARE(offered, QString::fromLatin1(canopia::kLoadOverTurns));
            QCOMPARE(f.game.s.main.ref, yes ? 0 : 1);
        }
        QTRY_VERIFY(!f.game.s.saveLoad.resaveArmed);
        f.game.setFrontend(&f.frontend);
    }

    // A failure names the whole path; the status shows all of it, however long, in the
    // window's width.
    void aFailureIsShownWhole() {
        QVERIFY(QFile::remove(savedFile()));
        QVERIFY(QDir().mkpath(savedFile()));   // a folder where the saved game should be
        UiFixture f;
        f.startGame();
        f.menuAction("openSave")->trigger();
        f.click(f.window(win::SaveLoad), "Command1");
        QWidget* save = f.window(win::Save);
        f.click(save, "Command1");
        const std::string& why = f.game.s.saveLoad.saveStatus;
        QCOMPARE(why, "The game could not be saved: cannot replace " + savedFile().toStdString() + ": Is a directory");
        auto* status = f.child<QLabel>(save, "Status");
        QCOMPARE(status->text().remove(QChar(0x200b)), QString::fromStdString(why));
        QTRY_VERIFY(status->height() >= status->heightForWidth(status->width()));
        const QRect room = status->contentsRect();
        const QRect needs = status->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                                               status->text());
        QVERIFY2(needs.width() <= room.width(), qPrintable(QStringLiteral("%1 > %2").arg(needs.width()).arg(room.width())));
        QVERIFY2(needs.height() <= room.height(), qPrintable(QStringLiteral("%1 > %2").arg(needs.height()).arg(room.height())));
        QCOMPARE(f.child<QProgressBar>(save, "ProgressBar1")->value(), 0);
        QVERIFY(QDir(savedFile()).removeRecursively());
    }
};

QTEST_MAIN(SaveLoadWindowTest)
#include "SaveLoadWindowTest.moc"
