// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window program shows goes through the translation system. Under a
// pseudo-translation, which marks whatever it is asked to translate, each window is opened and
// every visible text read: a text with a word outside the marks was never translated. Then the
// German catalogue itself: the game's filled texts come out whole in German, with their pieces.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QDialog>
#include <QStandardPaths>

#include <filesystem>

#include "UiFixture.h"
#include "economy/Shops.h"
#include "savegame/AtomicFile.h"
#include "savegame/HallOfFame.h"
#include "lifecycle/Germination.h"
#include "engine/DataFiles.h"
#include "ui/Translation.h"
#include "ui/WindowParts.h"

namespace win = canopia::win;

namespace {

const QString kOpen = QStringLiteral("\u27e6"), kClose = QStringLiteral("\u27e7");

class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        (void)context, (void)disambiguation, (void)n;
        if (!source || !*source) return QString();
        return kOpen + QString::fromUtf8(source) + kClose;
    }
};

// What is left of a text once its translated parts are taken out must hold no word: numbers,
// signs and the game's web and mail addresses may stand outside the marks.
bool translated(const QString& text) {
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e7]*\u27e7"));
    static const QRegularExpression address(QStringLiteral("\\S+(@|://|www\\.)\\S+"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QString rest = text;
    rest.remove(marked).remove(address);
    return !rest.contains(word);
}

void check(QStringList& wrong, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty() && !translated(text)) wrong << QStringLiteral("%1: \"%2\"").arg(where, text);
}

void checkMenu(QStringList& wrong, QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        check(wrong, QStringLiteral("menu entry"), a->text());
        check(wrong, QStringLiteral("menu tip"), a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
        if (a->menu()) checkMenu(wrong, a->menu());
    }
}

// The visible texts of a window that did not go through translation. Value boxes and the boxes
// the player types in show the game's values (numbers, names the player chose), not texts.
QStringList untranslated(QWidget* window) {
    QStringList wrong;
    check(wrong, QStringLiteral("title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window)) continue;
        const QString where = QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
        check(wrong, where + QStringLiteral(" tooltip"), w->toolTip());
        if (dynamic_cast<ui::ValueBox*>(w) || qobject_cast<QLineEdit*>(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) check(wrong, where, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) check(wrong, where, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) check(wrong, where, g->title());
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) check(wrong, where + QStringLiteral(" tab"), t->tabText(i));
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) check(wrong, where, e->toPlainText());
        if (auto* e = qobject_cast<QTextEdit*>(w)) check(wrong, where, e->toPlainText());
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) check(wrong, where + QStringLiteral(" item"), list->item(i)->text());
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c) check(wrong, where + QStringLiteral(" header"), tree->headerItem()->text(c));
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                for (int c = 0; c < tree->columnCount(); ++c) check(wrong, where + QStringLiteral(" item"), (*it)->text(c));
        }
    }
    if (auto* m = qobject_cast<QMainWindow*>(window))
        for (QAction* a : m->menuBar()->actions()) {
            check(wrong, QStringLiteral("menu"), a->text());
            if (a->menu()) checkMenu(wrong, a->menu());
        }
    return wrong;
}

const char* const kWindows[] = {
    win::Settings,   win::Level,       win::History,       win::Seeds,       win::Pots,
    win::Lighting,   win::Watering,    win::Harvesting,    win::Market,      win::Cheat,
    win::SeedShop,   win::CompostShop, win::LightShop,     win::EquipmentShop, win::Tip,
    win::About,      win::Congratulations, win::LostGame,  win::Help,        win::Objectives,
    win::StrainsGrown, win::SaveLoad,  win::Save,          win::Load,
};

