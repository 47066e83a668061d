#include "ui/SaveLoadWindows.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/CommandGate.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "savegame/SaveWindows.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

canopia::FolderStore& savedGameStore() {
    static canopia::FolderStore store(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath().toStdString());
    return store;
}

std::string savedGameCipherKey() {
    const QString key = QSettings().value(QStringLiteral("SavedGame/cipherKey"),
                                          QString::fromLatin1(canopia::kDefaultCipherKey.data(),
                                                              static_cast<int>(canopia::kDefaultCipherKey.size())))
                            .toString();
    return key.toStdString();
}

namespace {

QLabel* statusLabel() {
    auto* status = new QLabel;
    status->setObjectName(QStringLiteral("Status"));
    status->setWordWrap(true);
    status->setMinimumHeight(status->fontMetrics().height() * 2);
    return status;
}

// The bar fills when the work is done; the work itself never waits on it.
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
    : GameDialog(hub, canopia::win::SaveLoad, QStringLiteral("Save/Load Game"), parent, true) {
    auto* text = new QLabel(QString::fromLatin1(canopia::kSaveChooserText));
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    auto* save = ui::namedButton(QStringLiteral("Save Game"), QStringLiteral("Command1"));
    auto* load = ui::namedButton(QStringLiteral("Load Game"), QStringLiteral("Command2"));
    auto* buttons = ui::buttonBox({{save, QDialogButtonBox::AcceptRole}, {load, QDialogButtonBox::AcceptRole}}, save);
    auto* top = new QVBoxLayout(this);
    top->addWidget(text);
    top->addWidget(buttons);
    setMinimumWidth(360);
    connect(save, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::chooserSaveGame);
        this->hub().raise(QString::fromLatin1(canopia::win::Save));
    });
    connect(load, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::chooserLoadGame);
        this->hub().raise(QString::fromLatin1(canopia::win::Load));
    });
}

SaveGameWindow::SaveGameWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Save, QStringLiteral("Save Game"), parent, true) {
    status_ = statusLabel();
    bar_ = progressBar();
    save_ = ui::namedButton(QStringLiteral("Save"), QStringLiteral("Command1"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(status_);
    top->addWidget(bar_);
    top->addWidget(ui::buttonBox({{save_, QDialogButtonBox::AcceptRole}}, save_));
    setMinimumWidth(320);
    connect(save_, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::SaveWindow, [](Game& g) {
            canopia::pressSave(g, savedGameStore(), savedGameCipherKey());
        });
    });
    refreshView();
}

void SaveGameWindow::refreshView() {
    const auto& w = game().s.saveLoad;
    status_->setText(QString::fromStdString(w.saveStatus));
    save_->setEnabled(w.saveEnabled);
    bar_->setValue(w.saveStatus == canopia::kGameSaved ? 100 : 0);
}

LoadGameWindow::LoadGameWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Load, QStringLiteral("Load Game"), parent, true) {
    status_ = statusLabel();
    bar_ = progressBar();
    load_ = ui::namedButton(QStringLiteral("Load"), QStringLiteral("Command1"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(status_);
    top->addWidget(bar_);
    top->addWidget(ui::buttonBox({{load_, QDialogButtonBox::AcceptRole}}, load_));
    setMinimumWidth(320);
    connect(load_, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::LoadWindow, [](Game& g) {
            canopia::pressLoad(g, savedGameStore(), savedGameCipherKey());
        });
        // The silent re-save a moment later, once the title's message box is answered.
        if (game().s.saveLoad.resaveArmed)
            QTimer::singleShot(1, this, [this] {
                this->hub().whenIdle([this] {
                    this->hub().command([](Game& g) { canopia::fireResave(g, savedGameStore(), savedGameCipherKey()); });
                });
            });
    });
    refreshView();
}

void LoadGameWindow::refreshView() {
    const auto& w = game().s.saveLoad;
    status_->setText(QString::fromStdString(w.loadStatus));
    load_->setEnabled(w.loadEnabled);
    bar_->setValue(w.loadStatus == canopia::kGameLoaded ? 100 : 0);
}
