// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the windows is usable exactly when the command gate lets its command run,
// walked over a game from the empty grow room to a lost game: the controls the hub has bound to
// the gate (WindowHub::bind), and those of the table below, which also names the controls each
// window must have. Along the way, any enabled state that changes anywhere, in a window that
// shows or not, other than by the hub, fails the test: a control that reads a raw flag shows
// at its first change.

#include <QTabBar>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "UiFixture.h"
#include "economy/Cash.h"
#include "economy/Harvest.h"
#include "economy/Shops.h"
#include "engine/CommandGate.h"
#include "lifecycle/Germination.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Potting.h"
#include "progress/Cheats.h"
#include "turn/Turn.h"

using canopia::Command;
using canopia::ShopId;
namespace win = canopia::win;

namespace {

// A control: its window, its objectName and the command it gives. With a count, the name holds
// "%1" and the control stands for that many, numbered from 1, each with its number as the index.
struct Control {
    const char* window;
    const char* name;
    Command gate;
    int count = 0;
};

const Control kControls[] = {
    // The grow room: buttons, time step, sliders, plant tabs.
    {win::Main, "germinate", Command::SeedsButton},
    {win::Main, "water", Command::WaterButton},
    {win::Main, "light", Command::LightsButton},
    {win::Main, "pot", Command::PotsButton},
    {win::Main, "harvest2", Command::HarvestButton},
    {win::Main, "buy", Command::ShoppingButton},
    {win::Main, "ph", Command::ValueButton},
    {win::Main, "done", Command::Done},
    {win::Main, "option1", Command::TimeStep},
    {win::Main, "Option2", Command::TimeStep},
    {win::Main, "humidity", Command::HumiditySlider},
    {win::Main, "humidityValue", Command::HumiditySlider},
    {win::Main, "temperature", Command::TemperatureSlider},
    {win::Main, "Slider%1", Command::LightDistance, canopia::kSlots},
    {win::Main, "distance%1", Command::LightDistance, canopia::kSlots},
    {win::Main, "select%1", Command::SelectBox, canopia::kSlots},
    {win::Main, "cycle%1", Command::CycleBox, canopia::kSlots},
    // The grow room's menus.
    {win::Main, "newGame", Command::NewGame},
    {win::Main, "openSave", Command::SaveLoadMenu},
    {win::Main, "previousInformation", Command::HistoryMenu},
    {win::Main, "cheatPasswords", Command::CheatMenu},
    {win::Main, "objectives", Command::ObjectivesMenu},
    {win::Main, "levelMenu", Command::LevelMenu},
    {win::Main, "helpTopics", Command::HelpMenu},
    {win::Main, "about", Command::HelpMenu},
    {win::Main, "humid", Command::ClimateDevice},   // indexOf() numbers these and the entries
    {win::Main, "fan", Command::ClimateDevice},
    {win::Main, "heater", Command::ClimateDevice},
    {win::Main, "humidOn", Command::ClimateMenu},
    {win::Main, "humidOff", Command::ClimateMenu},
    {win::Main, "fanFast", Command::ClimateMenu},
    {win::Main, "fanNormal", Command::ClimateMenu},
    {win::Main, "fanSlow", Command::ClimateMenu},
    {win::Main, "fanOff", Command::ClimateMenu},
    {win::Main, "heaterHigh", Command::ClimateMenu},
    {win::Main, "heaterLow", Command::ClimateMenu},
    {win::Main, "heaterOff", Command::ClimateMenu},
    // The secondary windows.
    {win::Settings, "budget", Command::SettingsWindow},
    {win::Settings, "personal", Command::SettingsWindow},
    {win::Settings, "OKButton", Command::SettingsWindow},
    {win::Settings, "CancelButton", Command::SettingsWindow},
    {win::Settings, "DefaultButton", Command::SettingsWindow},
    {win::Level, "Option%1", Command::LevelWindow, 3},
    {win::Level, "OKButton", Command::LevelWindow},
    {win::History, "Clear", Command::HistoryWindow},
    {win::History, "Close", Command::HistoryWindow},
    {win::Objectives, "StrainsGrown", Command::ObjectivesWindow},
    {win::Objectives, "Close", Command::ObjectivesWindow},
    {win::Seeds, "check%1", Command::SeedRow, canopia::kSeedRows},
    {win::Seeds, "Germinate", Command::SeedWindow},
    {win::Seeds, "Buy", Command::SeedWindow},
    {win::Seeds, "Close", Command::SeedWindow},
    {win::Pots, "bag%1", Command::CompostBag, canopia::kCompostBags},
    {win::Pots, "discard%1", Command::DiscardBag, canopia::kCompostBags},
    {win::Pots, "size%1", Command::PotSize, canopia::kPotSizes},
    {win::Pots, "vermiculite", Command::AddVermiculite},
    {win::Pots, "perlite", Command::AddPerlite},
    {win::Pots, "OK", Command::PotWindow},
    {win::Pots, "Cancel", Command::PotWindow},
    {win::Pots, "BuyCompost", Command::PotWindow},
    {win::Lighting, "lampSelect%1", Command::LampRow, canopia::kLampRows},
    {win::Lighting, "OK", Command::LightingWindow},
    {win::Lighting, "Buy", Command::LightingWindow},
    {win::Lighting, "Close", Command::LightingWindow},
    {win::Watering, "Option%1", Command::WateringWindow, 4},
    {win::Watering, "Slider%1", Command::WateringWindow, 4},
    {win::Watering, "OKButton", Command::WateringWindow},
    {win::Watering, "CancelButton", Command::WateringWindow},
    {win::Harvesting, "plant%1", Command::HarvestPlant, canopia::kSlots},
    {win::Harvesting, "sell%1", Command::SaleMark, canopia::kStashRows},
    {win::Harvesting, "Harvest", Command::HarvestWindow},
    {win::Harvesting, "Sell", Command::HarvestWindow},
    {win::Harvesting, "Done", Command::HarvestWindow},
    {win::Market, "buyamount", Command::MarketWindow},
    {win::Market, "Buy", Command::MarketWindow},
    {win::Market, "Sell", Command::MarketWindow},
    {win::Market, "Done", Command::MarketWindow},
    {win::Cheat, "Text1", Command::CheatWindow},
    {win::Cheat, "OKButton", Command::ActivateCheat},
    {win::Cheat, "CancelButton", Command::CheatWindow},
    {win::SaveLoad, "Command1", Command::SaveLoadChooser},
    {win::SaveLoad, "Command2", Command::SaveLoadChooser},
    {win::Save, "Command1", Command::SaveWindow},
    {win::Load, "Command1", Command::LoadWindow},
    {win::Tip, "cmdNextTip", Command::TipWindow},
    {win::Tip, "cmdOK", Command::TipWindow},
};

// The index of a control without a count: the Options menu's entries and submenus by their
// place in the table.
int indexOf(const Control& c) {
    static const char* const devices[] = {"humid", "fan", "heater"};
    static const char* const entries[] = {"humidOn", "humidOff", "fanFast", "fanNormal", "fanSlow",
                                          "fanOff", "heaterHigh", "heaterLow", "heaterOff"};
    const QLatin1String name(c.name);
    if (c.gate == Command::ClimateDevice)
        for (int d = 0; d < canopia::kClimateDevices; ++d)
            if (name == QLatin1String(devices[d])) return d + 1;
    if (c.gate == Command::ClimateMenu)
        for (int e = 0; e < canopia::kClimateEntries; ++e)
            if (name == QLatin1String(entries[e])) return e + 1;
    return 0;
}

// Every control of every window that shows, against the gate. A menu entry or submenu is
// checked whether or not its window shows: it answers its shortcut or pops up without it.
// Returns the disagreements, one line each.
QStringList disagreements(const UiFixture& f) {
    QStringList wrong;
    for (const Control& c : kControls) {
        const QString windowName = QString::fromLatin1(c.window);
        QWidget* window = windowName == QLatin1String(win::Main) ? static_cast<QWidget*>(f.main.get())
                          : f.hub.isBuilt(windowName)            ? f.hub.window(windowName)
                                                                 : nullptr;
        const int first = c.count > 0 ? 1 : indexOf(c);
        const int last = c.count > 0 ? c.count : first;
        for (int index = first; index <= last; ++index) {
            const QString name = c.count > 0 ? QString::fromLatin1(c.name).arg(index) : QString::fromLatin1(c.name);
            const std::string why = canopia::whyNot(f.game.s, c.gate, index);
            bool enabled = false;
            if (auto* action = window ? window->findChild<QAction*>(name) : nullptr) {
                enabled = action->isEnabled();
            } else if (auto* menu = window ? window->findChild<QMenu*>(name) : nullptr) {
                enabled = menu->isEnabled();
            } else {
                if (!window || !window->isVisible()) continue;
                QWidget* control = window->findChild<QWidget*>(name);
                if (!control) {
                    wrong << QStringLiteral("%1 has no control %2").arg(windowName, name);
                    continue;
                }
                enabled = control->isEnabled();
            }
            if (enabled != why.empty())
                wrong << QStringLiteral("%1 %2 is %3, the gate says %4")
                             .arg(windowName, name, enabled ? QStringLiteral("usable") : QStringLiteral("unusable"),
                                  why.empty() ? QStringLiteral("yes") : QString::fromStdString(why));
        }
    }
    return wrong;
}

// Every control bound to the gate, against the gate: a menu entry or submenu always, any other
// control while its window shows.
QStringList boundDisagreements(const UiFixture& f) {
    QStringList wrong;
    for (const WindowHub::Binding& b : f.hub.bindings()) {
        if (!b.control) continue;
        bool enabled = false;
        QString name = b.control->objectName();
        if (auto* entry = qobject_cast<QAction*>(b.control)) {
            enabled = entry->isEnabled();
        } else if (auto* control = qobject_cast<QWidget*>(b.control)) {
            if (!qobject_cast<QMenu*>(control) && !control->window()->isVisible()) continue;
            enabled = control->isEnabled();
            name = control->window()->objectName() + QLatin1Char(' ') + name;
        }
        const std::string why = canopia::whyNot(f.game.s, b.gate, b.index);
        if (enabled != why.empty())
            wrong << QStringLiteral("bound %1 (index %2) is %3, the gate says %4")
                         .arg(name)
                         .arg(b.index)
                         .arg(enabled ? QStringLiteral("usable") : QStringLiteral("unusable"),
                              why.empty() ? QStringLiteral("yes") : QString::fromStdString(why));
    }
    return wrong;
}

// Every change of a widget's enabled state, in every window, that the hub did not make.
class EnabledChangeWatch : public QObject {
public:
    explicit EnabledChangeWatch(const WindowHub& hub) : hub_(hub) { qApp->installEventFilter(this); }
    ~EnabledChangeWatch() override { qApp->removeEventFilter(this); }
    QStringList changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && watched->isWidgetType() && !hub_.settingEnabledStates()) {
            auto* w = static_cast<QWidget*>(watched);
            // A tab bar greys its own scroll arrows as its tabs scroll: Qt's, not a command's.
            if (qobject_cast<QTabBar*>(w->parentWidget())) return false;
            changes << QStringLiteral("%1 %2 (%3) became %4")
                           .arg(w->window()->objectName(), w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                w->isEnabled() ? QStringLiteral("usable") : QStringLiteral("unusable"));
        }
        return false;
    }

