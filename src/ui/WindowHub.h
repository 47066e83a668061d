// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One hub per program run. It knows every secondary window by its name in the rules, shows and
// hides them as the game's list of open windows says, and tells every window to re-read the
// state after each player command. The game's open list is the truth; the widgets follow it.
// Every player command goes through command(), which is also where a fault inside the game is
// caught and reported.

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "engine/CommandGate.h"

class QAction;
class QWidget;

namespace canopia {
class Game;
}

class WindowHub : public QObject {
    Q_OBJECT
public:
    explicit WindowHub(canopia::Game& game, QObject* parent = nullptr);
    ~WindowHub() override;

    canopia::Game& game();

    // Registers a secondary window by its objectName.
    void add(QWidget* window);
    // Registers a window that is built the first time it is needed, so that start-up does not
    // pay for windows the player may never open.
    void addLazy(const QString& name, std::function<QWidget*()> make);
    // The window of that name, built now if it was registered lazily; nullptr if unknown.
    QWidget* window(const QString& name) const;
    bool isBuilt(const QString& name) const;

    // The main window is hidden while a New Game waits for its settings.
    void setMainWindow(QWidget* main);

    // Shows or hides every registered window as game.s.openWindows says.
    void sync();
    // A window the player asked for again comes to the front, minimised or not.
    void raise(const QString& name);
    // The window of the game that had the focus last (the window manager takes it away as it
    // minimises a window, so this is the one the player was using).
    QWidget* lastActiveWindow() const;
    // Brings back the grow room and every window of the game that the window manager minimised
    // along with one of them.
    void restoreMinimised();
    // A window the game opens by itself: during a turn it shows (and comes to the front) without
    // taking the keyboard focus, so the player's next Enter still presses "Done"; at any other
    // time, or when it is a screen that waits for the player, it takes the focus.
    void openedByGame(const QString& name);
    // After every player command: sync(), then every window re-reads the state.
    void changed();
    // Runs one player command on the game, then changed(). An exception thrown inside is
    // reported to the player and ends only that command, never the program.
    template <class F>
    void command(F&& f) {
        guarded([&] { f(game_); });
    }
    // True while a command runs, including while its message box waits for the player.
    bool busy() const { return depth_ > 0; }
    // Runs `f` now, or, while a command runs, as soon as it has finished: a timer must not
    // enter the middle of a turn that waits on a message box.
    void whenIdle(std::function<void()> f);
    // A command of a control: it runs only when the game's command gate lets it run now (a
    // disabled control can still be reached by a shortcut or a click already queued); either
    // way every window then shows the state again.
    template <class F>
    void command(canopia::Command gate, int index, F&& f) {
        guarded([&] {
            if (!allows(gate, index)) return;
            const bool turn = gate == canopia::Command::Done || gate == canopia::Command::Run;
            if (turn) ++turns_;
            try {
                f(game_);
            } catch (...) {
                if (turn) --turns_;
                throw;
            }
            if (turn) --turns_;
            canopia::noteCommand(game_, gate);
        });
    }
    template <class F>
    void command(canopia::Command gate, F&& f) {
        command(gate, 0, std::forward<F>(f));
    }
    bool allows(canopia::Command gate, int index = 0) const;
    // Binds a control to the command it gives, once, when the control is made: from then on the
    // control is usable exactly when the gate lets its command run now, brought up to date after
    // every player command and as its window shows. A control of a window that is not showing
    // is left as it is: the window reads the gate again as it shows, before it puts the focus on
    // its first usable control; a menu entry or submenu is told every time (it answers its shortcut, or pops up,
    // whether or not its window shows). No other code sets a bound control's enabled state.
    void bind(QWidget* control, canopia::Command gate, int index = 0);
    void bind(QAction* entry, canopia::Command gate, int index = 0);
    struct Binding {
        QPointer<QObject> control;
        canopia::Command gate;
        int index;
    };
    const std::vector<Binding>& bindings() const { return bindings_; }
    // Brings every bound control up to date; with a window, only that window's.
    void applyBindings(const QWidget* window = nullptr);
    // Greys a widget out for what the record shows (a strain not yet grown), not for a command.
    void showGreyed(QWidget* widget, bool greyed);
    // True while the hub itself sets enabled states.
    bool settingEnabledStates() const { return applying_ > 0; }
    // The clock moved during a turn; the main window repaints it at once.
    void tickClock();
    // "Quick Clock": a turn's clock lands at the end of its six hours at once instead of being
    // shown minute by minute.
    void setQuickClock(bool on) { quickClock_ = on; }
    bool quickClock() const { return quickClock_; }

    // The picture of `strain`; a null pixmap when there is none. Each strain is read from disk
    // at most once while the hub lives (which is within the application's lifetime).
    QPixmap strainPicture(const std::string& strain);

Q_SIGNALS:
    void refresh();
    void clockTicked();

private:
    struct Entry {
        QPointer<QWidget> widget;
        std::function<QWidget*()> make;
    };

    void guarded(const std::function<void()>& f);
    void reportFault(const QString& what);

    canopia::Game& game_;
    mutable QHash<QString, Entry> windows_;
    QPointer<QWidget> main_;
    // Where the player left the main window before a New Game hid it.
    QPoint mainPos_;
    bool mainPosKept_ = false;
    int depth_ = 0;
    bool showsQuietly(const QString& name) const;

    void apply(const Binding& b);
    std::vector<Binding> bindings_;
    int applying_ = 0;

    int turns_ = 0;   // a press of "Done" is running
    QPointer<QWidget> lastActive_;
    bool quickClock_ = false;
    std::vector<std::function<void()>> deferred_;
    QHash<QString, QPixmap> pictures_;
};
