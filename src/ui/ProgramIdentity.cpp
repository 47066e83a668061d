// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSize>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/DataFiles.h"

namespace ui {

namespace {

const QString kAppId = QStringLiteral(CANOPIA_APP_ID);

void nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Canopia"));
    QCoreApplication::setApplicationName(QStringLiteral("canopia"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CANOPIA_VERSION));
}

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption quitAfterFirstPaint{
        QStringLiteral("quit-after-first-paint"),
        QStringLiteral("End the program as soon as its main window has been drawn once.")};

    Parser() {
        parser.setApplicationDescription(
            QStringLiteral("Canopia, a single-player grow-room simulation.\n"
                           "The console, canopia-cli, plays the same game from a terminal or a script.\n"
                           "Qt's own options, such as -platform NAME and -style NAME, are taken too."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(quitAfterFirstPaint);
    }
};

bool asksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether Qt would look for a display that is not there: no platform named (environment or
// -platform), and neither an X nor a Wayland display.
bool noDisplay(int argc, char** argv) {
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return false;
    return true;
}

} // namespace

std::optional<int> answerWithoutWindow(int argc, char** argv) {
    if (asksForHelpOrVersion(argc, argv)) {
        // A plain application object: the answer needs no display.
        QCoreApplication app(argc, argv);
        nameApplication();
        Parser p;
        p.parser.process(app);   // prints the help or the version and ends the program with 0
        return 0;
    }
    if (noDisplay(argc, argv)) {
        std::fputs("canopia: there is no display to show the game on (DISPLAY and WAYLAND_DISPLAY are not set); "
                   "play it in the console instead: canopia-cli (canopia-cli --help)\n",
                   stderr);
        return 1;
    }
    return std::nullopt;
}

CommandLine readCommandLine() {
    Parser p;
    p.parser.process(*QCoreApplication::instance());
    CommandLine line;
    line.quitAfterFirstPaint = p.parser.isSet(p.quitAfterFirstPaint);
    return line;
}

void setProgramIdentity() {
    nameApplication();
    // The menu entry's name: Wayland's app id and the start-up notification follow it.
    QGuiApplication::setDesktopFileName(kAppId);
    QApplication::setWindowIcon(gameIcon());
}

QIcon gameIcon() {
    QIcon icon = QIcon::fromTheme(kAppId);
    if (!icon.isNull()) return icon;
    // A program that is not installed, or installed where the icon theme does not look. Only the
    // title bar's and task bar's sizes: each file is decoded when it is added, and the 128 and 256
    // pixel pictures alone cost about nine million instructions at every start. Larger views
    // (a switcher, the menu) take the installed theme icon through the desktop file name.
    for (int size : {16, 22, 24, 32, 48, 64})
        if (const auto file = canopia::findDataFile("icons/canopia-" + std::to_string(size) + ".png"))
            icon.addFile(QString::fromStdString(*file), QSize(size, size));
    return icon;
}

} // namespace ui
