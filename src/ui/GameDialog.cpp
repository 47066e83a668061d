#include "ui/GameDialog.h"

#include <QCloseEvent>

#include "engine/Game.h"
#include "ui/WindowHub.h"

GameDialog::GameDialog(WindowHub& hub, const char* name, const QString& title, QWidget* parent,
                       bool closeBox)
    : QDialog(parent), hub_(hub), closeBox_(closeBox) {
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

// The hub hides windows with hide(), so a close event always comes from the player.
void GameDialog::closeEvent(QCloseEvent* event) {
    if (!closeBox_) {
        event->ignore();
        return;
    }
    event->accept();
    closedByPlayer();
}

void GameDialog::reject() {
    if (closeBox_) closedByPlayer();
}
