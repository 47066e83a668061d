// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveLoadWindows.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/CommandGate.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "savegame/SaveWindows.h"
#include "ui/UserSettings.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"
#include "ui/Translation.h"
#include "ui/UiText.h"

using canopia::Game;

canopia::FolderStore& savedGameStore() {
    // The folder the console uses too (AppDataLocation for this program's names); with neither
    // HOME nor XDG_DATA_HOME set there is none, and the store refuses rather than write into
    // whatever folder the program was started in.
    static canopia::FolderStore store(canopia::defaultGameFolder());
    return store;
}

std::string savedGameCipherKey() {
    const auto user = ui::userSettings();
    if (!user) return std::string(canopia::kDefaultCipherKey);
    const QString key = user->value(QStringLiteral("SavedGame/cipherKey"),
                                    QString::fromLatin1(canopia::kDefaultCipherKey.data(),
                                                        static_cast<int>(canopia::kDefaultCipherKey.size())))
                            .toString();
    return key.toStdString();
}

// The status of a save or load, shown whole however long: a failure names a path, which has no
// blanks to break at, so it may break after each '/', and the label is always as tall as its
// lines. The player can select the text (to copy a path), and the label, first in the window,
// takes the keyboard focus when the window opens rather than the window's button.
class StatusLabel : public QLabel {
public:
    StatusLabel() {
        setObjectName(QStringLiteral("Status"));
        setWordWrap(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setMinimumHeight(fontMetrics().height() * 2);
    }

    void showStatus(const std::string& text) {
        QString shown = ui::gameText(text);
        shown.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
        if (shown == this->text()) return;
        setText(shown);
        fitLines();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fitLines();
    }

private:
    void fitLines() {
        const int lines = std::max(heightForWidth(width()), fontMetrics().height() * 2);
        if (lines != minimumHeight()) setMinimumHeight(lines);
    }
};

namespace {

// The bar stands at 0 whenever the window waits: a save or load is over before it could be
// seen moving, and the bar goes back to 0 after it.
QProgressBar* progressBar() {
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

SaveLoadChooser::SaveLoadChooser(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::SaveLoad, Canopia::tr("Save/Load Game"), parent, true) {
    auto* text = new QLabel(ui::gameText(canopia::kSaveChooserText));
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    auto* save = ui::namedButton(Canopia::tr("Save Game"), QStringLiteral("Command1"));
    auto* load = ui::namedButton(Canopia::tr("Load Game"), QStringLiteral("Command2"));
    save_ = save;
    load_ = load;
    auto* buttons = ui::buttonBox({{save, QDialogButtonBox::AcceptRole}, {load, QDialogButtonBox::AcceptRole}}, save);
    auto* top = new QVBoxLayout(this);
    top->addWidget(text);
    top->addWidget(buttons);
    setMinimumWidth(360);
    connect(save, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::SaveLoadChooser, canopia::chooserSaveGame);
        this->hub().raise(QString::fromLatin1(canopia::win::Save));
    });
    connect(load, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::SaveLoadChooser, canopia::chooserLoadGame);
        this->hub().raise(QString::fromLatin1(canopia::win::Load));
    });
    refreshView();
}

// With no game running, the game the chooser is about to start is empty: Enter then loads the
// saved game rather than saving that empty one over it.
void SaveLoadChooser::refreshView() {
    const bool offersLoad = canopia::chooserOffersLoad(game().s);
    QPushButton* first = offersLoad ? load_ : save_;
    QPushButton* other = offersLoad ? save_ : load_;
    if (first->isDefault()) return;
    other->setDefault(false);
    first->setDefault(true);
    if (isVisible()) first->setFocus(Qt::OtherFocusReason);
}

void SaveLoadChooser::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    if (canopia::chooserOffersLoad(game().s)) load_->setFocus(Qt::OtherFocusReason);
    else save_->setFocus(Qt::OtherFocusReason);
}

SavedGameWindow::SavedGameWindow(WindowHub& hub, Kind kind, QWidget* parent)
    : GameDialog(hub, kind == Kind::Save ? canopia::win::Save : canopia::win::Load,
                 kind == Kind::Save ? Canopia::tr("Save Game") : Canopia::tr("Load Game"), parent, true),
      kind_(kind) {
    const bool save = kind == Kind::Save;
    status_ = new StatusLabel;
    bar_ = progressBar();
    button_ = ui::namedButton(save ? Canopia::tr("Save") : Canopia::tr("Load"), QStringLiteral("Command1"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(status_);
    top->addWidget(bar_);
    // Neither window has a default button: Enter never replaces the saved game, nor the game in
    // play, unless the player chose "Save" or "Load" (clicked it, or moved the focus to it). Nor
    // is it an accept button, which a button box would make the default when the window shows.
    top->addWidget(ui::buttonBox({{button_, QDialogButtonBox::ActionRole}}, nullptr));
    setMinimumWidth(320);
    connect(button_, &QPushButton::clicked, this, &SavedGameWindow::pressed);
    this->hub().bind(button_, save ? canopia::Command::SaveWindow : canopia::Command::LoadWindow);
    refreshView();
}

void SavedGameWindow::pressed() {
    if (kind_ == Kind::Save) {
        hub().command(canopia::Command::SaveWindow, [](Game& g) {
            canopia::pressSave(g, savedGameStore(), savedGameCipherKey());
        });
        return;
    }
    hub().command(canopia::Command::LoadWindow, [](Game& g) {
        canopia::pressLoad(g, savedGameStore(), savedGameCipherKey());
    });
    // The silent re-save a moment later, once the title's message box is answered.
    if (game().s.saveLoad.resaveArmed)
        QTimer::singleShot(1, this, [this] {
            this->hub().whenIdle([this] {
                this->hub().command([](Game& g) { canopia::fireResave(g, savedGameStore(), savedGameCipherKey()); });
            });
        });
}

void SavedGameWindow::refreshView() {
    const auto& w = game().s.saveLoad;
    const bool save = kind_ == Kind::Save;
    status_->showStatus(save ? w.saveStatus : w.loadStatus);
    bar_->setValue(0);
}

// A dialog with no default button makes its first button the default as it shows, which would
// give Enter to "Save" or "Load" wherever the focus is. It stays a button Enter presses only
// while the player has moved the focus to it.
void SavedGameWindow::setVisible(bool visible) {
    GameDialog::setVisible(visible);
    if (visible) button_->setDefault(false);
}

void SavedGameWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    status_->setFocus(Qt::OtherFocusReason);
}
