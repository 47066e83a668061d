// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does with bad surroundings: a picture missing from the data folder, a
// per-user folder it cannot write, a settings file full of rubbish. It starts, says what is
// wrong where the player looks, and plays on.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include "UiFixture.h"
#include "engine/Settings.h"
#include "ui/ContinueGame.h"
#include "ui/StrainPicture.h"
#include "ui/UserSettings.h"

class BadInputTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(home_.isValid());
        useOwnSettings(home_.path(), "canopia-bad-input-test");
    }

    // The tab's picture box names the file it looked for and where, instead of staying blank.
    void aMissingPictureSaysWhereItWasLookedFor() {
        UiFixture f;
        f.startGame();
        f.showPlantTab(1);
        auto* picture = f.child<PictureLabel>("Picture1");
        QVERIFY(picture);
        f.hub.command([](canopia::Game& g) { g.s.slot(1).picture = "No Such Strain"; });
        QVERIFY2(picture->text().contains(QStringLiteral("No Such Strain.jpg")), qPrintable(picture->text()));
        QVERIFY(picture->text().contains(QStringLiteral("not found")));
        f.hub.command([](canopia::Game& g) { g.s.slot(1).picture.clear(); });
        QCOMPARE(picture->text(), QString());
    }

    // The folder the game is kept in is a file: the turn still runs, and the status bar says
    // why the game cannot be kept.
    void anUnwritableFolderIsSaidAndTheGameGoesOn() {
        QTemporaryDir dir;
        const QString notAFolder = dir.path() + QStringLiteral("/data");
        QFile blocker(notAFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        UiFixture ui;
        ContinueGame keep(ui.hub, *ui.main, notAFolder);
        ui.startGame();
        ui.child<QAbstractButton>("option1")->click();   // "1 Day"
        const int before = ui.game.s.main.ref;
        ui.click("done");
        QVERIFY(ui.game.s.main.ref > before);
        const QString said = ui.main->statusBar()->currentMessage();
        QVERIFY2(said.contains(QStringLiteral("cannot be kept")), qPrintable(said));
        QVERIFY(ui.frontend.boxes.empty());   // no box in the player's way
    }

    // Rubbish bytes and values of the wrong kind in the settings file: every setting falls
    // back to its default, and the grow room opens as usual.
    void aDamagedSettingsFileGivesTheDefaults() {
        const QString file = QSettings().fileName();
        QFile conf(file);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray rubbish;
        for (int i = 0; i < 2000; ++i) rubbish.append(static_cast<char>((i * 131 + 7) % 256));
        conf.write(rubbish);
        conf.write("\n[Options]\nShow Tips at Startup=maybe\n[MainWindow]\ngeometry=@ByteArray(\ntab=banana\n");
        conf.close();

        canopia::Settings settings;
        ui::readUserSettings(settings);
        QCOMPARE(settings.showTipsAtStartup, 1);
        QVERIFY(settings.cheatCodes == canopia::Settings::defaultCheatCodes());
        QVERIFY(!ui::readQuickClock());
        UiFixture f;
        f.main->resize(1000, 780);
        f.main->restorePlace();
        QCOMPARE(f.main->size(), QSize(1000, 780));
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 1);
    }

    // With no per-user folder for the settings, none is read or written (as root, Qt would make
    // /.config/Canopia/canopia.conf), every one takes its default, and the status bar says so.
    void withoutASettingsFolderNothingIsReadOrWritten() {
        const QString file = QSettings().fileName();
        {
            QSettings user;
            user.setValue(QStringLiteral("Options/Quick Clock"), true);
            user.setValue(QStringLiteral("Options/Show Tips at Startup"), 0);
        }
        QVERIFY(QFile::exists(file));
        const QByteArray before = [&] {
            QFile conf(file);
            return conf.open(QIODevice::ReadOnly) ? conf.readAll() : QByteArray();
        }();
        const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("HOME");
        qputenv("XDG_CONFIG_HOME", "relative/config");
        {
            canopia::Settings settings;
            settings.showTipsAtStartup = 7;
            ui::readUserSettings(settings);
            QCOMPARE(settings.showTipsAtStartup, 1);
            QVERIFY(!ui::readQuickClock());
            UiFixture f;
            ui::writeQuickClock(false);
            f.main->keepPlace();
            ui::noteSettingsNotKept(*f.main);
            auto* notice = f.child<QLabel>("settingsNotKept");
            QVERIFY(notice);
            QVERIFY2(notice->text().contains(QStringLiteral("Settings are not kept")), qPrintable(notice->text()));
        }
        qputenv("HOME", home);
        if (config.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", config);
        QFile conf(file);
        QVERIFY(conf.open(QIODevice::ReadOnly));
        QCOMPARE(conf.readAll(), before);
        QVERIFY(ui::readQuickClock());
        UiFixture f;
        ui::noteSettingsNotKept(*f.main);
        QVERIFY(!f.main->findChild<QLabel*>(QStringLiteral("settingsNotKept")));
        ui::writeQuickClock(false);
    }
};

QTEST_MAIN(BadInputTest)
#include "BadInputTest.moc"
