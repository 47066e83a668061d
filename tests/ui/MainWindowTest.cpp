// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grow room window: what it enables, what it shows and how its commands reach the game.

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>

#include "UiFixture.h"
#include "turn/Turn.h"
#include "turn/Needs.h"
#include "ui/StrainPicture.h"

using canopia::TimeStep;
namespace win = canopia::win;

namespace {

// These are the grow room buttons in a fixed order; `enabledButtons` reports them in this order,
// so the exact list compared in `aNewGameMakesTheGameButtonsUsable` depends on it.
const char* const kButtons[] = {"germinate", "water", "light", "pot", "harvest2", "buy", "ph", "done"};

QStringList enabledButtons(const UiFixture& f) {
    QStringList on;
    for (const char* name : kButtons)
        if (f.child<QPushButton>(name)->isEnabled()) on << QString::fromLatin1(name);
    return on;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the state before any game: no button usable, the welcome text in the feedback box,
    // zeroed labels and no time step chosen.
    void opensWithNothingUsableAndTheWelcome() {
        UiFixture f;
        QCOMPARE(f.main->objectName(), QStringLiteral("Form1"));
        QCOMPARE(f.main->windowTitle(), QStringLiteral("Canopia - Marrowby"));
        QVERIFY(enabledButtons(f).isEmpty());
        QCOMPARE(f.child<QPlainTextEdit>("feedback")->toPlainText(), QString::fromLatin1(canopia::kWelcomeText));
        QCOMPARE(f.label("budget"), QStringLiteral("0"));
        QCOMPARE(f.label("time"), QStringLiteral("00"));
        QCOMPARE(f.label("Text1"), QStringLiteral("00"));
        QVERIFY(!f.child<QRadioButton>("option1")->isChecked());
        QVERIFY(!f.child<QRadioButton>("Option2")->isChecked());

        auto* tabs = f.child<QTabWidget>("SSTab1");
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Canopia"));
        for (int n = 1; n <= 5; ++n) QCOMPARE(tabs->tabText(n), QString::number(n));
        // Tab 0 is the "Canopia" tab, so index 1 puts plant tab "1" in front.
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(f.label("D1"), QStringLiteral("D"));
        QCOMPARE(f.child<QLabel>("D1")->toolTip(), QStringLiteral("Days of growth"));
        // Only the tab in front is built at start-up; the others build when looked at.
        QVERIFY(!f.child("strain2"));
        // Showing tab 5 builds it, and its labels start with the same defaults as tab 1.
        f.showPlantTab(5);
        QCOMPARE(f.label("D5"), QStringLiteral("D"));
        QCOMPARE(f.label("strain5"), QString());
    }

    // A plant's marks are made when it first lacks something, and show just what it lacks, in the
    // game's words, with a mark on its tab and a word in the status bar.
    void needMarksAppearWhenAPlantLacksSomething() {
        UiFixture f;
        f.startGame();
        // The regular expression is anchored, so it matches only the marks of slot 1 and not those
        // of a slot such as 10.
        const auto marks = [&f] { return f.main->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^need1_"))); };
        QVERIFY(marks().isEmpty());

        canopia::PlantSlot& p = f.game.s.slot(1);
        p.strain = "Kaya";
        p.status = canopia::PlantStatus::Planted;
        p.moisture = 1200;
        f.hub.changed();
        // All `kNeeds` marks are made together when the plant first lacks something, even though
        // only the lacking ones are shown.
        QCOMPARE(marks().size(), canopia::kNeeds);
        const canopia::NeedSet needs = canopia::plantNeeds(f.game.s, 1);
        QVERIFY(canopia::has(needs, canopia::Need::Drowned));
        for (int k = 0; k < canopia::kNeeds; ++k) {
            const auto need = static_cast<canopia::Need>(k);
            // The mark's name is "need1_" followed by the need's word with its spaces removed.
            const QString name = QStringLiteral("need1_") + QString::fromLatin1(canopia::needWord(need)).remove(QLatin1Char(' '));
            auto* mark = f.main->findChild<QLabel*>(name);
            QVERIFY2(mark, qPrintable(name));
            // `isVisibleTo` judges visibility relative to the main window, so the check holds
            // whichever tab is in front.
            QCOMPARE(mark->isVisibleTo(f.main.get()), canopia::has(needs, need));
            if (canopia::has(needs, need))
                QCOMPARE(mark->toolTip(), QString::fromStdString(canopia::needText(f.game.s, 1, need)));
        }
        // A plant that lacks something gets " !" appended to its tab text.
        QCOMPARE(f.child<QTabWidget>("SSTab1")->tabText(1), QStringLiteral("1 !"));

        // Once the plant lacks nothing, the marks stay as children but are all hidden, and the tab
        // text goes back to its plain number.
        p.moisture = 500;
        f.hub.changed();
        for (QLabel* mark : marks()) QVERIFY2(!mark->isVisibleTo(f.main.get()), qPrintable(mark->objectName()));
        QCOMPARE(f.child<QTabWidget>("SSTab1")->tabText(1), QStringLiteral("1"));
    }

    // Each row gives the action's object name, its text without the '&', and its shortcut; an
    // empty `QKeySequence` means the entry has no shortcut.
    void menusCarryTheirShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("new game") << "newGame" << "New Game" << QKeySequence(Qt::Key_F2);
        QTest::newRow("open and save") << "openSave" << "Open and Save" << QKeySequence();
        QTest::newRow("exit") << "exit" << "Exit" << QKeySequence(Qt::CTRL | Qt::Key_X);
        QTest::newRow("history") << "previousInformation" << "Previous Information" << QKeySequence(Qt::CTRL | Qt::Key_I);
        QTest::newRow("cheats") << "cheatPasswords" << "Cheat Passwords" << QKeySequence(Qt::Key_F1);
        QTest::newRow("objectives") << "objectives" << "Objectives" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("level") << "levelMenu" << "Level" << QKeySequence(Qt::CTRL | Qt::Key_L);
        QTest::newRow("help") << "helpTopics" << "Help Topics" << QKeySequence();
        QTest::newRow("about") << "about" << "About" << QKeySequence();
    }
    // Each row runs on a fresh fixture, so every entry must be usable before a game has started.
    void menusCarryTheirShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, key);
        UiFixture f;
        QAction* a = f.main->findChild<QAction*>(name);
        QVERIFY(a);
        QCOMPARE(QString(a->text()).remove(QLatin1Char('&')), text);   // the '&' marks the Alt letter
        QCOMPARE(a->shortcut(), key);
        QVERIFY(a->isEnabled());
    }

    // The main window is made active again before each key, since the window opened by the
    // previous key may hold activation; F2 opens the settings window and hides the main window, as
    // New Game does.
    void shortcutKeysOpenTheirWindows() {
        UiFixture f;
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        QTest::keyClick(f.main.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(f.game.s.isOpen(win::Level));
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        QTest::keyClick(f.main.get(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(f.game.s.isOpen(win::History));
        f.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
        QTest::keyClick(f.main.get(), Qt::Key_F2);
        QVERIFY(f.game.s.isOpen(win::Settings));
        QVERIFY(!f.main->isVisible());
    }

    // With no equipment, every climate entry is unusable.
    void climateEntriesFollowTheEquipment() {
        UiFixture f;
        const char* entries[] = {"humidOn", "humidOff", "fanFast", "fanNormal", "fanSlow",
                                 "fanOff", "heaterHigh", "heaterLow", "heaterOff"};
        for (const char* e : entries) QVERIFY2(!f.menuAction(e)->isEnabled(), e);

        // A fan owned and set to Normal: the other fan settings can be chosen.
        auto& mn = f.game.s.main.menus;
        // These flags are set directly in the state, one per menu entry; Normal is left unset, so
        // its entry stays unusable.
        mn.fanFast = mn.fanSlow = mn.fanOff = true;
        mn.heater = false;
        f.hub.changed();
        QVERIFY(f.menuAction("fanFast")->isEnabled());
        QVERIFY(!f.menuAction("fanNormal")->isEnabled());
        QVERIFY(f.menuAction("fanOff")->isEnabled());
        // With `heater` false, the heater submenu is unusable as a whole, while the fan submenu
        // stays usable.
        QVERIFY(!f.child<QMenu>("heater")->isEnabled());
        QVERIFY(f.child<QMenu>("fan")->isEnabled());
    }

    // New Game hides the main window until the settings window is confirmed, then starts with
    // water and harvest unusable, a budget of 200.00 and level 2.
    void aNewGameMakesTheGameButtonsUsable() {
        UiFixture f;
        f.menuAction("newGame")->trigger();
        QVERIFY(!f.main->isVisible());          // waits for its settings
        QVERIFY(f.window(win::Settings)->isVisible());
        f.click(f.window(win::Settings), "OKButton");
        QVERIFY(f.main->isVisible());
        QVERIFY(!f.window(win::Settings)->isVisible());
        QCOMPARE(enabledButtons(f), QStringList({"germinate", "light", "pot", "buy", "ph", "done"}));
        QCOMPARE(f.label("budget"), QStringLiteral("200.00"));
        QCOMPARE(f.label("level"), QStringLiteral("2"));
        QCOMPARE(f.label("personal"), QStringLiteral("2"));

        // Buttons the game makes usable later show as soon as the state says so.
        f.game.s.main.buttons.Water = f.game.s.main.buttons.Harvest = true;
        f.hub.changed();
        // 8 is every entry of `kButtons`, so Water and Harvest have joined the other six.
        QCOMPARE(enabledButtons(f).size(), 8);
    }

    // Cancelling a second New Game returns the room to its state before any game: no usable
    // buttons, level 0 and the welcome text.
    void cancellingANewGameLeavesTheRoomEmpty() {
        UiFixture f;
        f.startGame();
        f.menuAction("newGame")->trigger();
        f.click(f.window(win::Settings), "CancelButton");
        QVERIFY(f.main->isVisible());
        QVERIFY(enabledButtons(f).isEmpty());
        QCOMPARE(f.label("level"), QStringLiteral("0"));
        QCOMPARE(f.child<QPlainTextEdit>("feedback")->toPlainText(), QString::fromLatin1(canopia::kWelcomeText));
    }

    // "Done" is the default button, so Return presses it; before a game it is unusable, so neither
    // `ref` nor the message boxes change.
    void doneIsTheDefaultButton() {
        UiFixture f;
        QVERIFY(f.child<QPushButton>("done")->isDefault());
        QTest::keyClick(f.main.get(), Qt::Key_Return);   // unusable before a game: nothing runs
        QCOMPARE(f.game.s.main.ref, 0);
        QVERIFY(f.frontend.boxes.empty());

        f.startGame();
        // Without a time step, pressing "Done" only shows the message box, and `ref` stays 0.
        QTest::keyClick(f.main.get(), Qt::Key_Return);   // no time step chosen yet
        QCOMPARE(f.frontend.boxes, std::vector<std::string>{
            "Please select a time period to move forwards from the time box. (1 Day or 6 Hours)"});
        QCOMPARE(f.game.s.main.ref, 0);

        // "Option2" is the six-hour step.
        UiFixture::tick(f.child<QRadioButton>("Option2"));
        // Enter typed in a plant's light-cycle box presses "Done" too.
        f.game.s.slot(1).cycleEditable = true;
        f.hub.changed();
        auto* cycle = f.child<QLineEdit>("cycle1");
        QVERIFY(cycle->isEnabled());
        QTest::keyClick(cycle, Qt::Key_Enter);
        // One six-hour turn raises `ref` to 1 and moves the clock to 06:00, the "time" label
        // holding hours and "Text1" minutes.
        QCOMPARE(f.game.s.main.ref, 1);
        QCOMPARE(f.label("time"), QStringLiteral("06"));
        QCOMPARE(f.label("Text1"), QStringLiteral("00"));
    }

    // The radio buttons mirror `timeStep`: choosing Day puts "Day forwarding enabled." at the
    // start of the feedback text.
    void timeChoiceShowsWhatTheGameHolds() {
        UiFixture f;
        f.startGame();
        auto* day = f.child<QRadioButton>("option1");
        auto* six = f.child<QRadioButton>("Option2");
        UiFixture::tick(day);
        QVERIFY(day->isChecked() && !six->isChecked());
        QCOMPARE(f.game.s.main.timeStep, TimeStep::Day);
        QVERIFY(f.child<QPlainTextEdit>("feedback")->toPlainText().startsWith("Day forwarding enabled."));
        UiFixture::tick(six);
        QVERIFY(!day->isChecked() && six->isChecked());
        // A second click on the chosen one cannot untick it.
        UiFixture::tick(six);
        QVERIFY(six->isChecked());
        QCOMPARE(f.game.s.main.timeStep, TimeStep::SixHours);
    }

    // The player watches the clock run: the labels are repainted at every minute step.
    void clockLabelsFollowEveryMinute() {
        // `onTick` runs at each minute step of a turn, and the hook compares the shown "hh:mm"
        // with the values held in the state at that moment.
        UiFixture f;
        f.startGame();
        UiFixture::tick(f.child<QRadioButton>("option1"));
        QStringList seen;
        int mismatches = 0;
        f.frontend.onTick = [&] {
            QString shown = f.label("time") + ":" + f.label("Text1");
            QString held = QString::fromStdString(canopia::twoDigits(f.game.s.main.time) + ":" + canopia::twoDigits(f.game.s.main.Text1));
            if (shown != held) ++mismatches;
            seen << shown;
        };
        f.click("done");
        QCOMPARE(mismatches, 0);
        // One Day turn gives 4*6*59 = 1416 repaints, that is 24 hours of 59 steps each; 00:59
        // never shows, so within an hour the minute label stops at 58 before the hour moves on,
        // and the last step shows 24:00.
        QCOMPARE(seen.size(), 4 * 6 * 59);
        QCOMPARE(seen.first(), QStringLiteral("00:01"));
        QVERIFY(!seen.contains("00:59"));
        QCOMPARE(seen.last(), QStringLiteral("24:00"));
        QCOMPARE(f.label("time"), QStringLiteral("24"));
        // After this single Day turn the state holds `dayref` 4.
        QCOMPARE(f.game.s.main.dayref, 4);
    }

    // Running a turn closes the history and level windows and leaves the game's list of open
    // windows empty.
    void aTurnHidesTheSecondaryWindows() {
        UiFixture f;
        f.startGame();
        f.menuAction("previousInformation")->trigger();
        f.menuAction("levelMenu")->trigger();
        QVERIFY(f.window(win::History)->isVisible());
        QVERIFY(f.window(win::Level)->isVisible());
        UiFixture::tick(f.child<QRadioButton>("Option2"));
        f.click("done");
        QVERIFY(!f.window(win::History)->isVisible());
        QVERIFY(!f.window(win::Level)->isVisible());
        QVERIFY(f.game.s.openWindows.empty());
    }

    // Sets every displayed field of slot 3 without starting a game, then expects each label in its
    // display form, for example `Hours::of(12)` as "12", `Hours::never()` as "never" and `Gallon1`
    // as "1 Gallon".
    void plantTabShowsItsSlot() {
        UiFixture f;
        auto& p = f.game.s.slot(3);
        p.strain = "Kaya";
        p.status = canopia::PlantStatus::Vegetating;
        p.light = "400w MH";
        p.watered = canopia::Hours::of(12);
        p.nutrients = canopia::Hours::never();
        p.height = 12.5;
        p.potsize = canopia::PotSize::Gallon1;
        p.days = 4;
        p.bar = 73;
        p.percent = 40;
        p.ounces = 1.25;
        p.lightDistance = 9;
        f.hub.changed();
        f.showPlantTab(3);
        QCOMPARE(f.label("strain3"), QStringLiteral("Kaya"));
        QCOMPARE(f.label("status3"), QStringLiteral("Vegetating"));
        QCOMPARE(f.label("light3"), QStringLiteral("400w MH"));
        QCOMPARE(f.label("watered3"), QStringLiteral("12"));
        QCOMPARE(f.label("nutrients3"), QStringLiteral("never"));
        QCOMPARE(f.label("height3"), QStringLiteral("12.5"));
        QCOMPARE(f.label("potsize3"), QStringLiteral("1 Gallon"));
        // The "D" header is replaced by the number of days once the slot has a plant.
        QCOMPARE(f.label("D3"), QStringLiteral("4"));
        QCOMPARE(f.child<QProgressBar>("Prog3")->value(), 73);
        QCOMPARE(f.label("percent3"), QStringLiteral("40"));
        QCOMPARE(f.label("ounces3"), QStringLiteral("1.25"));
        QCOMPARE(f.child<QSlider>("Slider3")->value(), 9);
        QVERIFY(!f.child<QSlider>("Slider3")->isEnabled());
        // Slot 1 was not touched, so its tab stays blank.
        QCOMPARE(f.label("strain1"), QString());
    }

    // Both boxes stay unusable until the slot is made selectable and its cycle editable; after
    // that, a tick and typed text reach the slot's fields.
    void selectAndCycleBoxesGoThroughTheGame() {
        UiFixture f;
        f.showPlantTab(2);
        auto* select = f.child<QCheckBox>("select2");
        auto* cycle = f.child<QLineEdit>("cycle2");
        QVERIFY(!select->isEnabled());
        QVERIFY(!cycle->isEnabled());

        auto& p = f.game.s.slot(2);
        p.strain = "Kaya";
        p.status = canopia::PlantStatus::Vegetating;
        p.selectable = true;
        p.cycleEditable = true;
        f.hub.changed();
        UiFixture::tick(select);
        QVERIFY(p.selected);
        // `keyClicks` types one character at a time, so every partial entry reaches the game, and
        // the box still shows the full text afterwards.
        QTest::keyClicks(cycle, "18/6");
        QCOMPARE(p.cycle, std::string("18/6"));
        QCOMPARE(cycle->text(), QStringLiteral("18/6"));

        // A box the game makes unusable keeps its tick.
        p.selectable = false;
        f.hub.changed();
        QVERIFY(select->isChecked() && !select->isEnabled());
    }

    // Every edit of the box is a typed cycle: "12/12" switches the plant to flowering at once,
    // locks the box and makes "Harvest" usable.
    void typingTwelveTwelveSwitchesThePlantToFlowering() {
        // Traces the typed text: "12/1" leaves the plant vegetating, and the next "2" makes
        // "12/12", which switches it to flowering, locks the box and makes harvest usable.
        UiFixture f;
        f.startGame();
        f.showPlantTab(4);
        auto& p = f.game.s.slot(4);
        p.strain = "Haze";
        p.status = canopia::PlantStatus::Vegetating;
        p.potsize = canopia::PotSize::Gallon3;
        p.days = 20;
        p.light = "400w MH";
        p.cycleEditable = true;
        f.hub.changed();
        auto* cycle = f.child<QLineEdit>("cycle4");
        QVERIFY(!f.child<QPushButton>("harvest2")->isEnabled());

        QTest::keyClicks(cycle, "12/1");
        QCOMPARE(p.cycle, std::string("12/1"));
        QCOMPARE(p.status, canopia::PlantStatus::Vegetating);
        QTest::keyClicks(cycle, "2");
        QCOMPARE(p.cycle, std::string("12/12"));
        QCOMPARE(p.status, canopia::PlantStatus::Flowering);
        QCOMPARE(f.label("status4"), QStringLiteral("Flowering"));
        QVERIFY(!cycle->isEnabled());
        QVERIFY(f.child<QPushButton>("harvest2")->isEnabled());
    }

    // With an empty picture name no image shows; the name "Kaya" loads one.
    void strainPicturesComeFromTheDataFolder() {
        UiFixture f;
        auto picture = [&] { return f.child<PictureLabel>("Picture1")->picture(); };
        QVERIFY(picture().isNull());
        f.game.s.slot(1).picture = "Kaya";
        f.hub.changed();
        QVERIFY(!picture().isNull());
        // The same strain is not read again.
        QCOMPARE(f.hub.strainPicture("Kaya").cacheKey(), picture().cacheKey());
        // An unknown name and names that carry a folder part both give no picture, even when they
        // end in an existing strain name.
        for (const char* name : {"No Such Strain", "../pictures/Kaya", "pictures/Kaya"}) {
            f.game.s.slot(1).picture = name;
            f.hub.changed();
            QVERIFY2(picture().isNull(), name);
        }
    }

    // The plant tab's value column holds the longest strain, status and lamp whole, at the
    // default size and at the smallest size the window allows; nothing else is cut there either.
    void nothingIsCutOffAtTheSmallestSize() {
        // Fills slot 1 with long values and a long budget, then checks the layout at the default
        // size and at a 1x1 request.
        UiFixture f;
        auto& p = f.game.s.slot(1);
        p.strain = "Northern Bright";
        p.status = canopia::PlantStatus::Vegetating;
        p.light = "150w HPS";
        p.potsize = canopia::PotSize::Gallon1;
        f.game.s.main.budgetText = "1,234,567.89";
        f.hub.changed();
        for (QSize size : {QSize(960, 680), QSize(1, 1)}) {
            f.main->resize(size);
            QTest::qWait(0);
            // Asking for 1x1 leaves the window at its minimum size.
            if (size.width() == 1) QCOMPARE(f.main->size(), f.main->minimumSize());
            for (const char* name : {"strain1", "status1", "light1"}) {
                auto* box = f.child<QLabel>(name);
                // Each value label must have room for its whole text in one line at its font.
                const int need = box->fontMetrics().horizontalAdvance(box->text());
                QVERIFY2(box->contentsRect().width() >= need, name);
            }
            for (auto* label : f.main->findChildren<QLabel*>()) {
                // Labels that wrap or show a picture are skipped; every other visible label must
                // be at least as wide as its minimum size hint.
                if (!label->isVisible() || label->wordWrap() || label->inherits("PictureLabel")) continue;
                QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->objectName() + ": " + label->text()));
            }
            for (auto* button : f.main->findChildren<QAbstractButton*>())
                if (button->isVisible())
                    QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
        }
        // The column is as wide on every tab, whatever it holds.
        f.showPlantTab(4);
        QTest::qWait(0);
        // Tab 4 is built only now and holds no plant, yet its value column matches tab 1's width.
        QCOMPARE(f.child<QLabel>("strain4")->width(), f.child<QLabel>("strain1")->width());
    }

    // The game makes its main window afresh on New Game: the first plant in front, the window
    // where the player left it.
    void aNewGameShowsTabOneWhereThePlayerLeftTheWindow() {
        // The test reads the position back after the move and compares against that value, not the
        // requested point; plant tab 3 is put in front so that the reset to tab 1 can be seen.
        UiFixture f;
        f.startGame();
        f.main->move(123, 77);
        QTest::qWait(0);
        const QPoint place = f.main->pos();
        f.showPlantTab(3);
        f.menuAction("newGame")->trigger();
        // Tab 1 is in front already when New Game is chosen, and still after the settings are
        // confirmed.
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 1);
        f.click(f.window(win::Settings), "OKButton");
        QVERIFY(f.main->isVisible());
        QCOMPARE(f.main->pos(), place);
        QCOMPARE(f.child<QTabWidget>("SSTab1")->currentIndex(), 1);
    }

    // The game's list of open windows decides what shows after New Game: a Set Level window it
    // no longer lists does not survive on screen.
    void aNewGameShowsOnlyWhatTheGameListsAsOpen() {
        // After New Game the Set Level window is shown only while the game lists it as open.
        UiFixture f;
        f.menuAction("levelMenu")->trigger();
        QVERIFY(f.window(win::Level)->isVisible());
        f.menuAction("newGame")->trigger();
        QCOMPARE(f.window(win::Level)->isVisible(), f.game.s.isOpen(win::Level));
        // Removes Level from the game's list directly, with erase-remove, so that cancelling the
        // settings must then hide it.
        f.game.s.openWindows.erase(std::remove(f.game.s.openWindows.begin(), f.game.s.openWindows.end(),
                                               std::string(win::Level)),
                                   f.game.s.openWindows.end());
        f.click(f.window(win::Settings), "CancelButton");
        QVERIFY(!f.window(win::Level)->isVisible());
    }

    // A fault inside a command is reported like a message and ends only that command.
    void aFaultInACommandIsReportedAndThePlayGoesOn() {
        // A command that throws `std::runtime_error` shows "internal error: " followed by its
        // message and leaves the hub free; the change the command made before it threw stays and
        // is shown.
        UiFixture f;
        f.startGame();
        f.hub.command([](canopia::Game& g) {
            g.s.main.level = 3;
            throw std::runtime_error("no such lamp");
        });
        QCOMPARE(f.frontend.boxes, std::vector<std::string>{"internal error: no such lamp"});
        QVERIFY(!f.hub.busy());
        QCOMPARE(f.label("level"), QStringLiteral("3"));   // the windows show what the game holds
        // A thrown value that is not a standard exception gives "internal error" with no message.
        f.hub.command([](canopia::Game&) { throw 42; });
        QCOMPARE(f.frontend.boxes.back(), std::string("internal error"));
        UiFixture::tick(f.child<QRadioButton>("Option2"));
        f.click("done");
        // The game still takes a full turn after both faults.
        QCOMPARE(f.game.s.main.ref, 1);
        QVERIFY(f.main->isVisible());
    }

    // Secondary windows are built when first needed, not at start-up.
    void windowsAreBuiltWhenFirstOpened() {
        // Settings, Level and History are not built at start-up; opening History builds only that
        // window, a top-level widget named "Dialog1".
        UiFixture f;
        for (const char* name : {win::Settings, win::Level, win::History})
            QVERIFY2(!f.hub.isBuilt(QString::fromLatin1(name)), name);
        f.menuAction("previousInformation")->trigger();
        QVERIFY(f.hub.isBuilt(QString::fromLatin1(win::History)));
        QVERIFY(!f.hub.isBuilt(QString::fromLatin1(win::Level)));
        QWidget* w = f.window(win::History);
        QVERIFY(w->isWindow());
        QCOMPARE(w->objectName(), QStringLiteral("Dialog1"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
