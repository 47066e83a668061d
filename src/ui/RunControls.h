// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Run" beside "Done": presses "Done" until something needs the player, for as many days as
// the player chose (kept in the player's settings); the status bar says why it stopped and how
// many plants need something. Also the hall of fame: View > "Hall of Fame", and the finished
// games kept after every command.

#include <QObject>
#include <QString>
#include <memory>

#include "savegame/HallOfFame.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QSpinBox;
class QWidget;
class WindowHub;

class RunControls : public QObject {
    Q_OBJECT
public:
    // `folder`: the per-user data folder; empty when there is none (the hall is then kept for
    // this run only).
    RunControls(WindowHub& hub, QMainWindow& window, const QString& folder);
    ~RunControls() override;

    // The "Run" button and its days, for the Time row.
    QWidget* panel() const { return panel_; }
    // View > "Hall of Fame".
    void addEntries(QMenu* view);
    // File > New Game is about to leave the running game: the hall keeps it if it ran a week.
    void beforeNewGame();
    void run();
    void openHall();

    const canopia::HallOfFame& hall() const { return *hall_; }
    static constexpr const char* kDaysSetting = "Run/days";

private:
    void afterCommand();
    void note(const QString& text);

    WindowHub& hub_;
    QMainWindow& window_;
    std::unique_ptr<canopia::HallOfFame> hall_;
    QWidget* panel_ = nullptr;
    QPushButton* run_ = nullptr;
    QSpinBox* days_ = nullptr;
    QLabel* stopped_ = nullptr;    // why the last run stopped, or the hall's word
    QLabel* needing_ = nullptr;    // how many plants need something
    QWidget* hallWindow_ = nullptr;
};
