// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with a menu bar and a five-tab widget, nothing else. It quits after its first
// paint exactly as the game does with --quit-after-first-paint, through the same helper.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

#include "ui/FirstPaintQuit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("New"));
    file->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("Level"));
    auto* tabs = new QTabWidget;
    for (int n = 1; n <= 5; ++n) tabs->addTab(new QLabel(QStringLiteral("Tab %1").arg(n)), QString::number(n));
    window.setCentralWidget(tabs);

    FirstPaintQuit firstPaint(&window);
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--quit-after-first-paint"))
            firstPaint.arm();
    window.resize(960, 680);
    window.show();
    return app.exec();
}
