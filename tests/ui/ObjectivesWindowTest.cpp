// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The objectives window "Form8", the strains window "Form9" and the congratulations screen
// "frmSplash1": they show the progress record and change nothing but by closing.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "UiFixture.h"
#include "progress/Objectives.h"

namespace win = canopia::win;

namespace {

// Returns the ladder button "Option<rank>". The qPrintable pointer only lives to the end of the
// full expression, which covers the child() call.
QRadioButton* title(const UiFixture& f, QWidget* w, int rank) {
    return f.child<QRadioButton>(w, qPrintable(QStringLiteral("Option%1").arg(rank)));
}

} // namespace

class ObjectivesWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The task boxes and the title ladder only report the game, and look it: their marks are
    // drawn on the window's colour, not in the white of a box that takes a click, and neither
    // the pointer nor Tab reaches them.
    void theTaskBoxesLookReadOnly() {
        UiFixture f;
        f.startGame();
        f.menuAction("objectives")->trigger();
        QWidget* w = f.window(win::Objectives);
        QList<QAbstractButton*> shown;
        // The six task boxes and the ten ladder buttons go into one list so that each gets the
        // same checks.
        for (const char* box : {"Check1", "Check2", "Check3", "Check4", "Check7", "Check8"}) shown << f.child<QCheckBox>(w, box);
        for (int r = 1; r <= 10; ++r) shown << title(f, w, r);
        for (QAbstractButton* b : shown) {
            // Checked first so that a missing child fails the test instead of crashing on the
            // palette read.
            QVERIFY(b);
            // Both Base and Button must equal the window colour, since either role can paint a box
            // or button mark.
            QCOMPARE(b->palette().color(QPalette::Active, QPalette::Base), w->palette().color(QPalette::Active, QPalette::Window));
            QCOMPARE(b->palette().color(QPalette::Active, QPalette::Button), w->palette().color(QPalette::Active, QPalette::Window));
            // Mouse transparency together with NoFocus leaves neither the pointer nor Tab able to
            // reach or change the button.
            QVERIFY(b->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }
    }

    void showsTheCurrentTitleAndTheTicksOfTheRecord() {
        UiFixture f;
        f.startGame();
        // Rank 7 is made current through the hub. Check1 and Check4 are set directly before the
        // window opens, so it reads them when first shown.
        f.hub.command([](canopia::Game& g) { canopia::makeCurrentTitle(g, 7); });
        f.game.s.progress.Check1 = true;
        f.game.s.progress.Check4 = true;
        f.menuAction("objectives")->trigger();
        QWidget* w = f.window(win::Objectives);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Canopia Objectives"));
        QCOMPARE(title(f, w, 7)->text(), QStringLiteral("Average Grower"));
        // Rank 1's caption is expected in bold.
        QVERIFY(title(f, w, 1)->font().bold());
        // Only the current rank is both checked and enabled; every other rank is unchecked and
        // greyed.
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(title(f, w, r)->isChecked(), r == 7);
            QCOMPARE(title(f, w, r)->isEnabled(), r == 7);
        }
        const std::pair<const char*, bool> ticks[] = {{"Check1", true}, {"Check2", false}, {"Check3", false},
                                                      {"Check4", true}, {"Check7", false}, {"Check8", false}};
        for (auto [box, ticked] : ticks) QCOMPARE(f.child<QCheckBox>(w, box)->isChecked(), ticked);
        QCOMPARE(f.child<QCheckBox>(w, "Check8")->text(), QStringLiteral("Get your cash above £50,000"));

        // The player cannot tick a task or pick a title.
        UiFixture::tick(f.child<QCheckBox>(w, "Check2"));
        UiFixture::tick(title(f, w, 7));
        // The attempted tick changes neither the box nor the progress record.
        QVERIFY(!f.child<QCheckBox>(w, "Check2")->isChecked() && !f.game.s.progress.Check2);
        QVERIFY(title(f, w, 7)->isChecked());

        // A promotion while it shows moves the mark up.
        f.hub.command(canopia::promote);
        // One promotion from rank 7 lands on rank 6, so the ladder counts down toward rank 1.
        QVERIFY(title(f, w, 6)->isChecked() && !title(f, w, 7)->isChecked());

        // "Close" hides the window and clears its open mark.
        f.click(w, "Close");
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Objectives));
    }

    void strainsGrownMarksTheGrownStrains() {
        UiFixture f;
        f.startGame();
        f.hub.command([](canopia::Game& g) {
            // "TOP 44" is expected to appear on the label "top44" as "Top 44".
            canopia::markStrainGrown(g, "TOP 44");
            canopia::markStrainGrown(g, "Haze");
        });
        f.menuAction("objectives")->trigger();
        f.click(f.window(win::Objectives), "StrainsGrown");
        QWidget* w = f.window(win::StrainsGrown);
        QVERIFY(w && w->isVisible());
        QCOMPARE(f.child<QLabel>(w, "top44")->text(), QStringLiteral("Top 44"));
        // Grown strains are enabled. "kaya", not grown, stays visible but disabled, and "cob" is
        // not shown at all.
        QVERIFY(f.child<QLabel>(w, "top44")->isEnabled());
        QVERIFY(f.child<QLabel>(w, "haze")->isEnabled());
        QVERIFY(!f.child<QLabel>(w, "kaya")->isEnabled());
        QVERIFY(f.child<QLabel>(w, "kaya")->isVisible());
        QVERIFY(!f.child<QLabel>(w, "cob")->isVisible());

        f.click(w, "Close");
        QVERIFY(!w->isVisible());
        // Closing the strains window leaves the objectives window showing.
        QVERIFY(f.window(win::Objectives)->isVisible());
    }

    void theTopTitleOpensTheCongratulationsAndOnlyAClickClosesIt() {
        UiFixture f;
        f.startGame();
        // Starting at rank 2, one promotion reaches rank 1, which opens the frameless
        // congratulations screen.
        f.hub.command([](canopia::Game& g) { canopia::makeCurrentTitle(g, 2); });
        f.hub.command(canopia::promote);
        QWidget* w = f.window(win::Congratulations);
        QVERIFY(w && w->isVisible());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        // The expected texts come from congratulationsText() itself, so the test follows whatever
        // it holds.
        const auto& text = canopia::congratulationsText();
        QCOMPARE(f.child<QLabel>(w, "heading")->text(), QString::fromUtf8(text.heading));
        QCOMPARE(f.child<QLabel>(w, "line2")->text(), QStringLiteral("ULTIMATE CANOPIA GROWER"));
        QCOMPARE(f.child<QLabel>(w, "prizeCode")->text(), QString::fromUtf8(text.prizeCode));
        QVERIFY(f.child<QLabel>(w, "invitation")->text().contains(QString::fromUtf8(text.email)));
        QTest::qWait(0);   // the layout settles
        // Checks that the picture sits wholly to the left of the invitation text.
        QVERIFY(f.child(w, "picture")->geometry().right() < f.child(w, "invitation")->geometry().left());

        // Escape, Return and a plain close() are all expected to leave the screen showing and
        // marked open. Only the mouse click below closes it.
        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyClick(w, Qt::Key_Return);
        w->close();
        QVERIFY(w->isVisible() && f.game.s.isOpen(win::Congratulations));

        QTest::mouseClick(f.child(w, "prizeCode"), Qt::LeftButton);   // a click anywhere on it
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Congratulations));
    }
};

// Runs each private slot of ObjectivesWindowTest as a test case.
QTEST_MAIN(ObjectivesWindowTest)
#include "ObjectivesWindowTest.moc"
