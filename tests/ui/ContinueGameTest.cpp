// File > "Continue Last Game": the game is kept after each press of Done, the entry is usable
// only while a kept game can be continued, and continuing puts the whole game back.

#include <QMenu>
#include <QTemporaryDir>
#include <fstream>

#include "UiFixture.h"
#include "savegame/Snapshot.h"
#include "state/Fields.h"
#include "ui/ContinueGame.h"

class ContinueGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theEntryFollowsTheKeptGameAndContinuingRestoresIt() {
        QTemporaryDir dir;
        std::string kept;
        {
            UiFixture ui;
            ContinueGame keep(ui.hub, *ui.main, dir.path());
            QTRY_VERIFY(keep.hasLooked());   // once the grow room has painted
            QAction* entry = ui.menuAction("continueLastGame");
            QVERIFY(entry);
            QVERIFY(!entry->isEnabled());   // nothing kept yet
            QVERIFY(!entry->toolTip().isEmpty());

            ui.startGame();
            ui.child<QAbstractButton>("option1")->click();   // "1 Day"
            ui.click("done");
            QVERIFY(entry->isEnabled());
            canopia::SnapshotFile file(dir.path().toStdString());
            const canopia::SnapshotRead r = file.read();
            QVERIFY(r.snapshot);
            QCOMPARE(r.snapshot->s.main.ref, ui.game.s.main.ref);
            kept = canopia::snapshotText(ui.game);
        }
        {
            UiFixture ui;
            ContinueGame keep(ui.hub, *ui.main, dir.path());
            QTRY_VERIFY(keep.hasLooked());
            QAction* entry = ui.menuAction("continueLastGame");
            QVERIFY(entry->isEnabled());
            entry->trigger();
            canopia::SnapshotRead again = canopia::parseSnapshot(kept);
            QVERIFY(again.snapshot);
            for (const canopia::Field& f : canopia::fields())
                QVERIFY2(f.read(ui.game.s) == f.read(again.snapshot->s), f.key.c_str());
        }
    }

    void aDamagedKeptGameLeavesTheEntryUnusableAndSaysWhy() {
        QTemporaryDir dir;
        std::ofstream((dir.path() + QStringLiteral("/continue.json")).toStdString()) << "{\"format\":\"canopia-continue\"";
        UiFixture ui;
        ContinueGame keep(ui.hub, *ui.main, dir.path());
        QTRY_VERIFY(keep.hasLooked());
        QAction* entry = ui.menuAction("continueLastGame");
        QVERIFY(!entry->isEnabled());
        QVERIFY2(entry->toolTip().contains(QStringLiteral("damaged")), qPrintable(entry->toolTip()));
    }

    void withoutADataFolderNothingIsWritten() {
        UiFixture ui;
        ContinueGame keep(ui.hub, *ui.main, QString());
        QVERIFY(!ui.menuAction("continueLastGame")->isEnabled());
        ui.startGame();
        QVERIFY(!keep.writeNow().isEmpty());
    }
};

QTEST_MAIN(ContinueGameTest)
#include "ContinueGameTest.moc"
