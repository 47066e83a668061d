// The grow room comes back where the player left it: size, place and the tab in front.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "UiFixture.h"

class WindowPlaceTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private Q_SLOTS:
    void initTestCase() {
        // The player's own settings are never touched by a test.
        QVERIFY(home_.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Canopia"));
        QCoreApplication::setApplicationName(QStringLiteral("canopia-place-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.path());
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
        QVERIFY(f.main->size() != left);
        f.main->restorePlace();
        QCOMPARE(f.main->size(), left);
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 3);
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
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 1);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "WindowPlaceTest.moc"
