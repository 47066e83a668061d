// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four shop windows: their lists, what they show for a selection, the Budget box and how
// they lead to one another.

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "UiFixture.h"
#include "economy/Shops.h"
#include "engine/DataFiles.h"
#include "ui/UiText.h"

using canopia::ShopId;
namespace win = canopia::win;

namespace {

// Each helper finds a shop widget by its object name; the three below return the displayed text.
QComboBox* list(const UiFixture& f, QWidget* shop) { return f.child<QComboBox>(shop, "list"); }
QString info(const UiFixture& f, QWidget* shop) { return f.child<QPlainTextEdit>(shop, "information")->toPlainText(); }
QString price(const UiFixture& f, QWidget* shop) { return f.child<QLabel>(shop, "price")->text(); }
QString budget(const UiFixture& f, QWidget* shop) { return f.child<QLabel>(shop, "budgetBox")->text(); }

// Walks the closed list with the arrow keys to `text`, as a player does from the keyboard.
void choose(QComboBox* box, const QString& text) {
    // findText gives -1 for a missing entry. QVERIFY2 then fails and returns with the text in the
    // message, so the key loop below never runs without a reachable target.
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    // Each arrow key moves the index by one in the target's direction, firing the same change
    // handlers a player's keys would.
    while (box->currentIndex() != target)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// Collects the captions of the buttons in the "otherItems" group in findChildren order; the
// expected lists depend on that order.
QStringList otherButtons(const UiFixture& f, QWidget* shop) {
    QStringList captions;
    for (auto* b : f.child<QGroupBox>(shop, "otherItems")->findChildren<QPushButton*>()) captions << b->text();
    return captions;
}

} // namespace

class ShopWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Opens the seed shop from the grow room, then reaches the compost, lights and equipment shops
    // in turn through the previous shop's "Other Items" button.
    void eachShopListsItsCatalogueAndOpensOnItsSelection() {
        UiFixture f;
        f.startGame();
        f.click("buy");   // the grow room's "Shopping"
        QWidget* seeds = f.window(win::SeedShop);
        QVERIFY(seeds->isVisible());

        struct Case {
            ShopId shop;
            const char* frame;
            const char* button;   // the previous shop's "Other Items" button that leads here
            QString shown;        // what the closed list shows
            QString price;
            QStringList others;
        };
        // Only the seed shop opens with no selection (placeholder "Select a strain", price "0").
        // The other three open on an item with its price.
        const Case cases[] = {
            {ShopId::Seeds, "Seeds", "", "Select a strain", "0", {"Compost", "Lights", "Equipment"}},
            {ShopId::Compost, "Compost and Pots", "otherCompost", "Multipurpose compost", "10", {"Seeds", "Lights", "Equipment"}},
            {ShopId::Lights, "Lights", "otherLights", "150w HPS", "50", {"Seeds", "Compost", "Equipment"}},
            {ShopId::Equipment, "Other Equipment", "otherEquipment", "Humidifier", "30", {"Seeds", "Compost", "Lights"}},
        };
        // Null for the first case, so no button is clicked to reach the seed shop.
        QWidget* previous = nullptr;
        for (const Case& c : cases) {
            QWidget* shop = f.window(canopia::shopWindowName(c.shop));
            if (previous) {
                // an "Other Items" button leads here and closes the shop it was pressed in
                f.click(previous, c.button);
                QVERIFY(!previous->isVisible());
            }
            QVERIFY2(shop->isVisible(), c.frame);
            QCOMPARE(shop->windowTitle(), QStringLiteral("Shopping"));
            QCOMPARE(f.child<QGroupBox>(shop, "Frame1")->title(), QString::fromLatin1(c.frame));

            QComboBox* box = list(f, shop);
            const auto& entries = canopia::catalogue(c.shop);
            QCOMPARE(box->count(), int(entries.size()));
            for (int i = 0; i < box->count(); ++i) QCOMPARE(box->itemText(i), ui::qs(entries[size_t(i)].text));
            // An index of -1 means nothing is selected, so the placeholder is what the closed list
            // shows.
            const QString shown = box->currentIndex() < 0 ? box->placeholderText() : box->currentText();
            QCOMPARE(shown, c.shown);
            QCOMPARE(price(f, shop), c.price);
            // what the list shows is what the information box describes
            const int at = box->currentIndex();
            // No selection leaves the information box empty; otherwise it must hold the catalogue
            // text of the shown entry.
            QCOMPARE(info(f, shop), at < 0 ? QString() : ui::qs(entries[size_t(at)].info));
            QCOMPARE(budget(f, shop), QStringLiteral("200.00"));
            QCOMPARE(otherButtons(f, shop), c.others);
            previous = shop;
        }
    }

