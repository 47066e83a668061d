// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "engine/Commands.h"
#include "turn/Turn.h"
#include "economy/Shops.h"
#include "engine/Windows.h"
#include "economy/Market.h"
#include "health/Climate.h"
#include "health/LightStress.h"
#include "health/Watering.h"
#include "lifecycle/Germination.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Potting.h"
#include "progress/Cheats.h"
#include "progress/Help.h"
#include "progress/NewGame.h"
#include "savegame/SaveWindows.h"
#include "state/GameState.h"
#include "state/Values.h"
#include "economy/Harvest.h"
#include "progress/Objectives.h"
#include "ui/HarvestWindow.h"
#include "ui/AboutBox.h"
#include "ui/ChartWindow.h"
#include "ui/CheatWindow.h"
#include "ui/HelpWindow.h"
#include "ui/HistoryWindow.h"
#include "ui/LevelWindow.h"
#include "ui/LightingWindow.h"
#include "ui/MarketWindow.h"
#include "ui/PictureScreen.h"
#include "ui/ObjectivesWindow.h"
#include "ui/NeedMarks.h"
#include "ui/PlantTabView.h"
#include "ui/RunControls.h"
#include "ui/PotWindow.h"
#include "ui/SaveLoadWindows.h"
#include "ui/SeedWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/StatisticsWindow.h"
#include "ui/TipWindow.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/UserSettings.h"
#include "ui/WateringWindow.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;
namespace win = canopia::win;

