// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grow room comes back where the player left it: size, place and the tab in front.

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <sys/stat.h>
#include <QTemporaryDir>

#include "UiFixture.h"

// Checks that the main window's size and front tab survive between two UiFixture lifetimes through
// keepPlace and restorePlace, that keeping an unchanged place does not rewrite the settings file,
// and that stored values that cannot be used leave the window as it was put. initTestCase prepares
// one settings store under a temporary folder, and every test reads and writes that same store
// through default QSettings objects.
class WindowPlaceTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(home_.isValid());
        useOwnSettings(home_.path(), "canopia-place-test");
        // Emptying the store first means nothing from an earlier run can be restored into these
        // tests.
        QSettings().clear();
    }

    void sizeAndTabOutliveTheProgram() {
        QSize left;
        {
            UiFixture f;
            f.main->resize(1100, 840);
            left = f.main->size();
            f.child<QTabWidget>("SSTab1")->setCurrentIndex(3);
            f.main->keepPlace();
        }
        UiFixture f;
        f.main->resize(1000, 780);
        // Makes sure restorePlace has real work to do, so the compare below cannot pass by
        // accident.
        QVERIFY(f.main->size() != left);
        f.main->restorePlace();
        QCOMPARE(f.main->size(), left);
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 3);
    }

    // Every exit keeps the place; when it has not changed, the file is not written again.
    void anUnchangedPlaceLeavesTheFileAlone() {
        // Rewriting the settings file through a replacement gives it a new inode, so an equal
        // inode means no write happened; 0 stands for a missing file.
        auto inode = [] {
            struct stat st {};
            return ::stat(QFile::encodeName(QSettings().fileName()).constData(), &st) == 0 ? st.st_ino : ino_t{0};
        };
        UiFixture f;
        f.main->resize(1000, 780);
        f.main->keepPlace();
        const ino_t kept = inode();
        QVERIFY(kept != 0);
        f.main->keepPlace();
        QCOMPARE(inode(), kept);
        f.main->resize(1040, 800);
        f.main->keepPlace();
        QVERIFY(inode() != kept);
    }

    void aDamagedSettingLeavesTheWindowAsItWasPut() {
        QSettings user;
        user.setValue(QStringLiteral("MainWindow/geometry"), QByteArray("not a place"));
        user.setValue(QStringLiteral("MainWindow/tab"), 42);
        user.sync();
        UiFixture f;
        f.main->resize(1000, 780);
        const QSize put = f.main->size();
        f.main->restorePlace();
        QCOMPARE(f.main->size(), put);
        // Index 42 is out of range, so the tab must stay on 1, the one the window shows without a
        // restore.
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 1);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "WindowPlaceTest.moc"
