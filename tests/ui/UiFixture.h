// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole window program on one game, with message boxes recorded instead of shown.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "turn/Startup.h"
#include "engine/Windows.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"
#include "ui/WindowHub.h"

// The player's own settings are never touched by a test: QSettings reads and writes below
// `folder`, under an application name of the test's own.
inline void useOwnSettings(const QString& folder, const char* application) {
    QCoreApplication::setOrganizationName(QStringLiteral("Canopia"));
    QCoreApplication::setApplicationName(QString::fromLatin1(application));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

// Real window handling, but boxes and questions never block: they are written down.
class TestFrontend : public QtFrontend {
public:
    using QtFrontend::QtFrontend;
    void messageBox(const std::string& text) override { boxes.push_back(text); }
    bool askYesNo(const std::string& text) override {
        asked.push_back(text);
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    // Recorded and answered the same way; `defaultNo` remembers which questions offered "No".
    bool askYesNoDefaultNo(const std::string& text) override {
        defaultNo.push_back(text);
        return askYesNo(text);
    }
    void clockTick() override {
        QtFrontend::clockTick();
        if (onTick) onTick();
    }

    std::vector<std::string> boxes;
    std::vector<std::string> asked;
    std::vector<std::string> defaultNo;
    std::deque<bool> answers;
    std::function<void()> onTick;
};

struct UiFixture {
    canopia::Game game{nullptr, 1};
    WindowHub hub{game};
    TestFrontend frontend{hub};
    std::unique_ptr<MainWindow> main;

    UiFixture() {
        game.setFrontend(&frontend);
        canopia::startProgram(game);
        main = std::make_unique<MainWindow>(hub);
        main->show();
    }
    ~UiFixture() {
        main.reset();
        game.setFrontend(nullptr);
    }

    template <class T = QWidget>
    T* child(const char* name) const {
        return main->findChild<T*>(QString::fromLatin1(name));
    }
    template <class T = QWidget>
    T* child(QWidget* window, const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* menuAction(const char* name) const { return child<QAction>(name); }
    QWidget* window(const char* name) const { return hub.window(QString::fromLatin1(name)); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    void click(const char* name) const { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void click(QWidget* window, const char* name) const {
        QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
    }

    // Clicks an option or check box on its mark, as a player does.
    static void tick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

    // Plant tabs build their controls when first shown, as the player looks at them.
    void showPlantTab(int n) const { child<QTabWidget>("SSTab1")->setCurrentIndex(n); }

    // File > New Game, then OK with the settings as they stand.
    void startGame() {
        menuAction("newGame")->trigger();
        click(window(canopia::win::Settings), "OKButton");
    }
};
