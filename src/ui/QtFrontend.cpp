// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtFrontend.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/WindowHub.h"
#include "ui/WindowParts.h"
#include "ui/Translation.h"
#include "ui/UiText.h"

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

namespace {

// A box of fixed size with nothing on its title bar to minimise or maximise it: minimised, a
// box over the grow room would take the whole program with it.
int runBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, Canopia::tr("Canopia"), ui::gameText(text), buttons, parent, ui::fixedWindowFlags(true));
    box.setObjectName(QStringLiteral("messageBox"));
    box.setDefaultButton(defaultButton);
    ui::nameControls(&box);
    return box.exec();
}

} // namespace

void QtFrontend::messageBox(const std::string& text) {
    runBox(boxParent(), QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtFrontend::askYesNo(const std::string& text) {
    return runBox(boxParent(), QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

bool QtFrontend::askYesNoDefaultNo(const std::string& text) {
    return runBox(boxParent(), QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtFrontend::openedByGame(const std::string& window) { hub_.openedByGame(QString::fromStdString(window)); }

void QtFrontend::windowsChanged() { hub_.sync(); }

void QtFrontend::clockTick() { hub_.tickClock(); }

bool QtFrontend::showsClockSteps() const { return !hub_.quickClock(); }
