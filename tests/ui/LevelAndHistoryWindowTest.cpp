// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Set Level" window Form2 and the "Previous Information" window Dialog1.

#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include "UiFixture.h"
#include "turn/Turn.h"

namespace win = canopia::win;

class LevelAndHistoryWindowTest : public QObject {
    Q_OBJECT

    static QStringList listed(UiFixture& f) {
        auto* list = f.child<QListWidget>(f.window(win::History), "List1");
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    static QStringList history(const UiFixture& f) {
        QStringList out;
        for (const auto& h : f.game.s.feed.history) out << QString::fromStdString(h);
        return out;
    }

private Q_SLOTS:
    void levelCanBeSetBeforeAGame() {
        UiFixture f;
        f.menuAction("levelMenu")->trigger();
        QWidget* w = f.window(win::Level);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Set Level"));
        QVERIFY(f.child<QRadioButton>(w, "Option2")->isChecked());
        UiFixture::tick(f.child<QRadioButton>(w, "Option3"));
        f.click(w, "OKButton");
        QVERIFY(!w->isVisible());
        QCOMPARE(f.label("level"), QStringLiteral("3"));
        QCOMPARE(f.child<QPushButton>("done")->isEnabled(), false);
        QCOMPARE(history(f), QStringList{"Level is set at expert."});

        // The next opening shows the last choice.
        f.menuAction("levelMenu")->trigger();
        QVERIFY(w->isVisible());
        QVERIFY(f.child<QRadioButton>(w, "Option3")->isChecked());
    }

    void closingTheLevelWindowTellsTheGame() {
        UiFixture f;
        f.menuAction("levelMenu")->trigger();
        QWidget* w = f.window(win::Level);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::Level));
        f.menuAction("levelMenu")->trigger();
        QVERIFY(w->isVisible());
    }

    void historyListsEveryRecordedMessage() {
        UiFixture f;
        f.startGame();
        f.menuAction("previousInformation")->trigger();
        QWidget* w = f.window(win::History);
        QCOMPARE(w->windowTitle(), QStringLiteral("Previous Information"));
        QCOMPARE(listed(f), history(f));
        QCOMPARE(listed(f).size(), 1);

        for (int i = 0; i < 30; ++i)
            f.hub.command([i](canopia::Game& g) { canopia::chooseTimeStep(g, i % 2 ? canopia::TimeStep::Day : canopia::TimeStep::SixHours); });
        QCOMPARE(listed(f), history(f));
        // The newest entry is in view.
        auto* list = f.child<QListWidget>(w, "List1");
        QTest::qWait(0);
        QRect last = list->visualItemRect(list->item(list->count() - 1));
        QVERIFY(list->viewport()->rect().intersects(last));

        // A new game empties the history and records its level message: the list follows even
        // when the new history is as long as the old list.
        f.menuAction("newGame")->trigger();
        f.click(f.window(win::Settings), "OKButton");
        f.menuAction("previousInformation")->trigger();
        QCOMPARE(listed(f), history(f));
        QCOMPARE(listed(f).size(), 1);
    }

    // An entry that wraps over several lines keeps them to its own row: rows never overlap, each
    // is tall enough for its wrapped text, and a rule sets it off from the next.
    void eachEntryHasARowOfItsOwn() {
        UiFixture f;
        f.game.s.feed.history = {
            "You have bought a new light, to use it select a plant from one of the tabs and then click on 'lights'.",
            "Short.",
            "This plant is a 2 time winner of the cannabis cup. Master kush is a strong plant for almost all climates. "
            "Only the real cool countries out will have a second guess. This plant has maintained a high quality.",
            "Level is set at novice."};
        f.menuAction("previousInformation")->trigger();
        QWidget* w = f.window(win::History);
        auto* list = f.child<QListWidget>(w, "List1");
        QTest::qWait(0);
        const QFontMetrics fm = list->fontMetrics();
        const int width = list->viewport()->width();
        QRect previous;
        for (int i = 0; i < list->count(); ++i) {
            const QRect row = list->visualItemRect(list->item(i));
            QVERIFY(row.right() <= width);
            const QRect text = fm.boundingRect(QRect(0, 0, row.width(), 10000), Qt::TextWordWrap, list->item(i)->text());
            // Room above and below the text, so that the last line of one entry and the first
            // of the next never touch.
            QVERIFY2(row.height() >= text.height() + 4, qPrintable(list->item(i)->text()));
            if (i > 0) QVERIFY(row.top() > previous.bottom());
            previous = row;
        }
        QVERIFY(list->visualItemRect(list->item(0)).height() > 2 * fm.lineSpacing());   // it wraps
    }

    // A long history opens at its newest entry, also once the wrapped rows have taken their
    // heights, and again at every opening; a scroll by the player is kept while it shows.
    void opensAtTheNewestEntry() {
        UiFixture f;
        for (int i = 1; i <= 80; ++i)
            f.game.s.feed.history.push_back("Entry " + std::to_string(i) +
                                            (i % 3 ? std::string(" short") :
                                                     std::string(" which is long enough to wrap over more than one line of the "
                                                                 "history window, as the advice of the game often does.")));
        QWidget* w = nullptr;
        auto* list = static_cast<QListWidget*>(nullptr);
        auto newestInView = [&] {
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            return list->viewport()->rect().contains(last) && list->verticalScrollBar()->value() == list->verticalScrollBar()->maximum();
        };
        for (int opening = 0; opening < 2; ++opening) {
            f.menuAction("previousInformation")->trigger();
            w = f.window(win::History);
            list = f.child<QListWidget>(w, "List1");
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTest::qWait(300);   // the rows are measured after the window shows
            QVERIFY(list->verticalScrollBar()->maximum() > 0);
            QVERIFY(newestInView());
            f.click(w, "Close");
        }
        f.menuAction("previousInformation")->trigger();
        QTest::qWait(50);
        list->verticalScrollBar()->setValue(0);
        f.game.s.feed.history.push_back("One more.");
        f.hub.changed();   // a new entry brings the newest into view again
        QTest::qWait(50);
        QVERIFY(newestInView());
    }

    void clearEmptiesAndCloses_closeOnlyHides() {
        UiFixture f;
        f.startGame();
        f.menuAction("previousInformation")->trigger();
        QWidget* w = f.window(win::History);
        f.click(w, "Close");
        QVERIFY(!w->isVisible());
        QCOMPARE(history(f).size(), 1);

        f.menuAction("previousInformation")->trigger();
        QTest::keyClick(w, Qt::Key_Return);     // Enter closes rather than clears
        QVERIFY(!w->isVisible());
        QCOMPARE(history(f).size(), 1);

        f.menuAction("previousInformation")->trigger();
        f.click(w, "Clear");
        QVERIFY(!w->isVisible());
        QVERIFY(history(f).isEmpty());
        QVERIFY(listed(f).isEmpty());

        // Clear on an empty history still closes.
        f.menuAction("previousInformation")->trigger();
        f.click(w, "Clear");
        QVERIFY(!w->isVisible());
        QVERIFY(!f.game.s.isOpen(win::History));
    }
};

QTEST_MAIN(LevelAndHistoryWindowTest)
#include "LevelAndHistoryWindowTest.moc"
