#pragma once
// One hub per program run. It knows every secondary window by its name in the rules, shows and
// hides them as the game's list of open windows says, and tells every window to re-read the
// state after each player command. The game's open list is the truth; the widgets follow it.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

#include "engine/CommandGate.h"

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
    // A window the player asked for again comes to the front.
    void raise(const QString& name);
    // After every player command: sync(), then every window re-reads the state.
    void changed();
    // Runs one player command on the game, then changed().
    template <class F>
    void command(F&& f) {
        f(game_);
        changed();
    }
    // A command of a control: it runs only when the game's command gate lets it run now (a
    // disabled control can still be reached by a shortcut or a click already queued); either
    // way every window then shows the state again.
    template <class F>
    void command(canopia::Command gate, int index, F&& f) {
        if (allows(gate, index)) f(game_);
        changed();
    }
    template <class F>
    void command(canopia::Command gate, F&& f) {
        command(gate, 0, std::forward<F>(f));
    }
    bool allows(canopia::Command gate, int index = 0) const;
    // The clock moved during a turn; the main window repaints it at once.
    void tickClock();

Q_SIGNALS:
    void refresh();
    void clockTicked();

private:
    struct Entry {
        QPointer<QWidget> widget;
        std::function<QWidget*()> make;
    };

    canopia::Game& game_;
    mutable QHash<QString, Entry> windows_;
    QPointer<QWidget> main_;
};
