// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramIdentity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/DataFiles.h"

namespace ui {

namespace {

const QString kAppId = QStringLiteral(CANOPIA_APP_ID);

// The game's pictures for the title bar, each read from its file only when a size is first asked
// for: a Wayland desktop never asks (it shows the menu entry's icon), X11 asks once when the
// window is made, and reading all six at start-up cost about four million instructions.
class IconFiles : public QIconEngine {
public:
    explicit IconFiles(std::map<int, QString> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files_.empty()) return {};
        // The smallest picture at least as large as asked for, else the largest.
        auto it = files_.lower_bound(std::max(size.width(), size.height()));
        if (it == files_.end()) --it;
        QPixmap& picture = read_[it->first];
        if (picture.isNull()) picture = QPixmap(it->second);
        if (picture.isNull() || picture.size() == size) return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, file] : files_) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new IconFiles(*this); }
    bool isNull() override { return files_.empty(); }

private:
    std::map<int, QString> files_;
    std::map<int, QPixmap> read_;
};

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
    // title bar's and task bar's sizes; larger views (a switcher, the menu) take the installed
    // theme icon through the desktop file name.
    std::map<int, QString> files;
    for (int size : {16, 22, 24, 32, 48, 64})
        if (const auto file = canopia::findDataFile("icons/canopia-" + std::to_string(size) + ".png"))
            files.emplace(size, QString::fromStdString(*file));
    if (!files.empty()) icon = QIcon(new IconFiles(std::move(files)));
    return icon;
}

} // namespace ui
