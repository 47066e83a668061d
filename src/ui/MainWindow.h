// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Form1", the grow room: the game's only top-level window. It holds no rule: every button,
// menu entry and box calls an operation of the game and then everything re-reads the state.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <utility>
#include <vector>

#include "engine/CommandGate.h"
#include "engine/Game.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class PlantTabView;
class RunControls;
class WindowHub;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(WindowHub& hub, QWidget* parent = nullptr);

    // The top row of buttons. Those whose windows come later do nothing yet.
    void seedsClicked();
    void waterClicked();
    void lightsClicked();
    void potsClicked();
    void harvestClicked();
    void shoppingClicked();
    void valueClicked();
    // An entry of the Options menu, in the order Humidifier On, Off, Fan Fast ... Heater Off.
    void climateEntryChosen(int entry);
    // The player moved the humidity slider / plant `slot`'s light-distance slider.
    void humidityMoved(int position);
    void lightDistanceMoved(int slot, int position);
    void doneClicked();
    // File > New Game.
    void newGameChosen();

    void refreshView();

    // The grow room's size, place and shown tab, kept between runs in the player's settings.
    void restorePlace();
    void keepPlace() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Every secondary window is registered here, built the first time it is needed.
    void createWindows();
    template <class W>
    void addWindow(const char* name);

    void buildMenus();
    QWidget* buildTopRow();
    QWidget* buildTimeRow();
    QTabWidget* buildTabs();
    QWidget* buildInformation();
    QWidget* buildBottomStrip();
    void refreshClock();
    // A player command that opens a window: the window comes to the front even when it shows.
    void openCommand(canopia::Command gate, void (*op)(canopia::Game&), const char* window);
    canopia::Game& game();

    WindowHub& hub_;
    // The settings window's one-shot automatic start: armed in the game, fired 1 ms later.
    QTimer autoStart_;

    struct {
        QPushButton* seeds = nullptr;
        QPushButton* water = nullptr;
        QPushButton* lights = nullptr;
        QPushButton* pots = nullptr;
        QPushButton* harvest = nullptr;
        QPushButton* shopping = nullptr;
        QPushButton* value = nullptr;
        QPushButton* done = nullptr;
    } buttons_;
    QLabel* cash_ = nullptr;
    QLabel* stash_ = nullptr;
    QLabel* hour_ = nullptr;
    QLabel* minutes_ = nullptr;
    QRadioButton* day_ = nullptr;
    QRadioButton* sixHours_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<PlantTabView*, canopia::kSlots> plantTabs_{};
    QPlainTextEdit* feedback_ = nullptr;
    QSlider* humidity_ = nullptr;
    QLabel* humidityText_ = nullptr;   // the humidity in figures
    QSlider* temperature_ = nullptr;
    std::array<QSlider*, canopia::kSlots> distance_{};
    std::array<QLabel*, canopia::kSlots> distanceText_{};   // each slider's distance in inches
    int windowMade_ = 0;
    QLabel* level_ = nullptr;
    QLabel* personal_ = nullptr;

    // The Options menu: a submenu per device, an entry per setting (tables in MainWindow.cpp).
    std::array<QMenu*, canopia::kClimateDevices> climateMenus_{};
    std::array<QAction*, canopia::kClimateEntries> climateEntries_{};
    // The other menu entries the gate answers for.

    QLabel* dayWeek_ = nullptr;   // the status bar's "Day 12 · Week 2"
    RunControls* runControls_ = nullptr;
};
