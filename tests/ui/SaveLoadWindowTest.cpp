// The saved-game windows: the chooser Form82, the save window Form81 and the load window Form83.

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include "UiFixture.h"
#include "progress/FieldWrites.h"

namespace win = canopia::win;

class SaveLoadWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_;

private Q_SLOTS:
    void initTestCase() {
        // The per-user data folder of this run, so the test never touches the player's game.
        QVERIFY(data_.isValid());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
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
    }
};

QTEST_MAIN(SaveLoadWindowTest)
#include "SaveLoadWindowTest.moc"