namespace {

QPushButton* button(const QString& caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A read-only display box, as the main window shows its numbers.
QLabel* display(const char* name, int minWidth = 70) {
    QLabel* l = ui::valueBox(QString::fromLatin1(name), minWidth);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

QAction* action(QMenu* menu, const QString& text, const char* name, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

// The product's own tab, built when it is first looked at: its large type would otherwise make
// start-up load two more fonts for a tab that is not in front.
class ProductTab : public QWidget {
protected:
    void showEvent(QShowEvent* event) override {
        if (!layout()) build();
        QWidget::showEvent(event);
    }

private:
    void build() {
        auto* pv = new QVBoxLayout(this);
        auto* maker = new QLabel(Canopia::tr("Marrowby"));
        auto* caption = new QLabel(Canopia::tr("Canopia Version 2"));
        QFont big = maker->font();
        big.setPointSizeF(big.pointSizeF() * 2.2);
        big.setBold(true);
        maker->setFont(big);
        QFont mid = caption->font();
        mid.setPointSizeF(mid.pointSizeF() * 1.4);
        caption->setFont(mid);
        maker->setAlignment(Qt::AlignCenter);
        caption->setAlignment(Qt::AlignCenter);
        pv->addStretch(1);
        pv->addWidget(maker);
        pv->addWidget(caption);
        pv->addStretch(1);
    }
};

// The Options menu's object names, in the order of canopia::ClimateDevice and
// canopia::ClimateEntry; the captions are the game's (engine/OptionsMenu.h).
constexpr std::array<const char*, canopia::kClimateDevices> kClimateDeviceNames{"humid", "fan", "heater"};
constexpr std::array<const char*, canopia::kClimateEntries> kClimateEntryNames{
    "humidOn", "humidOff", "fanFast", "fanNormal", "fanSlow", "fanOff", "heaterHigh", "heaterLow", "heaterOff"};

QLabel* plainLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Qt's quit() first asks every window to close and gives up if one refuses, as the windows
// without a close box do; "Exit" must end the program whatever is showing.
void endProgram() { QCoreApplication::exit(0); }

} // namespace

MainWindow::MainWindow(WindowHub& hub, QWidget* parent) : QMainWindow(parent), hub_(hub) {
    setObjectName(QString::fromLatin1(win::Main));
    setWindowTitle(Canopia::tr("Canopia - Marrowby"));

    auto* central = new QWidget;
    auto* top = new QVBoxLayout(central);
    top->addWidget(buildTopRow());
    top->addWidget(buildTimeRow());
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildTabs(), 5);
    middle->addWidget(buildInformation(), 2);
    top->addLayout(middle, 1);
    top->addWidget(buildBottomStrip());
    setCentralWidget(central);
    buildMenus();
    dayWeek_ = new QLabel;
    dayWeek_->setObjectName(QStringLiteral("gameDay"));
    dayWeek_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(dayWeek_);

    hub_.setMainWindow(this);
    connect(&hub_, &WindowHub::refresh, this, &MainWindow::refreshView);
    connect(&hub_, &WindowHub::clockTicked, this, [this] {
        refreshClock();
        hour_->repaint();
        minutes_->repaint();
    });
    autoStart_.setSingleShot(true);
    autoStart_.setInterval(1);
    // The timer may fire while a turn waits on a message box; it then waits for the turn.
    connect(&autoStart_, &QTimer::timeout, this, [this] {
        hub_.whenIdle([this] {
            hub_.command(canopia::fireAutoStart);
            hub_.raise(QString::fromLatin1(win::SaveLoad));   // the chooser that armed it keeps the keyboard
        });
    });
    createWindows();
    refreshView();
    tabs_->setAccessibleName(Canopia::tr("Plants"));
    tabs_->tabBar()->setAccessibleName(Canopia::tr("Plants"));
    ui::nameControls(this);
}

Game& MainWindow::game() { return hub_.game(); }

template <class W>
void MainWindow::addWindow(const char* name) {
    hub_.addLazy(QString::fromLatin1(name), [this] { return new W(hub_, this); });
}

void MainWindow::createWindows() {
    addWindow<SettingsWindow>(win::Settings);
    addWindow<LevelWindow>(win::Level);
    addWindow<HistoryWindow>(win::History);
    addWindow<SeedWindow>(win::Seeds);
    addWindow<PotWindow>(win::Pots);
    addWindow<LightingWindow>(win::Lighting);
    addWindow<WateringWindow>(win::Watering);
    addWindow<MarketWindow>(win::Market);
    addWindow<PictureScreen>(win::LostGame);
    addWindow<HarvestWindow>(win::Harvesting);
    addWindow<ObjectivesWindow>(win::Objectives);
    addWindow<StrainsWindow>(win::StrainsGrown);
    addWindow<CongratulationsScreen>(win::Congratulations);
    addWindow<CheatWindow>(win::Cheat);
    addWindow<StatisticsWindow>(win::Statistics);
    addWindow<HelpWindow>(win::Help);
    addWindow<TipWindow>(win::Tip);
    addWindow<AboutBox>(win::About);
    addWindow<SaveLoadChooser>(win::SaveLoad);
    addWindow<SaveGameWindow>(win::Save);
    addWindow<LoadGameWindow>(win::Load);
    for (auto shop : {canopia::ShopId::Seeds, canopia::ShopId::Compost, canopia::ShopId::Lights,
                      canopia::ShopId::Equipment})
        hub_.addLazy(QString::fromLatin1(canopia::shopWindowName(shop)),
                     [this, shop] { return new ShopWindow(hub_, shop, this); });
}

// ---- layout ---------------------------------------------------------------------------------

QWidget* MainWindow::buildTopRow() {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    buttons_.seeds = button(Canopia::tr("&Seeds"), "germinate");
    buttons_.water = button(Canopia::tr("&Water"), "water");
    buttons_.lights = button(Canopia::tr("&Lights"), "light");
    buttons_.pots = button(Canopia::tr("&Pots"), "pot");
    buttons_.harvest = button(Canopia::tr("Ha&rvest"), "harvest2");
    buttons_.shopping = button(Canopia::tr("Shoppin&g"), "buy");
    buttons_.value = button(Canopia::tr("V&alue"), "ph");
    hub_.bind(buttons_.seeds, canopia::Command::SeedsButton);
    hub_.bind(buttons_.water, canopia::Command::WaterButton);
    hub_.bind(buttons_.lights, canopia::Command::LightsButton);
    hub_.bind(buttons_.pots, canopia::Command::PotsButton);
    hub_.bind(buttons_.harvest, canopia::Command::HarvestButton);
    hub_.bind(buttons_.shopping, canopia::Command::ShoppingButton);
    hub_.bind(buttons_.value, canopia::Command::ValueButton);
    for (QPushButton* b : {buttons_.seeds, buttons_.water, buttons_.lights, buttons_.pots,
                           buttons_.harvest, buttons_.shopping, buttons_.value}) {
        // They only open a window: a click leaves the focus where it was, so the next Enter
        // still presses "Done".
        b->setFocusPolicy(Qt::TabFocus);
        h->addWidget(b);
    }
    connect(buttons_.seeds, &QPushButton::clicked, this, &MainWindow::seedsClicked);
    connect(buttons_.water, &QPushButton::clicked, this, &MainWindow::waterClicked);
    connect(buttons_.lights, &QPushButton::clicked, this, &MainWindow::lightsClicked);
    connect(buttons_.pots, &QPushButton::clicked, this, &MainWindow::potsClicked);
    connect(buttons_.harvest, &QPushButton::clicked, this, &MainWindow::harvestClicked);
    connect(buttons_.shopping, &QPushButton::clicked, this, &MainWindow::shoppingClicked);
    connect(buttons_.value, &QPushButton::clicked, this, &MainWindow::valueClicked);
    return row;
}

QWidget* MainWindow::buildTimeRow() {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);

    // Outside a dialog Qt gives Enter to no button, so keyPressEvent presses "Done" itself.
    buttons_.done = button(Canopia::tr("&Done"), "done");
    buttons_.done->setDefault(true);
    buttons_.done->setMinimumWidth(90);
    connect(buttons_.done, &QPushButton::clicked, this, &MainWindow::doneClicked);
    hub_.bind(buttons_.done, canopia::Command::Done);
    h->addWidget(buttons_.done);
    runControls_ = new RunControls(hub_, *this, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    h->addWidget(runControls_->panel());
    h->addSpacing(12);

    cash_ = display("budget", 90);
    stash_ = display("stash");
    h->addWidget(new QLabel(Canopia::tr("Cash")));
    h->addWidget(cash_);
    h->addSpacing(8);
    h->addWidget(new QLabel(Canopia::tr("Stash")));
    h->addWidget(stash_);
    h->addStretch(1);

    auto* timeFrame = new QGroupBox(Canopia::tr("Time"));
    auto* t = new QHBoxLayout(timeFrame);
    hour_ = display("time", 30);
    minutes_ = display("Text1", 30);
    hour_->setAlignment(Qt::AlignCenter);
    minutes_->setAlignment(Qt::AlignCenter);
    t->addWidget(hour_);
    t->addWidget(new QLabel(Canopia::tr(":")));
    t->addWidget(minutes_);
    t->addSpacing(10);
    // Neither choice is made when the window opens, which exclusive radio buttons cannot show;
    // the state decides which one is ticked.
    day_ = new QRadioButton(Canopia::tr("1 Da&y"));
    day_->setObjectName(QStringLiteral("option1"));
    sixHours_ = new QRadioButton(Canopia::tr("&6 Hours"));
    sixHours_->setObjectName(QStringLiteral("Option2"));
    hub_.bind(day_, canopia::Command::TimeStep);
    hub_.bind(sixHours_, canopia::Command::TimeStep);
    day_->setAutoExclusive(false);
    sixHours_->setAutoExclusive(false);
    t->addWidget(day_);
    t->addWidget(sixHours_);
    // A click, a key and a screen reader's "toggle" action (which ticks without clicking) all
    // change the tick. Ticking the other step chooses it; unticking the current one chooses it
    // again, so the state ticks it back. The ticks refreshView sets from the state do nothing.
    for (auto [option, step] : {std::pair{day_, canopia::TimeStep::Day}, std::pair{sixHours_, canopia::TimeStep::SixHours}}) {
        connect(option, &QRadioButton::toggled, this, [this, step = step](bool ticked) {
            const bool current = game().s.main.timeStep == step;
            if (ticked == current) return;
            hub_.command(canopia::Command::TimeStep, [step](Game& g) { canopia::chooseTimeStep(g, step); });
        });
    }
    h->addWidget(timeFrame);
    return row;
}

QTabWidget* MainWindow::buildTabs() {
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));