private:
    const WindowHub& hub_;
};

#define AGREES(f, state)                                                                   \
    do {                                                                                   \
        const QStringList wrong = disagreements(f) + boundDisagreements(f);                \
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral(state ": ") + wrong.join(QStringLiteral("; ")))); \
    } while (false)

void buyItem(canopia::Game& g, ShopId shop, const char* entry) {
    canopia::openShop(g, shop);
    QVERIFY(canopia::selectShopEntry(g, shop, canopia::findShopEntry(shop, entry)));
    canopia::buy(g, shop);
    canopia::closeShop(g, shop);
}

// Every plant tab builds its controls, as the player looks at each.
void lookAtEveryTab(const UiFixture& f) {
    for (int n = canopia::kSlots; n >= 1; --n) f.showPlantTab(n);
}

} // namespace

class GateAgreementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsAgreeWithTheGateThroughAGame() {
        UiFixture f;
        EnabledChangeWatch watch(f.hub);
        lookAtEveryTab(f);
        AGREES(f, "no game");
        f.hub.command([](canopia::Game& g) { g.openByGame(win::Tip); });
        QVERIFY(f.window(win::Tip)->isVisible());
        AGREES(f, "the tip of the day");
        f.click(f.window(win::Tip), "cmdOK");

        f.menuAction("newGame")->trigger();
        QVERIFY(!f.main->isVisible());
        AGREES(f, "New Game waiting for its settings");
        f.click(f.window(win::Settings), "OKButton");
        AGREES(f, "a new game");

