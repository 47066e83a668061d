// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window "Dialog": its boxes as the player types into them, and its buttons.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "UiFixture.h"
#include "progress/NewGame.h"

namespace win = canopia::win;

// Every test builds its own UiFixture, so no window, box text or game state carries over from one
// test to the next.
class SettingsWindowTest : public QObject {
    Q_OBJECT

    static QLineEdit* box(UiFixture& f, const char* name) {
        // Looks the line edit up by object name inside the settings window, which must already
        // exist.
        return f.child<QLineEdit>(f.window(win::Settings), name);
    }
    // Ctrl+A selects the whole text so the keys replace it. Each key still passes through the
    // box's per-key rules, so the text in between matters: typing "12x" ends at "0", not at "12".
    static void typeOver(QLineEdit* b, const QString& keys) {
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, keys);
    }

private Q_SLOTS:
    // The window opens non-modal with budget 200, personal use 2 and the average level, and OK as
    // the default button, so Enter presses OK.
    void opensWithItsDefaults() {
        UiFixture f;
        f.menuAction("newGame")->trigger();
        QWidget* w = f.window(win::Settings);
        QVERIFY(w->isVisible() && w->isWindow() && !w->isModal());
        QCOMPARE(w->objectName(), QStringLiteral("Dialog"));
        QCOMPARE(box(f, "budget")->text(), QStringLiteral("200"));
        QCOMPARE(box(f, "personal")->text(), QStringLiteral("2"));
        QVERIFY(f.child<QRadioButton>(w, "average")->isChecked());
        QVERIFY(f.child<QPushButton>(w, "OKButton")->isDefault());
    }

    // A click on "Default" takes no focus; Enter must then press OK, not Default again.
    void enterPressesOkAfterDefault() {
        // Ticking expert first changes the boxes, so the later budget check shows that Default
        // really restored 200.
        UiFixture f;
        f.menuAction("newGame")->trigger();
        QWidget* w = f.window(win::Settings);
        UiFixture::tick(f.child<QRadioButton>(w, "expert"));
        auto* byDefault = f.child<QPushButton>(w, "DefaultButton");
        f.click(w, "DefaultButton");
        QVERIFY(w->focusWidget() != byDefault);
        QCOMPARE(box(f, "budget")->text(), QStringLiteral("200"));
        // Falls back to the window itself if nothing holds focus, so Return is still delivered to
        // the dialog.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QVERIFY(f.main->isVisible());
        // Accepting the average defaults starts level 2, and the grow room shows the budget to two
        // places.
        QCOMPARE(f.game.s.main.level, 2);
        QCOMPARE(f.label("budget"), QStringLiteral("200.00"));

        // The same from a box the player typed into.
        f.menuAction("newGame")->trigger();
        // A second opening, this time typing into a box and pressing the keypad Enter, must also
        // accept and carry the typed 150 to the grow room.
        typeOver(box(f, "budget"), "150");
        QTest::keyClick(box(f, "budget"), Qt::Key_Enter);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.label("budget"), QStringLiteral("150.00"));
    }

    // The rules as the rows show them. A letter zeroes the box ("abc" gives "0", and "12x" gives
    // "0"). The budget takes at most three digits ("1234" stops at "123"). A digit after a zeroed
    // box is appended to the zero ("x5" gives "05"). Personal use accepts a decimal point.
    void boxesFollowTheirRulesKeyByKey_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters in budget") << "budget" << "abc" << "0";
        QTest::newRow("fourth budget digit refused") << "budget" << "1234" << "123";
        QTest::newRow("letter after digits") << "budget" << "12x" << "0";
        QTest::newRow("digit after a zeroed box") << "budget" << "x5" << "05";
        QTest::newRow("decimal on its way") << "personal" << "1.5" << "1.5";
        QTest::newRow("letter in personal") << "personal" << "2g" << "0";
        QTest::newRow("long personal use") << "personal" << "12.75" << "12.75";
    }
    // The state's settings string must equal the box text after every key, which shows that each
    // keystroke is written back to the game.
    void boxesFollowTheirRulesKeyByKey() {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        UiFixture f;
        f.menuAction("newGame")->trigger();
        // The object name comes from the data row and is converted to Latin-1 for the lookup.
        QLineEdit* b = box(f, name.toLatin1().constData());
        typeOver(b, keys);
        QCOMPARE(b->text(), expected);
        const auto& st = f.game.s.settings;
        QCOMPARE(QString::fromStdString(name == "budget" ? st.budget : st.personal), expected);
    }

    // Backspacing all three digits of "200" leaves "0", never an empty box, both on screen and in
    // state.
    void anEmptiedBoxBecomesZero() {
        UiFixture f;
        f.menuAction("newGame")->trigger();
        QLineEdit* b = box(f, "budget");
        QTest::keyClick(b, Qt::Key_End);
        for (int i = 0; i < 3; ++i) QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(b->text(), QStringLiteral("0"));
        QCOMPARE(f.game.s.settings.budget, std::string("0"));
    }

    // Each level option fills both boxes with its preset: intermediate 300 and 1.1, expert 100 and
    // 3. Default restores 200 and 2 and also re-ticks average.
    void levelOptionsFillThePresets() {
        UiFixture f;
        f.menuAction("newGame")->trigger();
        QWidget* w = f.window(win::Settings);
        UiFixture::tick(f.child<QRadioButton>(w, "interm"));
        QCOMPARE(box(f, "budget")->text(), QStringLiteral("300"));
        QCOMPARE(box(f, "personal")->text(), QStringLiteral("1.1"));
        UiFixture::tick(f.child<QRadioButton>(w, "expert"));
        QCOMPARE(box(f, "budget")->text(), QStringLiteral("100"));
        QCOMPARE(box(f, "personal")->text(), QStringLiteral("3"));
        f.click(w, "DefaultButton");
        QCOMPARE(box(f, "budget")->text(), QStringLiteral("200"));
        QCOMPARE(box(f, "personal")->text(), QStringLiteral("2"));
        QVERIFY(f.child<QRadioButton>(w, "average")->isChecked());
    }

    // A budget of 301 is one over the 300 cap. OK shows exactly one message, keeps the window and
    // the typed "301", and starts no game (level stays 0).
    void okRefusesBadValuesAndKeepsTheWindow() {
        UiFixture f;
        f.menuAction("newGame")->trigger();
        QWidget* w = f.window(win::Settings);
        typeOver(box(f, "budget"), "301");
        f.click(w, "OKButton");
        QCOMPARE(f.frontend.boxes, std::vector<std::string>{"£300 is your limit, to get more money you will have to earn it!"});
        QVERIFY(w->isVisible());
        QVERIFY(!f.main->isVisible());
        QCOMPARE(box(f, "budget")->text(), QStringLiteral("301"));
        QCOMPARE(f.game.s.main.level, 0);

        // Valid values then pass without a second message. The budget is shown to two places, and
        // personal use is shown as typed.
        typeOver(box(f, "budget"), "50");
        typeOver(box(f, "personal"), "20.9");
        f.click(w, "OKButton");
        QCOMPARE(f.frontend.boxes.size(), size_t(1));
        QVERIFY(!w->isVisible());
        QVERIFY(f.main->isVisible());
        QCOMPARE(f.label("budget"), QStringLiteral("50.00"));
        QCOMPARE(f.label("personal"), QStringLiteral("20.9"));
    }

    // Four hundred digits are far more than 21 grams, not 0.
    void aPersonalUseTooLargeForANumberIsTooMuch() {
        // 1 followed by 400 zeros is about 10^400, beyond the largest double (about 1.8e308). The
        // test requires this to give the "cut down" refusal and leave the level at 0.
        UiFixture f;
        f.menuAction("newGame")->trigger();
        typeOver(box(f, "personal"), QStringLiteral("1") + QString(400, QLatin1Char('0')));
        f.click(f.window(win::Settings), "OKButton");
        QCOMPARE(f.frontend.boxes, std::vector<std::string>{"Your going to have to cut down on weed!"});
        QCOMPARE(f.game.s.main.level, 0);
    }

    // A later New Game shows what the window held when it was last closed.
    void theBoxesKeepTheirTextsBetweenOpenings() {
        // Intermediate starts level 1 with its own feedback text. Reopening must show the last
        // accepted texts (300) and the ticked option, not the defaults.
        UiFixture f;
        f.menuAction("newGame")->trigger();
        UiFixture::tick(f.child<QRadioButton>(f.window(win::Settings), "interm"));
        f.click(f.window(win::Settings), "OKButton");
        QCOMPARE(f.label("level"), QStringLiteral("1"));
        QCOMPARE(f.child<QPlainTextEdit>("feedback")->toPlainText(),
                 QStringLiteral("Level is set at intermediate. To start growing you need to buy some seeds. (Click on shopping)"));
        f.menuAction("newGame")->trigger();
        QCOMPARE(box(f, "budget")->text(), QStringLiteral("300"));
        QVERIFY(f.child<QRadioButton>(f.window(win::Settings), "interm")->isChecked());
    }

    // The save/load chooser arms it when no game runs; it fires once, by itself.
    void theAutomaticStartBeginsADefaultGameOnce() {
        // Level is still 0 right after arming, so the start runs later from the event loop, and
        // QTRY_COMPARE spins events until level 2. Copying the history and waiting 20 ms, then
        // finding no new entries, shows the start does not fire a second time.
        UiFixture f;
        f.hub.command(canopia::armAutoStart);
        QCOMPARE(f.game.s.main.level, 0);
        QTRY_COMPARE(f.game.s.main.level, 2);
        QVERIFY(!f.game.s.settings.autoStart);
        QCOMPARE(f.label("budget"), QStringLiteral("200.00"));
        QVERIFY(f.child<QPushButton>("done")->isEnabled());
        auto history = f.game.s.feed.history;
        QTest::qWait(20);
        QCOMPARE(f.game.s.feed.history.entries(), history.entries());
    }

    // A message box in a turn runs its own event loop; the one-shot start must not run inside it.
    void theAutomaticStartWaitsForARunningCommand() {
        // The command's 30 ms wait runs a nested event loop. Had the auto start run inside it,
        // levelDuringCommand would read 2, not 0. It must run only after the command ends and the
        // hub is no longer busy.
        UiFixture f;
        f.hub.command(canopia::armAutoStart);
        int levelDuringCommand = -1;
        f.hub.command([&](canopia::Game& g) {
            QTest::qWait(30);   // as a message box waits for the player
            levelDuringCommand = g.s.main.level;
        });
        QCOMPARE(levelDuringCommand, 0);
        QTRY_COMPARE(f.game.s.main.level, 2);
        QVERIFY(!f.hub.busy());
    }

    // F2, Tab to Cancel, Escape, F2: the window opens with the focus in Grow Budget again, and
    // Enter starts the game instead of cancelling it.
    void everyOpeningStartsInGrowBudget() {
        UiFixture f;
        f.startGame();
        QWidget* w = f.window(win::Settings);
        // The main window is activated and waited for before F2, so the key is delivered to the
        // active main window.
        auto pressF2 = [&] {
            f.main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
            QTest::keyClick(f.main.get(), Qt::Key_F2);
        };
        // Two rounds show that the focus returns to Grow Budget on every reopening, not only on
        // the first.
        for (int round = 0; round < 2; ++round) {
            pressF2();
            QVERIFY(w->isVisible());
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(w->focusWidget(), box(f, "budget"));
            auto* cancel = f.child<QPushButton>(w, "CancelButton");
            // At most ten Tabs: a focus chain that never reaches Cancel then fails at the compare
            // below instead of looping forever.
            for (int i = 0; i < 10 && w->focusWidget() != cancel; ++i)
                QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            QCOMPARE(w->focusWidget(), cancel);
            // Escape while Cancel has focus closes the window without starting a game, so the
            // level stays 0.
            QTest::keyClick(cancel, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QCOMPARE(f.game.s.main.level, 0);
        }
        pressF2();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->focusWidget(), box(f, "budget"));
        // Return from Grow Budget presses the default OK and starts the game at level 2.
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.game.s.main.level, 2);
    }

    // Escape alone cancels: the window hides, the main window stays, and the state no longer
    // counts the window as open.
    void escapeCancels() {
        UiFixture f;
        f.menuAction("newGame")->trigger();
        QTest::keyClick(f.window(win::Settings), Qt::Key_Escape);
        QVERIFY(!f.window(win::Settings)->isVisible());
        QVERIFY(f.main->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Settings));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed for the Q_OBJECT class declared in
// this .cpp.
QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
