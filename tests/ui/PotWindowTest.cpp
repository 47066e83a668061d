// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pot window "Dialog3": options usable per stock, the choice it keeps between openings,
// and its commands.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "UiFixture.h"
#include "economy/Shops.h"

using canopia::ShopId;
namespace win = canopia::win;

namespace {

// Buys one entry of the compost shop straight on the game state, without the shop window. It opens
// the shop, selects the entry found by its caption, buys it and closes the shop, so the pot window
// shows the new stock when it next opens.
void buyCompostShopItem(canopia::Game& g, const char* entry) {
    canopia::openShop(g, ShopId::Compost);
    canopia::selectShopEntry(g, ShopId::Compost, canopia::findShopEntry(ShopId::Compost, entry));
    canopia::buy(g, ShopId::Compost);
    canopia::closeShop(g, ShopId::Compost);
}

// Looks up a child of the given window by a QString name. The qPrintable pointer is used within
// the same expression, so it is still valid.
template <class T>
T* part(const UiFixture& f, QWidget* w, const QString& name) {
    return f.child<T>(w, qPrintable(name));
}
// Bag rows and size options are numbered from 1, as in "bag1" and "size1".
QRadioButton* bag(const UiFixture& f, QWidget* w, int k) { return part<QRadioButton>(f, w, QStringLiteral("bag%1").arg(k)); }
QRadioButton* size(const UiFixture& f, QWidget* w, int k) { return part<QRadioButton>(f, w, QStringLiteral("size%1").arg(k)); }
// Returns the text of the label with the given name.
QString text(const UiFixture& f, QWidget* w, const QString& name) { return part<QLabel>(f, w, name)->text(); }

} // namespace

class PotWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void optionsAreUsableOnlyForWhatIsInStock() {
        UiFixture f;
        f.startGame();
        f.click("pot");   // the grow room's "Pots"
        QWidget* w = f.window(win::Pots);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Pot Size"));
        // Without a close button, the window is only left through its own buttons.
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));

        // Captions of size1 to size4. With nothing bought, each size is disabled and counts "0",
        // and each of the five bag rows is disabled with contents "N/A".
        const QStringList captions{"3.5\" pot", "5.0\" pot", "1 gallon container", "3 gallon container"};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(size(f, w, k)->text(), captions[k - 1]);
            QVERIFY(!size(f, w, k)->isEnabled());
            QCOMPARE(text(f, w, QStringLiteral("count%1").arg(k)), QStringLiteral("0"));
        }
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(!bag(f, w, k)->isEnabled());
            QVERIFY(!part<QPushButton>(f, w, QStringLiteral("discard%1").arg(k))->isEnabled());
            QCOMPARE(text(f, w, QStringLiteral("contents%1").arg(k)), QStringLiteral("N/A"));
        }
        QVERIFY(!part<QCheckBox>(f, w, "vermiculite")->isEnabled());
        QVERIFY(!part<QCheckBox>(f, w, "perlite")->isEnabled());

        // "Cancel" closes the window before the purchases, so clicking "pot" again shows the new
        // stock.
        f.click(w, "Cancel");
        buyCompostShopItem(f.game, "Seed Compost");
        buyCompostShopItem(f.game, "5.0 inch pots (Ten pack)");
        buyCompostShopItem(f.game, "3 gallon container");
        buyCompostShopItem(f.game, "Perlite");
        f.click("pot");
        QCOMPARE(text(f, w, "bagType1"), QStringLiteral("Seed Compost"));
        QCOMPARE(text(f, w, "contents1"), QStringLiteral("Full"));
        QVERIFY(bag(f, w, 1)->isEnabled());
        QVERIFY(part<QPushButton>(f, w, "discard1")->isEnabled());
        // Only one compost was bought, so only bag row 1 is filled and usable.
        QVERIFY(!bag(f, w, 2)->isEnabled());
        // A ten-pack gives size 2 a count of 10 and one container gives size 4 a count of 1. Only
        // sizes with a nonzero count are usable.
        const bool usable[] = {false, true, false, true};
        const char* counts[] = {"0", "10", "0", "1"};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(size(f, w, k)->isEnabled(), usable[k - 1]);
            QCOMPARE(text(f, w, QStringLiteral("count%1").arg(k)), QString::fromLatin1(counts[k - 1]));
        }
        // Perlite was bought and is usable; vermiculite was not and stays disabled.
        QVERIFY(part<QCheckBox>(f, w, "perlite")->isEnabled());
        QVERIFY(!part<QCheckBox>(f, w, "vermiculite")->isEnabled());
    }

    void theChoiceShowsAgainOnReopening() {
        UiFixture f;
        f.startGame();
        buyCompostShopItem(f.game, "Multipurpose compost");
        buyCompostShopItem(f.game, "Potting Compost");
        buyCompostShopItem(f.game, "3.5 inch pots (Ten pack)");
        buyCompostShopItem(f.game, "3 gallon container");
        buyCompostShopItem(f.game, "Vermiculite");
        f.click("pot");
        QWidget* w = f.window(win::Pots);

        // Ticking bag 2 after bag 1, and size 1 after size 4, leaves the later tick in each group.
        // The choice is written to the pots state at once, before any "OK".
        UiFixture::tick(bag(f, w, 1));
        UiFixture::tick(bag(f, w, 2));
        UiFixture::tick(size(f, w, 4));
        UiFixture::tick(size(f, w, 1));
        UiFixture::tick(part<QCheckBox>(f, w, "vermiculite"));
        QVERIFY(!bag(f, w, 1)->isChecked());      // one bag and one size at a time
        QVERIFY(!size(f, w, 4)->isChecked());
        // Bag row 2 holds the second compost bought, "Potting Compost".
        QCOMPARE(f.game.s.pots.chosenCompost, std::string("Potting Compost"));
        QVERIFY(f.game.s.pots.chosenSize == canopia::PotSize::Inch3_5);
        QVERIFY(f.game.s.pots.addVermiculite);

        // "Cancel" keeps the choice, so reopening shows the same ticks.
        f.click(w, "Cancel");
        QVERIFY(!w->isVisible());
        f.click("pot");
        QVERIFY(bag(f, w, 2)->isChecked());
        QVERIFY(size(f, w, 1)->isChecked());
        QVERIFY(part<QCheckBox>(f, w, "vermiculite")->isChecked());

        // "Discard" empties the row on the spot
        f.click(w, "discard2");
        // After "Discard", row 2 loses its bag type, shows "N/A", and is unticked and disabled
        // along with its discard button.
        QCOMPARE(text(f, w, "bagType2"), QString());
        QCOMPARE(text(f, w, "contents2"), QStringLiteral("N/A"));
        QVERIFY(!bag(f, w, 2)->isEnabled());
        QVERIFY(!bag(f, w, 2)->isChecked());
        QVERIFY(!part<QPushButton>(f, w, "discard2")->isEnabled());

        // "BuyCompost" opens the compost shop window.
        f.click(w, "BuyCompost");
        QVERIFY(f.window(win::CompostShop)->isVisible());
    }

    void okPotsTheTickedSeedlingOrSaysWhyNot() {
        UiFixture f;
        f.startGame();
        buyCompostShopItem(f.game, "Container Compost");
        buyCompostShopItem(f.game, "3.5 inch pots (Ten pack)");
        // Slot 1 gets a germinated, selectable "Afghan" seedling straight in the state, with no
        // sowing through the UI.
        auto& p = f.game.s.slot(1);
        p.strain = "Afghan";
        p.status = canopia::PlantStatus::Germinated;
        p.selectable = true;
        f.click("pot");
        QWidget* w = f.window(win::Pots);
        UiFixture::tick(bag(f, w, 1));
        UiFixture::tick(size(f, w, 1));

        f.click(w, "OK");   // no plant ticked on the grow room
        QCOMPARE(f.frontend.boxes.back(),
                 std::string("You haven't selected a plant from the main form to make changes to."));
        // After the refusal the window stays open, so the player can tick a plant and press "OK"
        // again.
        QVERIFY(w->isVisible());

        // Marking the plant selected in the state is enough for the second "OK" to pot it in a
        // 3.5" pot.
        p.selected = true;
        f.click(w, "OK");
        QVERIFY(!w->isVisible());
        QVERIFY(p.status == canopia::PlantStatus::Planted);
        QVERIFY(p.potsize == canopia::PotSize::Inch3_5);
        f.click("pot");
        // Potting one seedling uses one of the ten pots: the count drops from 10 to 9.
        QCOMPARE(text(f, w, "count1"), QStringLiteral("9"));
        QCOMPARE(text(f, w, "contents1"), QStringLiteral("Full"));   // 49 litres left
    }

    // "Exit" ends the program at once, whatever secondary window shows, without asking it to close.
    void exitEndsTheProgramWhileTheWindowShows() {
        UiFixture f;
        f.startGame();
        f.click("pot");
        QVERIFY(f.window(win::Pots)->isVisible());
        // Queued with zero delay so that "exit" fires only after exec() below has started the
        // event loop.
        QTimer::singleShot(0, [&] { f.menuAction("exit")->trigger(); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the exit never happens, the guard ends the loop with code 1 after 10 seconds.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);   // only so that a refusal fails the test instead of hanging it
        // exec() returns 0 only if the "exit" action ended the loop before the guard did.
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

// Runs each private slot of PotWindowTest as a test case.
QTEST_MAIN(PotWindowTest)
#include "PotWindowTest.moc"