        f.click("buy");   // "Shopping"
        f.game.s.main.budget = 1000;
        buyItem(f.game, ShopId::Seeds, "Master Kush");
        buyItem(f.game, ShopId::Compost, "Seed Compost");
        buyItem(f.game, ShopId::Compost, "3.5 inch pots (Ten pack)");
        buyItem(f.game, ShopId::Lights, "250w HPS");
        buyItem(f.game, ShopId::Equipment, "Fan");
        buyItem(f.game, ShopId::Equipment, "Humidifier");
        f.hub.changed();
        AGREES(f, "shopping");

        f.click("germinate");   // "Seeds"
        f.tick(f.child<QAbstractButton>(f.window(win::Seeds), "check1"));
        AGREES(f, "the seed window, a row chosen");
        f.click(f.window(win::Seeds), "Germinate");
        AGREES(f, "a seed germinating");

        // Turns run until the seed has germinated; during each press the controls are checked
        // at the first tick of the clock.
        f.hub.command(Command::TimeStep, [](canopia::Game& g) { canopia::chooseTimeStep(g, canopia::TimeStep::SixHours); });
        QStringList midPress;
        bool checkTick = false;
        f.frontend.onTick = [&] {
            if (!checkTick) return;
            checkTick = false;
            midPress << disagreements(f);
        };
        for (int press = 0; press < 40 && f.game.s.slot(1).status != canopia::PlantStatus::Germinated; ++press) {
            checkTick = true;
            f.click("done");
        }
        f.frontend.onTick = nullptr;
        QVERIFY2(midPress.isEmpty(), qPrintable(QStringLiteral("mid-press: ") + midPress.join(QStringLiteral("; "))));
        QCOMPARE(f.game.s.slot(1).status, canopia::PlantStatus::Germinated);
        AGREES(f, "germinated, the pot window opened by the game");