// A game with something in every window: stocks, a germinating seed, messages in the history.
void playABit(UiFixture& f) {
    f.startGame();
    f.hub.command([](canopia::Game& g) {
        g.s.main.budget = 1000;
        const std::pair<canopia::ShopId, const char*> goods[] = {
            {canopia::ShopId::Seeds, "Master Kush"}, {canopia::ShopId::Compost, "Multipurpose compost"},
            {canopia::ShopId::Compost, "3.5 inch pots (Ten pack)"}, {canopia::ShopId::Lights, "250w HPS"},
            {canopia::ShopId::Equipment, "Fan"}};
        for (const auto& [shop, text] : goods) {
            canopia::openShop(g, shop);
            canopia::selectShopEntry(g, shop, canopia::findShopEntry(shop, text));
            canopia::buy(g, shop);
            canopia::closeShop(g, shop);
        }
        canopia::openSeedWindow(g);
        canopia::chooseSeedRow(g, 1);
        canopia::germinate(g);
        canopia::closeSeedWindow(g);
    });
    for (int n = 1; n <= canopia::kSlots; ++n) f.showPlantTab(n);
    f.showPlantTab(1);
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    PseudoTranslator pseudo_;

    // The build's German catalogue in place of the pseudo-translation, from the first test that
    // needs it on.
    QTranslator* german_() {
        static QTranslator* catalogue = [this] {
            QCoreApplication::removeTranslator(&pseudo_);
            auto* t = new QTranslator(qApp);
            bool found = false;
            for (const auto& folder : canopia::translationFolders())
                if ((found = t->load(QStringLiteral("canopia_de"), QString::fromStdString(folder)))) break;
            if (!found) return static_cast<QTranslator*>(nullptr);
            ui::installTranslator(t);
            return t;
        }();
        return catalogue;
    }

private Q_SLOTS:
    void initTestCase() {
        QTemporaryDir* settings = new QTemporaryDir;   // lives as long as the program
        useOwnSettings(settings->path(), "canopia-translation-test");
        ui::installTranslator(&pseudo_);
    }

    void theGrowRoomShowsOnlyTranslatedTexts() {
        UiFixture f;
        QVERIFY2(untranslated(f.main.get()).isEmpty(), qPrintable(untranslated(f.main.get()).join(QLatin1Char('\n'))));
        playABit(f);
        const QStringList wrong = untranslated(f.main.get());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void everyWindowShowsOnlyTranslatedTexts_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : kWindows) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyWindowShowsOnlyTranslatedTexts() {
        QFETCH(QString, name);
        UiFixture f;
        playABit(f);
        f.hub.command([&](canopia::Game& g) { g.openWindow(name.toStdString()); });
        QWidget* w = f.hub.window(name);
        QVERIFY(w);
        w->show();
        QTest::qWait(0);
        const QStringList wrong = untranslated(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void theChartsShowOnlyTranslatedTexts() {
        UiFixture f;
        playABit(f);
        for (const char* menu : {"growChartMenu", "marketChartMenu"}) {
            f.menuAction(menu)->trigger();
            QTest::qWait(0);
        }
        int charts = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("growChart") && w->objectName() != QLatin1String("marketChart")) continue;
            ++charts;
            const QStringList wrong = untranslated(w);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        }
        QCOMPARE(charts, 2);
    }

    // The hall of fame's rows: each level, title and way of ending in the player's language.
    void theHallOfFameShowsOnlyTranslatedTexts() {
        QTemporaryDir data;
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const std::string folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
        std::vector<canopia::FameLine> games;
        for (canopia::GameEnd end : {canopia::GameEnd::Bankrupt, canopia::GameEnd::TopTitle, canopia::GameEnd::NewGame}) {
            canopia::FameLine l;
            l.date = "2026-12-14";
            l.level = 1 + static_cast<int>(games.size());
            l.budget = 200;
            l.personal = 2;
            l.days = 40;
            l.bestCash = 1234.5;
            l.title = end == canopia::GameEnd::TopTitle ? 0 : canopia::kTitles - 1;
            l.end = end;
            games.push_back(l);
        }
        std::filesystem::create_directories(folder);
        QCOMPARE(QString::fromStdString(canopia::replaceFileAtomically(folder, canopia::kHallFile, canopia::hallText(games))), QString());
        {
            UiFixture f;
            f.menuAction("hallOfFame")->trigger();
            auto* hall = f.child<QDialog>("HallOfFame");
            QVERIFY(hall && hall->isVisible());
            auto* list = hall->findChild<QTreeWidget*>(QStringLiteral("hallList"));
            QCOMPARE(list->topLevelItemCount(), 3);
            for (int level = 0; level < 3; ++level) QCOMPARE(list->topLevelItem(level)->childCount(), 1);
            const QStringList wrong = untranslated(hall);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        }
        qputenv("XDG_DATA_HOME", before);
    }

    // A box the game puts up: its title, its text and Qt's own buttons.
    void messageBoxesShowOnlyTranslatedTexts() {
        UiFixture f;
        QtFrontend boxes(f.hub);
        QStringList wrong;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = true;
            wrong = untranslated(box);
            box->done(QMessageBox::No);
        });
        boxes.askYesNo("You have bought a new light.");
        QVERIFY(seen);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The checker itself: a word outside the marks is found, numbers and addresses are not.
    void theCheckTellsTranslatedFromUntranslated_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("marked") << QStringLiteral("\u27e6&Seeds\u27e7") << true;
        QTest::newRow("marked with a number") << QStringLiteral("\u27e6Day 3 \u00b7 Week 1\u27e7") << true;
        QTest::newRow("a number") << QStringLiteral("12.5") << true;
        QTest::newRow("an address") << QStringLiteral("\u27e6Visit us at \u27e7http://www.marrowby.example.com") << true;
        QTest::newRow("plain") << QStringLiteral("Seeds") << false;
        QTest::newRow("a word beside a mark") << QStringLiteral("\u27e6Cash\u27e7 left") << false;
    }
    void theCheckTellsTranslatedFromUntranslated() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(translated(text), ok);
    }

    // The real German catalogue, as the build made it: whole sentences in German, the pieces the
    // game filled in put where German wants them, and the pieces it knows translated too.
    void theGermanCatalogueTranslatesFilledTexts_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("exact") << QStringLiteral("You haven't selected a pot size!")
                               << QStringLiteral("Du hast keine Topfgröße ausgewählt!");
        QTest::newRow("a name") << QStringLiteral("Your Master Kush has been watered.")
                                << QStringLiteral("Deine Master Kush wurde gewässert.");
        QTest::newRow("two pieces") << QStringLiteral("Your Haze (plant3) is suffering from pH fluctuation. Adding Calcium may help to ressolve the problem.")
                                    << QStringLiteral("Deine Haze (Pflanze 3) leidet unter schwankendem pH-Wert. Kalzium kann helfen, das Problem zu beheben.");
        QTest::newRow("a known piece") << QStringLiteral("You have been promoted to Newbie Grower.")
                                       << QStringLiteral("Du wurdest befördert: Neuling.");
        QTest::newRow("three pieces") << QStringLiteral("Your Kaya plant has been placed in a 3 Gallon pot in Seed Compost.")
                                      << QStringLiteral("Deine Kaya wurde in einen Topf der Größe 3 Gallonen mit Aussaaterde gesetzt.");
        QTest::newRow("a price") << QStringLiteral("Harvested plants are currently valued at £159.94 per ounce.")
                                 << QStringLiteral("Geerntete Pflanzen sind zurzeit £159.94 pro Unze wert.");
        QTest::newRow("a line break") << QStringLiteral("That the tipofday.txt file was not found? \r\n\r\nCreate a text file named tipofday.txt using NotePad with 1 tip per line. Then place it in the folder /x/y. ")
                                      << QStringLiteral("Die Datei tipofday.txt wurde nicht gefunden? \r\n\r\nLege mit einem Texteditor eine Textdatei namens tipofday.txt an, mit einem Tipp pro Zeile. Lege sie dann in den Ordner /x/y. ");
        // Why a run stopped, as the status bar shows it: a pattern with a translated word in it.
        QTest::newRow("run: a need") << QStringLiteral("plant 2 needs light distance") << QStringLiteral("Pflanze 2 braucht Lampenabstand");
        QTest::newRow("run: a change") << QStringLiteral("plant 4 is ripe") << QStringLiteral("Pflanze 4 ist reif");
        QTest::newRow("run: health") << QStringLiteral("plant 1's health fell") << QStringLiteral("die Gesundheit von Pflanze 1 sinkt");
        QTest::newRow("run: days") << QStringLiteral("7 days passed") << QStringLiteral("7 Tage sind vergangen");
        QTest::newRow("unknown") << QStringLiteral("Something the catalogue never saw.")
                                 << QStringLiteral("Something the catalogue never saw.");
    }
    void theGermanCatalogueTranslatesFilledTexts() {
        QFETCH(QString, english);
        QFETCH(QString, german);
        QVERIFY2(german_(), "the build has no German catalogue (translations/canopia_de.qm)");
        QCOMPARE(ui::gameText(english.toStdString()), german);
    }

    // A few days of play in German: every message the game posted or put in a box is found in
    // the catalogue, whole or as the pattern it was filled from. A text the game never marked
    // would come out in English.
    void everyMessageOfAGameIsInTheCatalogue() {
        QVERIFY(german_());
        QVERIFY(ui::gameText("You haven't selected a pot size!") != QStringLiteral("You haven't selected a pot size!"));
        UiFixture f;
        playABit(f);
        f.child<QAbstractButton>("Option2")->click();   // 6 Hours
        for (int turn = 0; turn < 40; ++turn) f.click("done");
        std::vector<std::string> texts = f.game.s.feed.history.entries();
        texts.insert(texts.end(), f.frontend.boxes.begin(), f.frontend.boxes.end());
        texts.insert(texts.end(), f.frontend.asked.begin(), f.frontend.asked.end());
        QVERIFY(texts.size() > 10);
        QStringList english;
        for (const auto& text : texts)
            if (ui::gameText(text) == QString::fromStdString(text)) english << QString::fromStdString(text);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    // In German too, one Alt letter stands for one control of the grow room.
    void germanAltLettersDoNotClash() {
        QVERIFY(german_());
        UiFixture f;
        f.startGame();
        f.showPlantTab(1);
        QMap<QChar, QString> taken;
        auto take = [&](const QString& text) {
            static const QRegularExpression marker(QStringLiteral("&([^&])"));
            const QRegularExpressionMatch m = marker.match(text);
            if (!m.hasMatch()) return;
            const QChar c = m.captured(1).at(0).toLower();
            QVERIFY2(!taken.contains(c), qPrintable(QStringLiteral("\"%1\" and \"%2\" share Alt+%3").arg(taken.value(c), text, c)));
            taken.insert(c, text);
        };
        for (QAction* menu : f.main->menuBar()->actions()) take(menu->text());
        for (QWidget* w : f.main->findChildren<QWidget*>()) {
            if (w->window() != f.main.get() || !w->isVisibleTo(f.main.get())) continue;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) take(b->text());
            else if (auto* g = qobject_cast<QGroupBox*>(w)) take(g->title());
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) take(l->text());
        }
        QVERIFY(taken.contains(QLatin1Char('f')));   // "&Fertig": the German captions are in place
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
