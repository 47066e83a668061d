#include "ui/QtFrontend.h"

#include <QApplication>
#include <QMessageBox>

#include "engine/Windows.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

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

namespace {

// A box of fixed size with nothing on its title bar to minimise or maximise it: minimised, a
// box over the grow room would take the whole program with it.
int runBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, kBoxTitle, QString::fromStdString(text), buttons, parent, ui::fixedWindowFlags(true));
    box.setObjectName(QStringLiteral("messageBox"));
    box.setDefaultButton(defaultButton);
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

// The pot window at a germination and the lighting window at a sprouting open in the middle
// of a turn, while the player is pressing Enter for "Done": they must not take that Enter.
// The screens that wait for the player (the tip, the lost game, a promotion, the statistics a
// cheat asks for) take the focus.
void QtFrontend::openedByGame(const std::string& window) {
    const QString name = QString::fromStdString(window);
    if (window == canopia::win::Pots || window == canopia::win::Lighting) {
        hub_.showWithoutFocus(name);
        return;
    }
    hub_.sync();
    hub_.raise(name);
}

void QtFrontend::windowsChanged() { hub_.sync(); }

void QtFrontend::clockTick() { hub_.tickClock(); }
