// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: the grow room and its windows on one game.

#include <QApplication>
#include <chrono>
#include <random>

#include "engine/Game.h"
#include "savegame/SaveFolder.h"
#include "turn/Startup.h"
#include "ui/ContinueGame.h"
#include "ui/FirstPaintQuit.h"
#include "ui/GameApplication.h"
#include "ui/MainWindow.h"
#include "ui/ProgramIdentity.h"
#include "ui/QtFrontend.h"
#include "ui/Translation.h"
#include "ui/UserSettings.h"
#include "ui/WindowHub.h"

namespace {

std::uint64_t freshSeed() {
    std::random_device rd;
    auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ now;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = ui::answerWithoutWindow(argc, argv)) return *answered;

    GameApplication app(argc, argv);
    ui::setProgramIdentity();
    ui::installTranslations();
    const ui::CommandLine commandLine = ui::readCommandLine();
    // The grow room's own close box ends the program, even while a hidden main window waits
    // for its settings.
    QApplication::setQuitOnLastWindowClosed(false);
    ContinueGame::endOnSignals();

    canopia::Game game(nullptr, freshSeed());
    ui::readUserSettings(game.settings);
    WindowHub hub(game);
    QtFrontend frontend(hub);
    game.setFrontend(&frontend);

    canopia::startProgram(game);
    MainWindow window(hub);
    frontend.setDialogParent(&window);
    // The folder the saved game is kept in too; none when the environment names none.
    ContinueGame keep(hub, window, QString::fromStdString(canopia::defaultGameFolder().string()));
    ui::noteSettingsNotKept(window);

    FirstPaintQuit firstPaint(&window);
    if (commandLine.quitAfterFirstPaint) firstPaint.arm();

    window.resize(960, 680);
    window.restorePlace();
    window.show();
    int rc = app.exec();
    keep.writeNow();   // Exit, the close box and a signal all end here
    window.keepPlace();
    game.setFrontend(nullptr);
    return rc;
}
