#include "ui/QtFrontend.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/WindowHub.h"

namespace {
const QString kBoxTitle = QStringLiteral("Canopia");
}

QtFrontend::QtFrontend(WindowHub& hub) : hub_(hub) {}

QWidget* QtFrontend::boxParent() const {
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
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