    auto* product = new ProductTab;
    tabs_->addTab(product, Canopia::tr("Canopia"));

    for (int n = 1; n <= canopia::kSlots; ++n) {
        plantTabs_[n - 1] = new PlantTabView(hub_, n);
        tabs_->addTab(plantTabs_[n - 1], QString::number(n));
        // The caption is a bare figure; a listener hears which plant it is.
        tabs_->tabBar()->setAccessibleTabName(n, Canopia::tr("Plant %1").arg(n));
    }
    tabs_->setCurrentIndex(1);
    plantTabs_[0]->ensureBuilt();   // in front when the window opens

    // From anywhere in the grow room: Ctrl+1 to Ctrl+5 bring a plant's tab to the front,
    // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs.
    auto tabKey = [this](const QString& name, const QKeySequence& key, auto pick) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, pick] { tabs_->setCurrentIndex(pick(tabs_->currentIndex(), tabs_->count())); });
    };
    for (int n = 1; n <= canopia::kSlots; ++n)
        tabKey(QStringLiteral("showPlant%1").arg(n), QKeySequence(Qt::CTRL | (Qt::Key_0 + n)), [n](int, int) { return n; });
    tabKey(QStringLiteral("nextTab"), QKeySequence(Qt::CTRL | Qt::Key_Tab), [](int at, int count) { return (at + 1) % count; });
    tabKey(QStringLiteral("previousTab"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
           [](int at, int count) { return (at + count - 1) % count; });
    return tabs_;
}

