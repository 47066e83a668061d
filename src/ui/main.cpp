// The window program: the grow room and its windows on one game.

#include <QApplication>
#include <QStandardPaths>
#include <chrono>
#include <cstring>
#include <random>

#include "engine/Game.h"
#include "turn/Startup.h"
#include "ui/ContinueGame.h"
#include "ui/FirstPaintQuit.h"
#include "ui/GameApplication.h"
#include "ui/MainWindow.h"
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
    bool quitAfterFirstPaint = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quit-after-first-paint") == 0) quitAfterFirstPaint = true;

    GameApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Canopia"));
    QApplication::setApplicationName(QStringLiteral("canopia"));
    ui::installTranslations();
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
    ContinueGame keep(hub, window, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    FirstPaintQuit firstPaint(&window);
    if (quitAfterFirstPaint) firstPaint.arm();

    window.resize(960, 680);
    window.restorePlace();
    window.show();
    int rc = app.exec();
    keep.writeNow();   // Exit, the close box and a signal all end here
    window.keepPlace();
    game.setFrontend(nullptr);
    return rc;
}
