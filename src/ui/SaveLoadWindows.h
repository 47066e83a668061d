// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved-game windows: the chooser "Form82", the save window "Form81" and the load window
// "Form83". The game lives in the per-user data folder (canopia::defaultGameFolder, the
// console's too); the cipher key is the QSettings entry "SavedGame/cipherKey", the built-in key
// when unset.

#include <string>

#include "ui/GameDialog.h"

class QProgressBar;
class QPushButton;
class StatusLabel;
namespace canopia {
class FolderStore;
}

// The store and key both windows use, made on first use.
canopia::FolderStore& savedGameStore();
std::string savedGameCipherKey();

class SaveLoadChooser : public GameDialog {
    Q_OBJECT
public:
    SaveLoadChooser(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* save_ = nullptr;
    QPushButton* load_ = nullptr;
};

// The save window and the load window: a status line, a bar and the one button that saves or
// loads. Only their command, their texts and what Enter does differ.
class SavedGameWindow : public GameDialog {
    Q_OBJECT
public:
    enum class Kind { Save, Load };
    SavedGameWindow(WindowHub& hub, Kind kind, QWidget* parent);
    void setVisible(bool visible) override;

protected:
    void refreshView() override;
    void showEvent(QShowEvent* event) override;

private:
    void pressed();

    Kind kind_;
    StatusLabel* status_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* button_ = nullptr;
};

class SaveGameWindow : public SavedGameWindow {
public:
    SaveGameWindow(WindowHub& hub, QWidget* parent) : SavedGameWindow(hub, Kind::Save, parent) {}
};

class LoadGameWindow : public SavedGameWindow {
public:
    LoadGameWindow(WindowHub& hub, QWidget* parent) : SavedGameWindow(hub, Kind::Load, parent) {}
};
