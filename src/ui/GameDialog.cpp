// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "engine/Game.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

GameDialog::GameDialog(WindowHub& hub, const char* name, const QString& title, QWidget* parent,
                       bool closeBox)
    : QDialog(parent), hub_(hub), fixedSize_(!closeBox) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    setModal(false);
    closeBox_ = closeBox;
    applyTitleBar();
    connect(&hub, &WindowHub::refresh, this, [this] { refreshView(); });
}

canopia::Game& GameDialog::game() { return hub_.game(); }

void GameDialog::keepLayoutFixed() {
    fixedSize_ = true;
    applyTitleBar();
}

void GameDialog::applyTitleBar() {
    if (fixedSize_) {
        setWindowFlags(ui::fixedWindowFlags(closeBox_));
        return;
    }
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox_) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
}

void GameDialog::closedByPlayer() {
    hub_.command([this](canopia::Game& g) { g.closeWindow(objectName().toStdString()); });
}

// The hub hides windows with hide(), so a close event always comes from the player (or the
// window manager on the player's behalf).
void GameDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    closedByPlayer();
}

void GameDialog::reject() { closedByPlayer(); }

// Enter on a focused button that does not take it itself (in a window without a default
// button) presses that button; anywhere else the dialog's own handling applies.
void GameDialog::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled() && b->isVisible()) {
            b->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// Left alone, a dialog shown again is centred on the grow room anew, and a window manager that
// places it by its frame lets it creep down by a title bar's height each time. The place is
// asked for by the window's own position, which every window manager takes as it is.
void GameDialog::setVisible(bool visible) {
    QWindow* handle = windowHandle();
    if (visible && !isVisible() && placeKept_ && handle) {
        setAttribute(Qt::WA_Moved);
        handle->setPosition(place_);
    } else if (!visible && isVisible() && handle) {
        place_ = handle->position();
        placeKept_ = true;
    }
    QDialog::setVisible(visible);
}

// A fixed window takes the size its contents ask for; the layout exists only once the subclass
// has built it.
void GameDialog::showEvent(QShowEvent* event) {
    // Hidden, the window left its controls alone (WindowHub::bind): the gate is asked again
    // before the focus goes to the first usable control.
    refreshView();
    hub().applyBindings(this);
    // A default button named while its button box stood outside the window is not the window's
    // own yet, and the first button to take the focus would take the role for good. Named again
    // now, it gets Enter back whenever the focus leaves another button.
    QPushButton* byDefault = nullptr;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault() && b->window() == this) byDefault = b;
    if (!defaultsSettled_ && byDefault) {
        byDefault->setDefault(false);
        byDefault->setDefault(true);
    }
    defaultsSettled_ = true;
    // Every opening starts with the focus on the first control; where that is a command button,
    // on the default button instead, so that the focus shows what Enter does. Left where the
    // player last had it, the focus could sit on the Cancel or Close that closed the window,
    // and the first Enter after opening it again would close it. A window brought back from
    // the task bar is shown by the system and keeps its focus.
    if (!event->spontaneous()) {
        QWidget* first = nextInFocusChain();
        while (first != this && !((first->focusPolicy() & Qt::TabFocus) && first->isEnabled() && first->isVisibleTo(this)))
            first = first->nextInFocusChain();
        if (byDefault && (first == this || qobject_cast<QPushButton*>(first))) first = byDefault;
        if (first != this) first->setFocus(Qt::OtherFocusReason);
    }
    // The size is fixed before the window maps, so the window manager sees a window that cannot
    // be resized (and so offers no maximise button) from the start.
    if (fixedSize_ && layout() && minimumSize() != maximumSize()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    }
    ui::nameControls(this);
    QDialog::showEvent(event);
}

// Some window managers give every window a minimise button, whatever the window asks for, and
// minimising a window that belongs to the grow room minimises the grow room with it and every
// other window: nothing is left on screen to click. A window of fixed layout is never
// minimised: when the player minimised it (it was the active window), it and the grow room
// come straight back. While a New Game hides the grow room, the same holds for any window,
// since it is all the player has on screen.
// The window manager takes the focus away as it minimises: the player's click was on the
// window that had it last.
bool GameDialog::comesBack() {
    return !game().s.mainWindowShown || (fixedSize_ && hub_.lastActiveWindow() == this);
}

void GameDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    if (!comesBack()) return;
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized() || !comesBack()) return;
        hub_.restoreMinimised();
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    });
}
