#include "ui/QtFrontend.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/WindowHub.h"

namespace {
const QString kBoxTitle = QStringLiteral("Canopia");
}

QtFrontend::QtFrontend(WindowHub& hub) : hub_(hub) {}

QWidget* QtFrontend::boxParent() {
    // Between two boxes of one chain no window is active yet: the next box goes to the window
    // the last one belonged to, so the focus finally returns there.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !qobject_cast<QMessageBox*>(active)) lastBoxParent_ = active;
    if (!active && lastBoxParent_ && lastBoxParent_->isVisible()) return lastBoxParent_;
    if (active && active->isVisible()) return active;
    if (parent_ && parent_->isVisible()) return parent_;
    return nullptr;
}

void QtFrontend::messageBox(const std::string& text) {
    QMessageBox::information(boxParent(), kBoxTitle, QString::fromStdString(text), QMessageBox::Ok);
}

bool QtFrontend::askYesNo(const std::string& text) {
    return QMessageBox::question(boxParent(), kBoxTitle, QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtFrontend::openedByGame(const std::string& window) {
    hub_.sync();
    hub_.raise(QString::fromStdString(window));
}

void QtFrontend::windowsChanged() { hub_.sync(); }

void QtFrontend::clockTick() { hub_.tickClock(); }

bool QtFrontend::showsClockSteps() const { return !hub_.quickClock(); }