        QVERIFY(f.child<QAbstractButton>("select1")->isChecked());   // ticked by the germination
        f.click("pot");
        f.tick(f.child<QAbstractButton>(f.window(win::Pots), "bag1"));
        f.tick(f.child<QAbstractButton>(f.window(win::Pots), "size1"));
        AGREES(f, "the pot window, bag and size chosen");
        f.click(f.window(win::Pots), "OK");
        QCOMPARE(f.game.s.slot(1).status, canopia::PlantStatus::Planted);
        AGREES(f, "potted");

        f.click("light");
        f.tick(f.child<QAbstractButton>(f.window(win::Lighting), "lampSelect1"));
        AGREES(f, "the lighting window, a lamp chosen");
        f.click(f.window(win::Lighting), "OK");
        f.menuAction("fanFast")->trigger();
        AGREES(f, "lit, the fan on fast");

        f.click("water");
        AGREES(f, "the watering window");
        f.click(f.window(win::Watering), "CancelButton");

        // Flowering and ready to harvest, written straight into the record.
        canopia::PlantSlot& p = f.game.s.slot(1);
        p.status = canopia::PlantStatus::Flowering;
        p.cycleEditable = false;
        p.percent = 100;
        f.game.s.main.buttons.Harvest = true;
        f.hub.changed();
        AGREES(f, "flowering");
        f.click("harvest2");
        AGREES(f, "the harvesting window");
        f.hub.command(Command::HarvestPlant, 1, [](canopia::Game& g) { canopia::chooseHarvestPlant(g, 1); });
        f.click(f.window(win::Harvesting), "Harvest");
        AGREES(f, "harvested");
        f.click(f.window(win::Harvesting), "Done");

        f.click("ph");   // "Value"
        AGREES(f, "the market window");
        f.click(f.window(win::Market), "Done");

        for (const char* menu : {"previousInformation", "objectives", "levelMenu", "openSave"}) {
            f.menuAction(menu)->trigger();
            AGREES(f, "a window of the menus");
        }
        f.click(f.window(win::SaveLoad), "Command1");
        AGREES(f, "the save window");
        f.menuAction("openSave")->trigger();
        f.click(f.window(win::SaveLoad), "Command2");
        AGREES(f, "the load window");

        f.menuAction("cheatPasswords")->trigger();
        AGREES(f, "the cheat window");
        f.hub.command(Command::CheatWindow, [](canopia::Game& g) { canopia::typeCheatCode(g, g.settings.cheatCodes[0]); });
        AGREES(f, "a cheat code typed");

        // No cash.
        f.game.s.main.budget = 0;
        f.game.s.main.buttons = {};
        f.hub.changed();
        AGREES(f, "no cash, nothing usable");

        f.hub.command([](canopia::Game& g) { canopia::loseGame(g); });
        QVERIFY(!f.main->isVisible());
        AGREES(f, "the game lost");

        QVERIFY(f.hub.bindings().size() > 60);   // the walk saw the bound controls
        QVERIFY2(watch.changes.isEmpty(),
                 qPrintable(QStringLiteral("enabled states set outside the gate: ") + watch.changes.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(GateAgreementTest)
#include "GateAgreementTest.moc"
