// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the windows are built from, so that they look and behave alike.

#include <QDialogButtonBox>
#include <QLabel>
#include <QString>
#include <initializer_list>

class QAbstractButton;
class QMainWindow;
class QAbstractScrollArea;
class QPushButton;

namespace ui {

// A read-only value box. It is never narrower than its text, so a long name widens the window
// rather than being cut off, and never narrower than its floor, so a column of them lines up.
class ValueBox : public QLabel {
public:
    using QLabel::QLabel;
    void setFloorWidth(int width);
    int floorWidth() const { return floor_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int floor_ = 40;
};

// The title bar of a window whose layout is fixed: its title, a close button only where the
// window has a command for it, never a minimise or maximise button.
Qt::WindowFlags fixedWindowFlags(bool closeBox);

QPushButton* namedButton(const QString& caption, const QString& name);
// A notice that stays in a main window's status bar while the program runs: what the player
// should know all the while (the settings or the games are not kept, and why).
QLabel* statusNotice(QMainWindow& window, const QString& name, const QString& text);
// A column caption over a list of rows.
QLabel* columnHeading(const QString& text);
// A value the player reads but cannot change. Every such box in the game looks the same: the
// style's own frame drawn whole, on the window's background, so that it never passes for a
// box to type into.
ValueBox* valueBox(const QString& name, int floorWidth = 40);
// The same read-only look for a text area the player only reads.
void lookReadOnly(QAbstractScrollArea* area);
// ... and for a check box or option that only reports the game: its mark is drawn on the
// window's colour, as a box the player cannot tick.
void lookReadOnly(QAbstractButton* button);
// Shows an option as the state has it without letting the change count as a click. Whether it
// is usable is the command gate's (WindowHub::bind).
void showOption(QAbstractButton* option, bool checked);

// A button that leaves its window open ("Default", "Next Tip", "Buy"). A click does not take the
// focus, so Enter after it still presses the window's default button; Tab still reaches it.
void keepsWindowOpen(QPushButton* button);

// A window's command buttons, laid out in the platform's order by their roles. Enter presses
// the focused button, or `defaultButton` when no button has the focus. Buttons of the action
// and reset roles keep the window open and take no focus on a click.
struct RoledButton {
    QPushButton* button = nullptr;
    QDialogButtonBox::ButtonRole role = QDialogButtonBox::ActionRole;
};
QDialogButtonBox* buttonBox(std::initializer_list<RoledButton> buttons, QPushButton* defaultButton);

// Gives every control under `root` that the keyboard reaches and that has no accessible name
// yet the name a screen reader should say: a button or check box its caption, any other
// control the label that names it (its buddy, or the caption beside it in the layout), or the
// title of the group it stands alone in. Names set by hand are kept; names found here follow
// the captions when they change, so the windows call it again whenever they show.
void nameControls(QWidget* root);
// The caption a control is known by on screen, without its mnemonic marker.
QString plainCaption(QString text);

} // namespace ui
