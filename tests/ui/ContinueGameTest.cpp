// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > "Continue Last Game": the game is kept after each press of Done, the entry is usable
// only while a kept game can be continued, and continuing puts the whole game back.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "UiFixture.h"
#include "savegame/FolderLock.h"
#include "savegame/Snapshot.h"
#include "state/Fields.h"
#include "ui/ContinueGame.h"

// The game's data folder is set to a temporary one for the whole run, and each test keeps its
// continued games in a folder of its own.
class ContinueGameTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_;

    // The saved game of this run, never the player's.
    QString savedGame() const { return data_.path() + QStringLiteral("/Canopia/canopia/tavo.txt"); }
    // Creating the folders first lets the write work in a fresh temporary folder; Truncate makes
    // each write replace the earlier bytes completely.
    void writeSavedGame(const QByteArray& bytes) const {
        QDir().mkpath(data_.path() + QStringLiteral("/Canopia/canopia"));
        QFile f(savedGame());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private Q_SLOTS:
    // Runs once before the tests: pointing XDG_DATA_HOME at the temporary folder keeps saved games
    // there, where savedGame() looks for them.
    void initTestCase() {
        QVERIFY(data_.isValid());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }

    // Two fixtures run in turn on the same folder: the first plays a turn and keeps the game, and
    // the second continues it.
    void theEntryFollowsTheKeptGameAndContinuingRestoresIt() {
        QTemporaryDir dir;
        std::string kept;
        {
            UiFixture ui;
            ContinueGame keep(ui.hub, *ui.main, dir.path());
            // QTRY_VERIFY is needed because the look at the folder happens only after the event
            // loop has run.
            QTRY_VERIFY(keep.hasLooked());   // once the grow room has painted
            QAction* entry = ui.menuAction("continueLastGame");
            QVERIFY(entry);
            QVERIFY(!entry->isEnabled());   // nothing kept yet
            // Even while unusable, the entry carries a tooltip.
            QVERIFY(!entry->toolTip().isEmpty());

            ui.startGame();
            ui.child<QAbstractButton>("option1")->click();   // "1 Day"
            ui.click("done");
            // One press of Done keeps the game and makes the entry usable at once.
            QVERIFY(entry->isEnabled());
            canopia::SnapshotFile file(dir.path().toStdString());
            const canopia::SnapshotRead r = file.read();
            QVERIFY(r.snapshot);
            QCOMPARE(r.snapshot->s.main.ref, ui.game.s.main.ref);
            // The kept text is taken while the first game still exists, for comparison after the
            // second fixture continues.
            kept = canopia::snapshotText(ui.game);
        }
        {
            // A fresh fixture, made after the first is destroyed, finds the kept game in the same
            // folder.
            UiFixture ui;
            ContinueGame keep(ui.hub, *ui.main, dir.path());
            QTRY_VERIFY(keep.hasLooked());
            QAction* entry = ui.menuAction("continueLastGame");
            QVERIFY(entry->isEnabled());
            entry->trigger();
            canopia::SnapshotRead again = canopia::parseSnapshot(kept);
            QVERIFY(again.snapshot);
            // Every field read from the continued game must equal the one in the parsed snapshot;
            // a failure is reported with the field's key.
            for (const canopia::Field& f : canopia::fields())
                QVERIFY2(f.read(ui.game.s) == f.read(again.snapshot->s), f.key.c_str());
        }
    }

    void aDamagedKeptGameLeavesTheEntryUnusableAndSaysWhy() {
        QTemporaryDir dir;
        // A continue.json cut off before its closing brace stands for a damaged kept game.
        std::ofstream((dir.path() + QStringLiteral("/continue.json")).toStdString()) << "{\"format\":\"canopia-continue\"";
        UiFixture ui;
        ContinueGame keep(ui.hub, *ui.main, dir.path());
        QTRY_VERIFY(keep.hasLooked());
        QAction* entry = ui.menuAction("continueLastGame");
        QVERIFY(!entry->isEnabled());
        QVERIFY2(entry->toolTip().contains(QStringLiteral("damaged")), qPrintable(entry->toolTip()));
    }

    // A game the player never played leaves the kept one as it was, still to be continued: the
    // chooser's default game closed again, a load (whole or of nothing), a New Game's OK.
    void aGameNeverPlayedLeavesTheKeptGame() {
        // The first block plays a turn, saves, and forces a write, so that both continue.json and
        // the saved game exist.
        QTemporaryDir dir;
        {
            UiFixture ui;
            ContinueGame keep(ui.hub, *ui.main, dir.path());
            ui.startGame();
            ui.child<QAbstractButton>("option1")->click();   // "1 Day"
            ui.click("done");
            ui.menuAction("openSave")->trigger();
            ui.click(ui.window(canopia::win::SaveLoad), "Command1");
            ui.click(ui.window(canopia::win::Save), "Command1");
            QCOMPARE(ui.game.s.saveLoad.saveStatus, std::string("Game Saved Successfully"));
            // writeNow returns an empty string on success and a reason otherwise, as the later
            // tests show.
            QVERIFY(keep.writeNow().isEmpty());
        }
        const QString file = dir.path() + QStringLiteral("/continue.json");
        auto bytes = [](const QString& name) {
            QFile f(name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // Both files are captured once here, and each case writes them back before it runs, so no
        // case sees another's changes.
        const QByteArray kept = bytes(file);
        QVERIFY(!kept.isEmpty());
        const QByteArray saved = bytes(savedGame());

        auto chooser = [](UiFixture& ui) {
            ui.menuAction("openSave")->trigger();
            QTRY_COMPARE(ui.game.s.main.level, 2);
        };
        auto escape = [](UiFixture& ui) { QTest::keyClick(ui.window(canopia::win::SaveLoad), Qt::Key_Escape); };
        auto load = [](UiFixture& ui) {
            ui.click(ui.window(canopia::win::SaveLoad), "Command2");
            ui.click(ui.window(canopia::win::Load), "Command1");
            // The load counts as done once resaveArmed clears.
            QTRY_VERIFY(!ui.game.s.saveLoad.resaveArmed);
        };
        // Overwrites the saved game with bytes that are not a game, so the load that follows
        // changes nothing.
        auto damage = [this](UiFixture&) { writeSavedGame("not a saved game"); };
        auto turn = [](UiFixture& ui) {
            ui.child<QAbstractButton>("option1")->click();
            ui.click("done");
        };
        struct Case {
            const char* name;
            std::vector<std::function<void(UiFixture&)>> steps;
            // Whether continue.json must differ from the captured bytes afterwards.
            bool replaces;
        };
        // Only the last case plays a turn, so it alone must replace the kept game; in every case
        // the entry must stay usable.
        const Case cases[] = {
            {"the chooser at start-up, then Escape", {chooser, escape}, false},
            {"a load of the saved game", {chooser, load}, false},
            {"a load that changes nothing", {damage, chooser, load}, false},
            {"New Game's OK", {[](UiFixture& ui) { ui.startGame(); }}, false},
            {"the chooser's game, played", {chooser, escape, turn}, true},
        };
        for (const Case& c : cases) {
            writeSavedGame(saved);
            {
                QFile f(file);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(kept);
            }
            UiFixture ui;
            ContinueGame keep(ui.hub, *ui.main, dir.path());
            QTRY_VERIFY(keep.hasLooked());
            for (const auto& step : c.steps) step(ui);
            QVERIFY2(keep.writeNow().isEmpty(), c.name);   // as Exit, the close box or SIGTERM do
            // The bytes must be equal when replaces is false and must differ when it is true.
            QVERIFY2((bytes(file) == kept) != c.replaces, c.name);
            QVERIFY2(ui.menuAction("continueLastGame")->isEnabled(), c.name);
        }
    }

    // The status bar tells each time keeping the game starts failing, and when it works again.
    void keepingThatFailsAndRecoversIsToldEachTime() {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/data");
        UiFixture ui;
        ContinueGame keep(ui.hub, *ui.main, folder);
        ui.startGame();
        ui.child<QAbstractButton>("option1")->click();   // "1 Day"
        QStatusBar* bar = ui.main->statusBar();
        // Two rounds check that a failure coming after a recovery is told again.
        for (int round = 0; round < 2; ++round) {
            QDir(folder).removeRecursively();   // made as the program took its folder
            // A plain file at the folder's path stops the folder from being made, so keeping the
            // game fails.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            ui.click("done");
            QVERIFY2(bar->currentMessage().contains(QStringLiteral("cannot be kept")), qPrintable(bar->currentMessage()));
            bar->clearMessage();
            ui.click("done");
            QCOMPARE(bar->currentMessage(), QString());   // the same failure again: said already
            // Removing the blocker lets the next Done succeed, and the recovery is told once.
            QVERIFY(QFile::remove(folder));
            ui.click("done");
            QCOMPARE(bar->currentMessage(), QStringLiteral("The game is kept to continue later again."));
            bar->clearMessage();
            ui.click("done");
            QCOMPARE(bar->currentMessage(), QString());
            QVERIFY(QDir(folder).removeRecursively());
        }
    }

    // With an empty folder path the entry is unusable from the start, and writeNow gives a reason
    // instead of writing.
    void withoutADataFolderNothingIsWritten() {
        UiFixture ui;
        ContinueGame keep(ui.hub, *ui.main, QString());
        QVERIFY(!ui.menuAction("continueLastGame")->isEnabled());
        ui.startGame();
        QVERIFY(!keep.writeNow().isEmpty());
    }

    // Another copy of the game holds the folder: this one says so in its status bar, plays on,
    // and keeps nothing there.
    void aSecondCopyOnTheFolderSaysSoAndKeepsNothing() {
        QTemporaryDir dir;
        canopia::FolderLock first(dir.path().toStdString());
        // An empty string from take() means the lock was taken; first then holds it for the whole
        // test.
        QCOMPARE(QString::fromStdString(first.take()), QString());
        UiFixture ui;
        ContinueGame keep(ui.hub, *ui.main, dir.path());
        auto* notice = ui.main->findChild<QLabel*>(QStringLiteral("folderHeld"));
        QVERIFY(notice);
        QVERIFY2(notice->text().startsWith(QStringLiteral("Another copy of Canopia (process ")), qPrintable(notice->text()));
        QVERIFY(notice->text().contains(dir.path()));
        ui.startGame();
        ui.child<QAbstractButton>("option1")->click();   // "1 Day"
        ui.click("done");
        // The game plays on: the turn still ran.
        QVERIFY(ui.game.s.main.ref > 0);
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/continue.json")));
        // The reason writeNow returns names the other copy.
        QVERIFY(keep.writeNow().contains(QStringLiteral("another copy of Canopia")));
    }
};

QTEST_MAIN(ContinueGameTest)
#include "ContinueGameTest.moc"
