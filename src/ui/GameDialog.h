#pragma once
// What every secondary window shares: a top-level, non-modal window named as the rules name it,
// that re-reads the state after every command and tells the game when the player closes it.

#include <QDialog>

class WindowHub;
namespace canopia {
class Game;
}

class GameDialog : public QDialog {
    Q_OBJECT
public:
    // closeBox false: the window has no close box and Escape does nothing.
    GameDialog(WindowHub& hub, const char* name, const QString& title, QWidget* parent, bool closeBox);

protected:
    WindowHub& hub() { return hub_; }
    canopia::Game& game();

    // Re-reads the part of the state the window shows. Subclasses call it once at the end of
    // their constructor; the hub calls it after every command.
    virtual void refreshView() = 0;
    // The close box (and Escape): by default the game forgets the window as open.
    virtual void closedByPlayer();

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    WindowHub& hub_;
    bool closeBox_;
};
