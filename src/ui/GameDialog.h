// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every secondary window shares: a top-level, non-modal window named as the rules name it,
// that re-reads the state after every command and tells the game when the player closes it.

#include <QDialog>

class WindowHub;
namespace canopia {
class Game;
}

class GameDialog : public QDialog {
    Q_OBJECT
public:
    // closeBox false: a fixed-size window whose title bar asks for no close, minimise or
    // maximise button (keepLayoutFixed() fixes a window with a close box too). A window manager that draws a close button anyway gets the window's
    // own close or cancel command from it, as Escape does.
    GameDialog(WindowHub& hub, const char* name, const QString& title, QWidget* parent, bool closeBox);

protected:
    WindowHub& hub() { return hub_; }
    canopia::Game& game();

    // Re-reads the part of the state the window shows. Subclasses call it once at the end of
    // their constructor; the hub calls it after every command, and the window as it shows.
    virtual void refreshView() = 0;
    // A window with a close box whose layout is fixed all the same: it takes the size its
    // contents ask for and offers no minimise or maximise button.
    void keepLayoutFixed();
    // The close box and Escape: by default the game forgets the window as open. Windows with
    // a "Close" or "Cancel" button run that button's command instead.
    virtual void closedByPlayer();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // Shown again, the window comes back where the player left it.
    void setVisible(bool visible) override;

private:
    void applyTitleBar();
    // Whether the window, minimised, is brought back at once.
    bool comesBack();

    WindowHub& hub_;
    bool closeBox_ = false;
    bool fixedSize_;
    QPoint place_;
    bool placeKept_ = false;
    bool defaultsSettled_ = false;
};
