// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture screen "frmSplash2" a lost game leaves, and the way back to a fresh grow room.

#include <QTabWidget>
#include <algorithm>

#include "UiFixture.h"

namespace win = canopia::win;

namespace {

// Cash below zero on the last turn of the countdown: "Done" loses the game.
void loseTheGame(UiFixture& f) {
    f.game.s.main.budget = -5;
    f.game.s.hidden.gameover = 55;
    UiFixture::tick(f.child<QAbstractButton>("Option2"));   // "6 Hours"
    f.click("done");
}

} // namespace

class PictureScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLostGameLeavesOnlyThePicture() {
        UiFixture f;
        f.startGame();
        f.click("ph");
        QVERIFY(f.window(win::Market)->isVisible());
        f.showPlantTab(3);

        loseTheGame(f);
        QVERIFY(std::find(f.frontend.boxes.begin(), f.frontend.boxes.end(),
                          "You have failed to make a profit from your grow. The game will now end.") != f.frontend.boxes.end());
        QWidget* picture = f.window(win::LostGame);
        QVERIFY(picture->isVisible());
        QVERIFY(picture->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!f.main->isVisible());
        QVERIFY(!f.window(win::Market)->isVisible());

        f.hub.changed();   // any later refresh keeps the grow room hidden
        QVERIFY(!f.main->isVisible());

        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(!picture->isVisible());
        QVERIFY(f.main->isVisible());
        QVERIFY(f.game.s.mainWindowShown);
        QVERIFY(f.game.s.isOpen(win::Tip));   // no window of its own yet: the hub lets it be
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 1);
        QCOMPARE(f.game.s.main.budget, 0.0);
        QVERIFY(!f.child<QPushButton>("done")->isEnabled());
    }

    void aKeyLeadsOnAsAClickDoes() {
        UiFixture f;
        f.startGame();
        loseTheGame(f);
        QWidget* picture = f.window(win::LostGame);
        QTest::keyClick(picture, Qt::Key_Space);
        QVERIFY(f.main->isVisible());
        QVERIFY(!picture->isVisible());
    }
};

QTEST_MAIN(PictureScreenTest)
#include "PictureScreenTest.moc"