    void choosingAnEntryShowsItsTextAndPriceAndAHeaderShowsNothing() {
        UiFixture f;
        f.startGame();
        f.click("buy");
        QWidget* shop = f.window(win::SeedShop);
        QComboBox* box = list(f, shop);

        // Down from index -1 selects index 0, a header. A header shows no information and a price
        // of "0", and Buy with it selected is refused with a message.
        QTest::keyClick(box, Qt::Key_Down);   // the first entry is the header
        QCOMPARE(box->currentText(), QStringLiteral("------Normal Indoor Seeds------"));
        QCOMPARE(info(f, shop), QString());
        QCOMPARE(price(f, shop), QStringLiteral("0"));
        f.click(shop, "Buy");
        QCOMPARE(f.frontend.boxes.back(), std::string("You haven't selected anything to buy!"));

        choose(box, QStringLiteral("Kaya"));
        QCOMPARE(price(f, shop), QStringLiteral("20"));
        QVERIFY(info(f, shop).startsWith(QStringLiteral("A 50/50 indica sativa hybrid")));
        // The seed shop's state in shops[0] stores the catalogue index of the selected entry.
        QCOMPARE(f.game.s.shops[0].selected, canopia::findShopEntry(ShopId::Seeds, "Kaya"));
        choose(box, QStringLiteral("Afghan"));
        QCOMPARE(price(f, shop), QStringLiteral("10"));
        QVERIFY(info(f, shop).startsWith(QStringLiteral("Strong odour")));
    }

    // The seed shop is opened from the grow room and the lights shop from the lighting window's
    // Buy, so two shops are open together.
    void buyingUpdatesTheBudgetBoxOfEveryOpenShop() {
        UiFixture f;
        f.startGame();
        f.click("buy");
        f.click("light");                                     // the lighting window ...
        f.click(f.window(win::Lighting), "Buy");              // ... and its lights shop
        QWidget* seeds = f.window(win::SeedShop);
        QWidget* lights = f.window(win::LightShop);
        QVERIFY(seeds->isVisible() && lights->isVisible());

        choose(list(f, seeds), QStringLiteral("Master Kush"));
        // Master Kush costs 10, so 200 becomes 190 in both shops' budget boxes and in the grow
        // room, and the seeds land in seeds[0].
        f.click(seeds, "Buy");
        QCOMPARE(budget(f, seeds), QStringLiteral("190.00"));
        QCOMPARE(budget(f, lights), QStringLiteral("190.00"));
        QCOMPARE(f.label("budget"), QStringLiteral("190.00"));
        QCOMPARE(f.game.s.seeds[0].strain, std::string("Master Kush"));

        // a refusal leaves every box as it was
        choose(list(f, lights), QStringLiteral("1000w MH"));
        // The player cannot afford this light with 190 left; the refusal must leave both budget
        // boxes unchanged.
        f.click(lights, "Buy");
        QCOMPARE(f.frontend.boxes.back(), std::string("You can't afford this item."));
        QCOMPARE(budget(f, lights), QStringLiteral("190.00"));
        QCOMPARE(budget(f, seeds), QStringLiteral("190.00"));
    }

    // Closing a shop drops its selection: on reopening the list is back at -1 and the price at
    // "0".
    void closingForgetsTheSelection() {
        UiFixture f;
        f.startGame();
        f.click("buy");
        QWidget* shop = f.window(win::SeedShop);
        choose(list(f, shop), QStringLiteral("Haze"));
        f.click(shop, "Close");
        QVERIFY(!shop->isVisible());
        QVERIFY(!f.game.s.isOpen(win::SeedShop));

        f.click("buy");
        QCOMPARE(list(f, shop)->currentIndex(), -1);
        QCOMPARE(price(f, shop), QStringLiteral("0"));
        choose(list(f, shop), QStringLiteral("Haze"));
        // Closing the window directly, as the title bar's close box does, must clear the open flag
        // and the selection just as the Close button does.
        shop->close();                                         // the close box does the same
        QVERIFY(!f.game.s.isOpen(win::SeedShop));
        f.click("buy");
        QCOMPARE(list(f, shop)->currentIndex(), -1);
    }

    // The plant tabs show "<strain>.jpg" for whatever was germinated: every strain on sale
    // must have one.
    void everyStrainOnSaleHasItsPicture() {
        // Every non-header seed entry must resolve to a picture path, and that image must load and
        // measure 160 by 160 pixels.
        for (const auto& entry : canopia::catalogue(ShopId::Seeds)) {
            if (entry.isHeader()) continue;
            auto path = canopia::strainPicturePath(entry.text);
            QVERIFY2(path.has_value(), entry.text.c_str());
            QImage picture(ui::qs(*path));
            QVERIFY2(!picture.isNull(), entry.text.c_str());
            QCOMPARE(picture.size(), QSize(160, 160));
        }
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed for the Q_OBJECT class declared in
// this .cpp.
QTEST_MAIN(ShopWindowTest)
#include "ShopWindowTest.moc"
