// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheat window Dialog12, the statistics window Form4, the help window Form7, the tip window
// frmTip and the about box frmSplash.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextBrowser>

#include "UiFixture.h"
#include "progress/Help.h"
#include "progress/Tips.h"

namespace win = canopia::win;

class CheatHelpWindowTest : public QObject {
    Q_OBJECT

    static QString text2(UiFixture& f) {
        // Reads the cheat window's description box afresh on each call, so every check sees the
        // text as it is at that moment.
        return f.child<QPlainTextEdit>(f.window(win::Cheat), "Text2")->toPlainText();
    }
    static void typeCode(UiFixture& f, const QString& code) {
        // Selecting everything and pressing Backspace empties the box first, so the code replaces
        // any text left from earlier instead of being appended to it.
        auto* box = f.child<QLineEdit>(f.window(win::Cheat), "Text1");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, code);
    }

private Q_SLOTS:
    // Opens the cheat window from the menu during a game, types and activates a code, then checks
    // that Cancel only hides the window.
    void cheatTypedAndActivated() {
        UiFixture f;
        f.startGame();
        f.menuAction("cheatPasswords")->trigger();
        QWidget* w = f.window(win::Cheat);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Cheat Passwords"));
        auto* code = f.child<QLineEdit>(w, "Text1");
        auto* activate = f.child<QPushButton>(w, "OKButton");
        QCOMPARE(code->echoMode(), QLineEdit::Password);
        QCOMPARE(text2(f), QString::fromUtf8(canopia::kCheatPrompt));
        // With nothing typed, the activate button starts unusable.
        QVERIFY(!activate->isEnabled());
        QCOMPARE(f.child<QProgressBar>(w, "prog1")->value(), 0);   // empty, not Qt's "no value"

        typeCode(f, QStringLiteral("gift2525"));
        // The code is recognised as the keys arrive, with no Return pressed: the button becomes
        // usable and the description names the cheat.
        QVERIFY(activate->isEnabled());
        QCOMPARE(text2(f), QStringLiteral("Money cheat. Activate this cheat to set yourself a new budget of £1000."));
        QTest::mouseClick(activate, Qt::LeftButton);
        // Activation sets the budget to exactly 1000, and the grow room's label shows it with a
        // thousands separator and two decimals, "1,000.00".
        QCOMPARE(f.game.s.main.budget, 1000.0);
        QCOMPARE(f.label("budget"), QStringLiteral("1,000.00"));
        QCOMPARE(text2(f), QStringLiteral("Cheat Enabled."));
        // After activation the button is unusable again.
        QVERIFY(!activate->isEnabled());
        // QTRY_COMPARE retries until the bar reaches 500, since the bar does not get there at
        // once.
        QTRY_COMPARE(f.child<QProgressBar>(w, "prog1")->value(), 500);

        // Cancel hides it; the next opening shows it as it was left.
        f.click(w, "CancelButton");
        QVERIFY(!w->isVisible());
        // The game record counts the window closed as well, not only the widget hidden.
        QVERIFY(!f.game.s.isOpen(win::Cheat));
        f.menuAction("cheatPasswords")->trigger();
        QVERIFY(w->isVisible());
        // The window is hidden rather than rebuilt, so reopening it still shows the last message.
        QCOMPARE(text2(f), QStringLiteral("Cheat Enabled."));
    }

    // A second code, activated from the cheat window, opens the statistics window, whose boxes are
    // named after keys of the game state.
    void statisticsWindowEdits() {
        UiFixture f;
        f.startGame();
        f.menuAction("cheatPasswords")->trigger();
        typeCode(f, QStringLiteral("DuskR"));
        f.click(f.window(win::Cheat), "OKButton");
        QWidget* w = f.window(win::Statistics);
        QVERIFY(w->isVisible());

        // Focuses the box, selects its text, types over it and presses Return, which applies the
        // value; the box is returned for later checks.
        auto edit = [&](const char* key, const QString& value) {
            auto* box = f.child<QLineEdit>(w, key);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, value);
            QTest::keyClick(box, Qt::Key_Return);
            return box;
        };
        edit("risk", QStringLiteral("3"));
        QCOMPARE(f.game.s.hidden.risk, 3.0);
        // A dotted key addresses a field of one slot: "slots.2.health" edits slot 2's health.
        edit("slots.2.health", QStringLiteral("42.5"));
        QCOMPARE(f.game.s.slot(2).health, 42.5);

        // Out of range: refused, the box shows the value again and the reason is given.
        QLineEdit* loca = edit("loca1", QStringLiteral("5"));
        // The refused value 5 leaves loca1 at its earlier 0, and the box is set back to "0".
        QCOMPARE(f.game.s.hidden.loca1, 0);
        QCOMPARE(loca->text(), QStringLiteral("0"));
        QVERIFY(f.child<QLabel>(w, "status")->text().startsWith(QStringLiteral("loca1: ")));

        // The checkbox names count from 1 and the array from 0: ticking Check3 sets friends[2].
        UiFixture::tick(f.child<QCheckBox>(w, "Check3"));
        QVERIFY(f.game.s.hidden.friends[2]);

        // What the game changes, the window shows.
        f.hub.command([](canopia::Game& g) { g.s.slot(4).wd = 7; });
        QCOMPARE(f.child<QLineEdit>(w, "slots.4.wd")->text(), QStringLiteral("7"));
    }

    void helpTopicsFillTheBox() {
        UiFixture f;
        f.menuAction("helpTopics")->trigger();
        QWidget* w = f.window(win::Help);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Canopia Help Section"));
        auto* rich = f.child<QTextBrowser>(w, "rich");
        QVERIFY(rich->isReadOnly());
        QCOMPARE(rich->lineWrapMode(), QTextEdit::WidgetWidth);
        for (const auto& topic : canopia::helpTopics()) {
            auto* option = f.child<QRadioButton>(w, topic.option);
            QCOMPARE(option->text(), QString::fromUtf8(topic.caption));
            UiFixture::tick(option);
            // CRLF is turned into LF in the expected text so that it matches the plain text the
            // browser gives back.
            QCOMPARE(rich->toPlainText(), QString::fromStdString(canopia::helpTopicText(topic)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
        // Ticking Option1 again after the loop returns to the first topic.
        UiFixture::tick(f.child<QRadioButton>(w, "Option1"));
        QVERIFY(rich->toPlainText().startsWith(QStringLiteral("INTRODUCTION")));
        w->close();
        QVERIFY(!f.game.s.isOpen(win::Help));
    }

    void tipWindowAndNextTip() {
        UiFixture f;
        const canopia::TipFile tips = canopia::loadTips();
        // At least two tips are needed so that the first and the last are different entries.
        QVERIFY(tips.found && tips.tips.size() >= 2);
        // Pushing 0 and then 0.9999 makes opening show the first tip and Next Tip show the last,
        // as the comparisons below check.
        f.game.rng.push(0);
        f.game.rng.push(0.9999);
        f.hub.command([](canopia::Game& g) { g.openByGame(win::Tip); });
        QWidget* w = f.window(win::Tip);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tip of the Day"));
        auto* tip = f.child<QLabel>(w, "lblTipText");
        QCOMPARE(tip->text(), QString::fromStdString(tips.tips.front()));
        f.click(w, "cmdNextTip");
        QCOMPARE(tip->text(), QString::fromStdString(tips.tips.back()));
        f.click(w, "cmdOK");
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Tip));
    }

    // "Next Tip" changes the text, never the window: the button stays under the pointer.
    void theTipWindowKeepsItsSize() {
        UiFixture f;
        const canopia::TipFile tips = canopia::loadTips();
        QVERIFY(tips.found && tips.tips.size() >= 2);
        f.hub.command([](canopia::Game& g) { g.openByGame(win::Tip); });
        QWidget* w = f.window(win::Tip);
        // qWait(0) lets pending show and layout events run before the size is recorded.
        QTest::qWait(0);
        auto* next = f.child<QPushButton>(w, "cmdNextTip");
        const QSize size = w->size();
        const QPoint place = next->mapTo(w, QPoint());
        // Every tip the game ships, the shortest and the longest among them.
        for (size_t i = 0; i < tips.tips.size(); ++i) {
            // Each draw is centred in the i-th of n equal shares of [0,1): with 10 tips, i = 3
            // pushes 0.35.
            f.game.rng.push((static_cast<double>(i) + 0.5) / static_cast<double>(tips.tips.size()));
            f.click(w, "cmdNextTip");
            QTest::qWait(0);
            QCOMPARE(w->size(), size);
            QCOMPARE(next->mapTo(w, QPoint()), place);
        }
    }

    // The frameless about box closes on a key and on a mouse click, clearing the record's flag
    // while the grow room stays shown.
    void aboutBoxClosesOnAKey() {
        UiFixture f;
        f.menuAction("about")->trigger();
        QWidget* w = f.window(win::About);
        QVERIFY(w->isVisible());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(f.game.s.isOpen(win::About));
        QTest::keyClick(w, Qt::Key_Space);
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::About));
        QVERIFY(f.main->isVisible());

        f.menuAction("about")->trigger();
        QVERIFY(w->isVisible());
        // Reopened, the box also closes on a left click in it.
        QTest::mouseClick(w, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(CheatHelpWindowTest)
#include "CheatHelpWindowTest.moc"
