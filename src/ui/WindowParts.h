#pragma once
// Pieces the stock windows (shops, seeds, pots, lamps) are built from, so that they look alike.

#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace ui {

QPushButton* namedButton(const QString& caption, const QString& name);
// A column caption over a list of rows.
QLabel* columnHeading(const QString& text);
// A read-only value in a sunken box, as the game shows names and counts.
QLabel* valueBox(const QString& name);
// Shows an option as the state has it without letting the change count as a click.
void showOption(QAbstractButton* option, bool checked, bool enabled);

} // namespace ui
