#include "ui/GameDialog.h"

#include <QCloseEvent>
#include <QLayout>
#include <QTimer>
#include <QWindow>

#include "engine/Game.h"
#include "ui/WindowHub.h"

GameDialog::GameDialog(WindowHub& hub, const char* name, const QString& title, QWidget* parent,
                       bool closeBox)
    : QDialog(parent), hub_(hub), fixedSize_(!closeBox) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    setModal(false);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    connect(&hub, &WindowHub::refresh, this, [this] { refreshView(); });
}

canopia::Game& GameDialog::game() { return hub_.game(); }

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
    // The size is fixed before the window maps, so the window manager sees a window that cannot
    // be resized (and so offers no maximise button) from the start.
    if (fixedSize_ && layout() && minimumSize() != maximumSize()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    }
    QDialog::showEvent(event);
}

// Some window managers give every window a minimise button. While a New Game hides the grow
// room, this window is all the player has on screen; minimised, it would leave nothing to click.
void GameDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || game().s.mainWindowShown) return;
    QTimer::singleShot(0, this, [this] {
        if (isMinimized() && !game().s.mainWindowShown) {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        }
    });
}
