// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every secondary window shares: fixed windows without buttons that do nothing, command
// buttons in one box at the bottom, one read-only look.

#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>

#include "UiFixture.h"
#include "economy/Shops.h"
#include "ui/ProgramIdentity.h"

namespace win = canopia::win;
using Role = QDialogButtonBox::ButtonRole;

namespace {

// Opens `name` the way the player does.
QWidget* open(UiFixture& f, const QString& name) {
    if (name == win::Settings) f.menuAction("newGame")->trigger();
    else if (name == win::History) f.menuAction("previousInformation")->trigger();
    else if (name == win::Level) f.menuAction("levelMenu")->trigger();
    else if (name == win::Seeds) f.click("germinate");
    else if (name == win::Pots) f.click("pot");
    else if (name == win::Lighting) f.click("light");
    else if (name == win::SeedShop) f.click("buy");
    else f.hub.command([&](canopia::Game& g) { g.openWindow(name.toStdString()); });
    QWidget* w = f.window(name.toLatin1().constData());
    if (w) QTest::qWait(0);   // the layout settles
    return w;
}

} // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Seeds, pot size, settings and history: fixed dialogs that ask for no close, minimise or
    // maximise button. A window manager that draws a close button anyway gets the window's own
    // Close or Cancel from it, as Escape does; nothing is left that does nothing.
    // The title bar's icon: every size from its own picture, any other size drawn from the
    // nearest larger one.
    void theGameIconServesTheTitleBarSizes() {
        const QIcon icon = ui::gameIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(64, 64)), "the title bar's sizes");
        for (int side : {16, 24, 40, 64, 100}) {
            const QPixmap p = icon.pixmap(QSize(side, side));
            QVERIFY2(p.size() == QSize(side, side), qPrintable(QStringLiteral("%1: %2x%3").arg(side).arg(p.width()).arg(p.height())));
        }
        // A size of its own is the picture itself, not a scaled one.
        QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(QStringLiteral("data/icons/canopia-48.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void fixedDialogsOfferNoDeadButton_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("seeds") << QString::fromLatin1(win::Seeds);
        QTest::newRow("pot size") << QString::fromLatin1(win::Pots);
        QTest::newRow("settings") << QString::fromLatin1(win::Settings);
        QTest::newRow("history") << QString::fromLatin1(win::History);
        QTest::newRow("watering") << QString::fromLatin1(win::Watering);
        QTest::newRow("objectives") << QString::fromLatin1(win::Objectives);
        QTest::newRow("strains grown") << QString::fromLatin1(win::StrainsGrown);
    }
    void fixedDialogsOfferNoDeadButton() {
        QFETCH(QString, name);
        for (int how = 0; how < 2; ++how) {
            UiFixture f;
            if (name != win::Settings) f.startGame();
            QWidget* w = open(f, name);
            QVERIFY(w && w->isVisible());
            const Qt::WindowFlags flags = w->windowFlags();
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint)));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QCOMPARE(w->size(), w->minimumSize());

            if (how == 0) w->close();
            else QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QVERIFY(!f.game.s.isOpen(name.toStdString()));
            QVERIFY(f.main->isVisible());   // the settings' Cancel shows the grow room again
        }
    }

    // Windows whose layout is fixed offer neither minimise (which took the whole program with it)
    // nor maximise, and keep their size when asked for another.
    void windowsOfFixedLayoutKeepTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("settings") << QString::fromLatin1(win::Settings) << false;
        QTest::newRow("seeds") << QString::fromLatin1(win::Seeds) << false;
        QTest::newRow("pot size") << QString::fromLatin1(win::Pots) << false;
        QTest::newRow("lighting") << QString::fromLatin1(win::Lighting) << true;
        QTest::newRow("watering") << QString::fromLatin1(win::Watering) << false;
        QTest::newRow("history") << QString::fromLatin1(win::History) << false;
        QTest::newRow("cheat") << QString::fromLatin1(win::Cheat) << false;
        QTest::newRow("objectives") << QString::fromLatin1(win::Objectives) << false;
        QTest::newRow("strains grown") << QString::fromLatin1(win::StrainsGrown) << false;
        QTest::newRow("tip") << QString::fromLatin1(win::Tip) << false;
    }
    void windowsOfFixedLayoutKeepTheirSize() {
        QFETCH(QString, name);
        QFETCH(bool, closeBox);
        UiFixture f;
        if (name != win::Settings) f.startGame();
        QWidget* w = open(f, name);
        QVERIFY(w && w->isVisible());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeBox);
        const QSize size = w->size();
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        w->resize(size + QSize(200, 150));
        QTest::qWait(0);
        QCOMPARE(w->size(), size);
    }

    // While a New Game hides the grow room the settings window is all there is on screen.
    void theSettingsWindowStaysWhenMinimisedAlone() {
        UiFixture f;
        QWidget* w = open(f, QString::fromLatin1(win::Settings));
        w->showMinimized();
        QTRY_VERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
    }

    // A window manager that minimises a window of fixed layout anyway takes the grow room with
    // it; both come straight back.
    void aFixedWindowIsNeverMinimised() {
        UiFixture f;
        f.startGame();
        QWidget* w = open(f, QString::fromLatin1(win::History));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // As the window manager does it: the windows stay mapped, their state changes.
        f.main->setWindowState(Qt::WindowMinimized);
        w->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!w->isMinimized() && !f.main->isMinimized());
        QVERIFY(w->isVisible() && f.main->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), w);   // brought back to the front as well
    }

    // Every window's command buttons sit in one button box at the bottom, placed by their roles;
    // Enter presses the focused button, else the default one.
    void buttonsSitInOneBoxAtTheBottom_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QList<int>>("roles");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("settings") << QString::fromLatin1(win::Settings)
                                  << QStringList{"OKButton", "CancelButton", "DefaultButton"}
                                  << QList<int>{Role::AcceptRole, Role::RejectRole, Role::ResetRole} << "OKButton";
        QTest::newRow("level") << QString::fromLatin1(win::Level) << QStringList{"OKButton"}
                               << QList<int>{Role::AcceptRole} << "OKButton";
        QTest::newRow("history") << QString::fromLatin1(win::History) << QStringList{"Clear", "Close"}
                                 << QList<int>{Role::DestructiveRole, Role::RejectRole} << "Close";
        QTest::newRow("seeds") << QString::fromLatin1(win::Seeds) << QStringList{"Germinate", "Buy", "Close"}
                               << QList<int>{Role::AcceptRole, Role::ActionRole, Role::RejectRole} << "Close";
        QTest::newRow("pot size") << QString::fromLatin1(win::Pots) << QStringList{"OK", "Cancel", "BuyCompost"}
                                  << QList<int>{Role::AcceptRole, Role::RejectRole, Role::ActionRole} << "OK";
        QTest::newRow("lighting") << QString::fromLatin1(win::Lighting) << QStringList{"OK", "Buy", "Close"}
                                  << QList<int>{Role::AcceptRole, Role::ActionRole, Role::RejectRole} << "OK";
        QTest::newRow("watering") << QString::fromLatin1(win::Watering) << QStringList{"OKButton", "CancelButton"}
                                  << QList<int>{Role::AcceptRole, Role::RejectRole} << "OKButton";
        QTest::newRow("market") << QString::fromLatin1(win::Market) << QStringList{"Sell", "Buy", "Done"}
                                << QList<int>{Role::ActionRole, Role::AcceptRole, Role::RejectRole} << "Done";
        QTest::newRow("harvesting") << QString::fromLatin1(win::Harvesting) << QStringList{"Harvest", "Sell", "Done"}
                                    << QList<int>{Role::ActionRole, Role::ActionRole, Role::RejectRole} << "Done";
        QTest::newRow("objectives") << QString::fromLatin1(win::Objectives) << QStringList{"StrainsGrown", "Close"}
                                    << QList<int>{Role::ActionRole, Role::RejectRole} << "Close";
        QTest::newRow("strains grown") << QString::fromLatin1(win::StrainsGrown) << QStringList{"Close"}
                                       << QList<int>{Role::RejectRole} << "Close";
        for (auto shop : {canopia::ShopId::Seeds, canopia::ShopId::Compost, canopia::ShopId::Lights,
                          canopia::ShopId::Equipment})
            QTest::newRow(canopia::shopWindowName(shop))
                << QString::fromLatin1(canopia::shopWindowName(shop)) << QStringList{"Buy", "Close"}
                << QList<int>{Role::AcceptRole, Role::RejectRole} << "Close";
    }
    void buttonsSitInOneBoxAtTheBottom() {
        QFETCH(QString, name);
        QFETCH(QStringList, buttons);
        QFETCH(QList<int>, roles);
        QFETCH(QString, defaultButton);
        UiFixture f;
        if (name != win::Settings && name != win::Level) f.startGame();
        QWidget* w = open(f, name);
        QVERIFY(w && w->isVisible());
        auto* box = w->findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
        QVERIFY(box);
        // The last item of the window's layout, so nothing sits below it.
        QLayout* top = w->layout();
        QCOMPARE(top->itemAt(top->count() - 1)->widget(), box);
        QCOMPARE(box->buttons().size(), buttons.size());
        for (int i = 0; i < buttons.size(); ++i) {
            auto* b = w->findChild<QPushButton*>(buttons[i]);
            QVERIFY2(b, qPrintable(buttons[i]));
            QCOMPARE(int(box->buttonRole(b)), roles[i]);
            QCOMPARE(b->isDefault(), buttons[i] == defaultButton);
            // Focused, any of them takes Enter.
            QVERIFY2(b->autoDefault(), qPrintable(buttons[i]));
        }
        // No other push button of the window is its default.
        for (auto* b : w->findChildren<QPushButton*>())
            if (!buttons.contains(b->objectName())) QVERIFY(!b->isDefault());
    }

    // Read-only values look the same wherever they are, and none can be typed into.
    void readOnlyBoxesLookAlikeAndTakeNoTyping() {
        UiFixture f;
        f.startGame();
        f.showPlantTab(1);
        QWidget* shop = open(f, QString::fromLatin1(win::SeedShop));
        QList<QWidget*> boxes = {f.child("budget"), f.child("stash"), f.child("level"), f.child("personal"),
                                 f.child("strain1"), f.child("status1"), f.child("light1"), f.child("height1"),
                                 f.child("percent1"), f.child(shop, "price"), f.child(shop, "budgetBox")};
        QWidget* harvesting = open(f, QString::fromLatin1(win::Harvesting));
        for (const char* name : {"money", "weight1", "hstrain1", "oz1", "value1"}) boxes.append(f.child(harvesting, name));
        auto* reference = qobject_cast<QLabel*>(boxes.first());
        QVERIFY(reference);
        for (QWidget* w : boxes) {
            QVERIFY(w);
            auto* label = qobject_cast<QLabel*>(w);
            QVERIFY2(label, qPrintable(w->objectName()));
            QVERIFY2(!qobject_cast<QLineEdit*>(w), qPrintable(w->objectName()));
            QCOMPARE(label->frameStyle(), reference->frameStyle());
            QCOMPARE(label->frameShape(), QFrame::StyledPanel);
            QVERIFY2(label->autoFillBackground(), qPrintable(w->objectName()));
            QCOMPARE(label->backgroundRole(), QPalette::Window);
            QVERIFY(!(label->textInteractionFlags() & Qt::TextEditable));
        }
        const QString before = f.child<QLabel>(shop, "budgetBox")->text();
        QTest::keyClicks(f.child(shop, "budgetBox"), "999");
        QCOMPARE(f.child<QLabel>(shop, "budgetBox")->text(), before);
    }
};

QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
