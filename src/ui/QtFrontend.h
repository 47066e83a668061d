// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's questions answered with real message boxes and windows.

#include <QPointer>

#include "engine/Frontend.h"

class QWidget;
class WindowHub;

class QtFrontend : public canopia::Frontend {
public:
    explicit QtFrontend(WindowHub& hub);

    // Boxes are centred on this window (the main window) when it shows.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    void messageBox(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    bool askYesNoDefaultNo(const std::string& text) override;
    void openedByGame(const std::string& window) override;
    void windowsChanged() override;
    void clockTick() override;
    bool showsClockSteps() const override;

protected:
    // The window a box belongs to: the active window of the game, else the main window.
    QWidget* boxParent();

    WindowHub& hub_;

private:
    QPointer<QWidget> parent_;
    QPointer<QWidget> lastBoxParent_;   // the window the latest box was shown over
};