QWidget* MainWindow::buildInformation() {
    auto* frame = new QGroupBox(Canopia::tr("I&nformation / Tips"));
    feedback_ = new QPlainTextEdit;
    feedback_->setObjectName(QStringLiteral("feedback"));
    feedback_->setReadOnly(true);
    feedback_->setTabChangesFocus(true);   // Tab moves on; the box only reports
    ui::lookReadOnly(feedback_);
    feedback_->setMinimumWidth(220);
    (new QVBoxLayout(frame))->addWidget(feedback_);
    return frame;
}

QWidget* MainWindow::buildBottomStrip() {
    auto* strip = new QWidget;
    auto* h = new QHBoxLayout(strip);
    h->setContentsMargins(0, 0, 0, 0);

    // Each slider is as wide as its scale text, so the marks fall roughly where they belong.
    auto* climate = new QGridLayout;
    climate->setVerticalSpacing(0);
    climate->setHorizontalSpacing(8);   // keeps "Temperature" clear of its slider's handle
    humidity_ = new QSlider(Qt::Horizontal);
    humidity_->setObjectName(QStringLiteral("humidity"));
    // The climate sliders run over the ranges their fields accept. The limits are read from the
    // record's constants, not the field table, whose making would cost start-up a millisecond.
    humidity_->setRange(0, canopia::kHumidityMax);
    temperature_ = new QSlider(Qt::Horizontal);
    temperature_->setObjectName(QStringLiteral("temperature"));
    temperature_->setRange(0, canopia::kTemperatureMax);
    QLabel* humidityScale = plainLabel(Canopia::tr(" 0%                  50%               100%"));
    QLabel* temperatureScale = plainLabel(Canopia::tr(" 68oF              81.5oF             95oF"));
    humidity_->setFixedWidth(humidityScale->sizeHint().width());
    temperature_->setFixedWidth(temperatureScale->sizeHint().width());
    auto* humidityCaption = new QLabel(Canopia::tr("H&umidity"));
    humidityCaption->setBuddy(humidity_);
    climate->addWidget(humidityCaption, 0, 0);
    climate->addWidget(humidity_, 0, 1);
    // The humidity in figures beside its slider, as the lamps' distances are shown.
    humidityText_ = new QLabel;
    humidityText_->setObjectName(QStringLiteral("humidityValue"));
    humidityText_->setTextFormat(Qt::PlainText);
    humidityText_->setMinimumWidth(fontMetrics().horizontalAdvance(Canopia::tr("%1%").arg(100)));
    climate->addWidget(humidityText_, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    climate->addWidget(humidityScale, 1, 1);
    climate->setRowMinimumHeight(2, 10);
    auto* temperatureCaption = new QLabel(Canopia::tr("&Temperature"));
    temperatureCaption->setBuddy(temperature_);
    // The widest caption of its column, whose size hint falls short of the drawn text by part of
    // a letter; it gets the text's width and a letter more.
    temperatureCaption->setMinimumWidth(temperatureCaption->fontMetrics().horizontalAdvance(ui::plainCaption(temperatureCaption->text())) +
                                        temperatureCaption->fontMetrics().averageCharWidth());
    climate->addWidget(temperatureCaption, 3, 0);
    climate->addWidget(temperature_, 3, 1);
    climate->addWidget(temperatureScale, 4, 1);
    climate->setRowStretch(5, 1);
    connect(humidity_, &QSlider::valueChanged, this, &MainWindow::humidityMoved);
    hub_.bind(humidity_, canopia::Command::HumiditySlider);
    hub_.bind(humidityText_, canopia::Command::HumiditySlider);
    hub_.bind(temperature_, canopia::Command::TemperatureSlider);
    h->addLayout(climate);
    h->addStretch(1);

    // Each slider with its distance in inches beside it and the plant's number below; up is
    // farther from the plant.
    auto* lights = new QGroupBox(Canopia::tr("l&IGHT DISTANCE FROM PLANT"));
    auto* lg = new QGridLayout(lights);
    lg->setHorizontalSpacing(2);
    const int inchesWidth = fontMetrics().horizontalAdvance(Canopia::tr("%1 in").arg(25));
    for (int n = 1; n <= canopia::kSlots; ++n) {
        auto* s = new QSlider(Qt::Vertical);
        s->setObjectName(QStringLiteral("Slider%1").arg(n));
        s->setRange(0, canopia::kLightDistanceMax);
        s->setPageStep(1);
        s->setTickPosition(QSlider::TicksLeft);
        s->setTickInterval(5);
        s->setMinimumHeight(90);
        s->setAccessibleName(Canopia::tr("Light distance from plant %1").arg(n));
        distance_[n - 1] = s;
        auto* inches = new QLabel;
        inches->setObjectName(QStringLiteral("distance%1").arg(n));
        inches->setTextFormat(Qt::PlainText);
        inches->setMinimumWidth(inchesWidth);
        distanceText_[n - 1] = inches;
        hub_.bind(s, canopia::Command::LightDistance, n);
        hub_.bind(inches, canopia::Command::LightDistance, n);
        lg->addWidget(s, 0, 2 * (n - 1), Qt::AlignRight);
        lg->addWidget(inches, 0, 2 * (n - 1) + 1, Qt::AlignLeft | Qt::AlignVCenter);
        auto* num = new QLabel(QString::number(n));
        lg->addWidget(num, 1, 2 * (n - 1), Qt::AlignRight);
        connect(s, &QSlider::valueChanged, this, [this, n](int pos) { lightDistanceMoved(n, pos); });
    }
    h->addWidget(lights);
    h->addStretch(1);

    auto* info = new QGridLayout;
    level_ = display("level", 40);
    personal_ = display("personal", 40);
    info->addWidget(new QLabel(Canopia::tr("Level:")), 0, 0);
    info->addWidget(level_, 0, 1);
    info->addWidget(new QLabel(Canopia::tr("Personal Use:")), 1, 0);
    info->addWidget(personal_, 1, 1);
    info->setRowStretch(2, 1);
    h->addLayout(info);
    return strip;
}

void MainWindow::buildMenus() {
    using canopia::Command;
    const auto gated = [this](QAction* entry, Command gate) {
        hub_.bind(entry, gate);
        return entry;
    };
    QMenu* file = menuBar()->addMenu(Canopia::tr("&File"));
    connect(gated(action(file, Canopia::tr("&New Game"), "newGame", Qt::Key_F2), Command::NewGame), &QAction::triggered, this,
            &MainWindow::newGameChosen);
    connect(gated(action(file, Canopia::tr("&Open and Save"), "openSave"), Command::SaveLoadMenu), &QAction::triggered, this,
            [this] { openCommand(canopia::Command::SaveLoadMenu, canopia::openSaveLoadChooser, win::SaveLoad); });
    file->addSeparator();
    connect(action(file, Canopia::tr("E&xit"), "exit", QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, [] { endProgram(); });

    QMenu* view = menuBar()->addMenu(Canopia::tr("&View"));
    connect(gated(action(view, Canopia::tr("&Previous Information"), "previousInformation",
                         QKeySequence(Qt::CTRL | Qt::Key_I)),
                  Command::HistoryMenu),
            &QAction::triggered, this, [this] { openCommand(canopia::Command::HistoryMenu, canopia::openHistory, win::History); });
    connect(gated(action(view, Canopia::tr("&Cheat Passwords"), "cheatPasswords", Qt::Key_F1), Command::CheatMenu),
            &QAction::triggered, this,
            [this] { openCommand(canopia::Command::CheatMenu, canopia::openCheatWindow, win::Cheat); });
    connect(gated(action(view, Canopia::tr("O&bjectives"), "objectives", QKeySequence(Qt::CTRL | Qt::Key_O)),
                  Command::ObjectivesMenu),
            &QAction::triggered, this,
            [this] { openCommand(canopia::Command::ObjectivesMenu, canopia::openObjectivesWindow, win::Objectives); });
    connect(gated(action(view, Canopia::tr("&Level"), "levelMenu", QKeySequence(Qt::CTRL | Qt::Key_L)), Command::LevelMenu),
            &QAction::triggered, this, [this] { openCommand(canopia::Command::LevelMenu, canopia::openLevelWindow, win::Level); });
    (new ChartMenu(hub_, this))->addEntries(view);
    runControls_->addEntries(view);

    QMenu* options = menuBar()->addMenu(Canopia::tr("&Options"));
    for (size_t d = 0; d < climateMenus_.size(); ++d) {
        climateMenus_[d] = options->addMenu(ui::gameText(canopia::kClimateDeviceInfo[d].caption));
        climateMenus_[d]->setObjectName(QString::fromLatin1(kClimateDeviceNames[d]));
        hub_.bind(climateMenus_[d], Command::ClimateDevice, canopia::menuIndex(static_cast<canopia::ClimateDevice>(d)));
    }
    for (size_t e = 0; e < climateEntries_.size(); ++e) {
        const canopia::ClimateEntryInfo& entry = canopia::kClimateEntryInfo[e];
        climateEntries_[e] = action(climateMenus_[static_cast<size_t>(entry.device)], ui::gameText(entry.caption),
                                    kClimateEntryNames[e]);
        connect(climateEntries_[e], &QAction::triggered, this, [this, e] { climateEntryChosen(static_cast<int>(e)); });
        hub_.bind(climateEntries_[e], Command::ClimateMenu, canopia::menuIndex(static_cast<canopia::ClimateEntry>(e)));
    }
    options->addSeparator();
    QAction* quickClock = action(options, Canopia::tr("&Quick Clock"), "quickClock");
    quickClock->setCheckable(true);
    hub_.setQuickClock(ui::readQuickClock());
    quickClock->setChecked(hub_.quickClock());
    connect(quickClock, &QAction::toggled, this, [this](bool on) {
        hub_.setQuickClock(on);
        ui::writeQuickClock(on);
    });
    // The game's language is chosen as it starts: the choice takes effect at the next start.
    QAction* english = action(options, Canopia::tr("Always &English"), "keepEnglish");
    english->setCheckable(true);
    english->setChecked(ui::keepsEnglish());
    connect(english, &QAction::toggled, this, [this](bool on) {
        ui::setKeepsEnglish(on);
        statusBar()->showMessage(Canopia::tr("The language changes when the game is next started."), 10000);
    });

    QMenu* help = menuBar()->addMenu(Canopia::tr("&Help"));
    connect(gated(action(help, Canopia::tr("&Help Topics"), "helpTopics"), Command::HelpMenu), &QAction::triggered, this,
            [this] { openCommand(canopia::Command::HelpMenu, canopia::openHelpWindow, win::Help); });
    connect(gated(action(help, Canopia::tr("&About"), "about"), Command::HelpMenu), &QAction::triggered, this,
            [this] { openCommand(canopia::Command::HelpMenu, canopia::openAboutBox, win::About); });
}

// ---- commands -------------------------------------------------------------------------------

void MainWindow::openCommand(canopia::Command gate, void (*op)(Game&), const char* window) {
    hub_.command(gate, op);
    hub_.raise(QString::fromLatin1(window));
}

// The game makes its main window afresh; this one stays where the player put it and shows
// the first plant in front, as a new window would.
void MainWindow::newGameChosen() {
    if (hub_.allows(canopia::Command::NewGame)) runControls_->beforeNewGame();
    openCommand(canopia::Command::NewGame, canopia::newGameCommand, win::Settings);
    tabs_->setCurrentIndex(1);
}

void MainWindow::seedsClicked() { openCommand(canopia::Command::SeedsButton, canopia::openSeedWindow, win::Seeds); }
void MainWindow::lightsClicked() { openCommand(canopia::Command::LightsButton, canopia::openLightingWindow, win::Lighting); }
void MainWindow::potsClicked() { openCommand(canopia::Command::PotsButton, canopia::openPotWindow, win::Pots); }
void MainWindow::shoppingClicked() {
    openCommand(canopia::Command::ShoppingButton, [](Game& g) { canopia::openShop(g, canopia::ShopId::Seeds); }, win::SeedShop);
}

void MainWindow::waterClicked() { openCommand(canopia::Command::WaterButton, canopia::openWateringWindow, win::Watering); }
void MainWindow::harvestClicked() { openCommand(canopia::Command::HarvestButton, canopia::openHarvestWindow, win::Harvesting); }
void MainWindow::valueClicked() { openCommand(canopia::Command::ValueButton, canopia::openMarketWindow, win::Market); }

void MainWindow::climateEntryChosen(int entry) {
    const auto e = static_cast<canopia::ClimateEntry>(entry);
    hub_.command(canopia::Command::ClimateMenu, canopia::menuIndex(e), [e](Game& g) { canopia::chooseClimateEntry(g, e); });
}
// A refused move (the slider unusable, say) still ends in a refresh that puts the slider back.
void MainWindow::humidityMoved(int position) {
    hub_.command(canopia::Command::HumiditySlider, [position](Game& g) { canopia::moveHumidity(g, position); });
}
// Every move counts as the click that shares the distance with the plants under the same lamp,
// keyboard and wheel included: one lamp cannot hang at two heights.
void MainWindow::lightDistanceMoved(int slot, int position) {
    hub_.command(canopia::Command::LightDistance, slot,
                 [slot, position](Game& g) { canopia::clickLightDistance(g, slot, position); });
}

void MainWindow::doneClicked() { hub_.command(canopia::Command::Done, canopia::pressDone); }

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // The button the player moved the focus to takes Enter; from anywhere else, "Done".
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused ? focused : buttons_.done;
        if (target->isEnabled()) target->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Hidden, the window left its controls alone (WindowHub::bind); shown again, it reads the gate.
void MainWindow::showEvent(QShowEvent* event) {
    refreshView();
    hub_.applyBindings(this);
    QMainWindow::showEvent(event);
}

// Closing the grow room ends the program, as "Exit" does, without saving.
void MainWindow::restorePlace() {
    const auto settings = ui::userSettings();
    if (!settings) return;
    const QSettings& user = *settings;
    const QByteArray place = user.value(QStringLiteral("MainWindow/geometry")).toByteArray();
    // A damaged or foreign value leaves the window where it was put.
    if (!place.isEmpty()) restoreGeometry(place);
    bool ok = false;
    const int tab = user.value(QStringLiteral("MainWindow/tab")).toInt(&ok);
    if (ok && tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
}

// An unchanged place leaves the file alone: a write locks, rewrites and syncs the whole file,
// which would lengthen every exit for nothing.
void MainWindow::keepPlace() const {
    const auto settings = ui::userSettings();
    if (!settings) return;
    QSettings& user = *settings;
    const QByteArray place = saveGeometry();
    const int tab = tabs_->currentIndex();
    bool ok = false;
    if (user.value(QStringLiteral("MainWindow/geometry")).toByteArray() == place &&
        user.value(QStringLiteral("MainWindow/tab")).toInt(&ok) == tab && ok)
        return;
    user.setValue(QStringLiteral("MainWindow/geometry"), place);
    user.setValue(QStringLiteral("MainWindow/tab"), tab);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

// ---- showing the state ----------------------------------------------------------------------

void MainWindow::refreshClock() {
    const auto& m = game().s.main;
    ui::setLabelText(hour_, canopia::twoDigits(m.time));
    ui::setLabelText(minutes_, canopia::twoDigits(m.Text1));
}

void MainWindow::refreshView() {
    const auto& s = game().s;
    const auto& m = s.main;
    // A main window made afresh (after a lost game) shows its first plant in front.
    if (s.mainWindowMade != windowMade_) {
        windowMade_ = s.mainWindowMade;
        tabs_->setCurrentIndex(1);
    }
    ui::setLabelText(cash_, m.budgetText);
    ui::setLabelText(stash_, ui::rounded(m.stash, ui::places::ounces));
    refreshClock();
    day_->setChecked(m.timeStep == canopia::TimeStep::Day);
    sixHours_->setChecked(m.timeStep == canopia::TimeStep::SixHours);

    for (PlantTabView* tab : plantTabs_) tab->refreshView();
    for (int n = 1; n <= canopia::kSlots; ++n) {
        const QString title = ui::plantTabTitle(n, canopia::plantNeeds(s, n));
        if (tabs_->tabText(n) != title) tabs_->setTabText(n, title);
    }

    const QString feedback = ui::gameText(s.feed.feedback);
    if (const QString before = feedback_->toPlainText(); before != feedback) {
        feedback_->setPlainText(feedback);
        // A screen reader hears the new message, though the focus is elsewhere: the box says
        // on the accessibility bus that its text changed.
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent changed(feedback_, 0, before, feedback);
            QAccessible::updateAccessibility(&changed);
        }
    }

    {
        const QSignalBlocker hb(humidity_);
        humidity_->setValue(m.humidity);
        ui::setLabelText(humidityText_, Canopia::tr("%1%").arg(m.humidity));
    }
    {
        const QSignalBlocker tb(temperature_);
        temperature_->setValue(m.temperature);
        temperature_->setToolTip(Canopia::tr("%1oF").arg(canopia::temperatureFahrenheit(m.temperature)));
    }
    for (int n = 1; n <= canopia::kSlots; ++n) {
        QSlider* d = distance_[n - 1];
        const QSignalBlocker db(d);
        d->setValue(s.slot(n).lightDistance);
        ui::setLabelText(distanceText_[n - 1], Canopia::tr("%1 in").arg(s.slot(n).lightDistance));
    }
    if (s.settings.autoStart && !autoStart_.isActive()) autoStart_.start();
    ui::setLabelText(level_, QString::number(m.level));
    ui::setLabelText(personal_, m.personal);
    // No day to show before a game has started.
    ui::setLabelText(dayWeek_, m.level == 0 ? QString()
                                            : Canopia::tr("Day %1 \u00B7 Week %2")
                                                  .arg(canopia::gameDay(m.ref))
                                                  .arg(canopia::gameWeek(m.ref)));
}
