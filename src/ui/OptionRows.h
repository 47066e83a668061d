// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A framed list of rows the player chooses from: each row shows the game's values in read-only
// boxes and carries one option (a round choice or a tick box) whose state the game decides. The
// seed stock, the lamps, the compost bags and pot sizes, the plants to harvest and the stash
// rows are all built from it, so they look and behave alike.

#include <QGroupBox>
#include <QString>
#include <functional>
#include <initializer_list>
#include <variant>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QVBoxLayout;

namespace ui {

class ValueBox;

class OptionRows : public QGroupBox {
public:
    // A column of read-only values; `name` takes the row's number ("strain%1").
    struct Value {
        QString heading;
        QString name;
        int floor = 40;
        bool rightAligned = false;
    };
    // The column of options. An option with a caption of its own (a pot size, a plant) stands
    // at the left, at least `minWidth` wide; one without stands centred under its heading and
    // is known to a screen reader by `accessibleName` ("Select lamp %1").
    struct Option {
        QString heading;
        QString name;
        QString accessibleName;
        bool tickBox = false;
        bool captioned = false;
        int minWidth = 0;
    };
    using Column = std::variant<Value, Option>;
    // `clicked` gets the row (from 1) and the option's new state after a click by the player.
    OptionRows(const QString& title, int rows, std::initializer_list<Column> columns,
               std::function<void(int row, bool on)> clicked);

    QAbstractButton* option(int row) const;
    // The `nth` value column's box of `row` (both from 0 and 1 as above).
    ValueBox* value(int row, int nth = 0) const;
    // The grid of rows, for cells of the caller's own after the columns.
    QGridLayout* grid() const { return grid_; }
    // Room under the rows for a note.
    QVBoxLayout* column() const { return column_; }

    // Shows a row as the state has it: its values in column order, its option ticked or not,
    // without the change counting as a click. Whether the option is usable is the gate's
    // (WindowHub::bind).
    void showRow(int row, std::initializer_list<QString> values, bool chosen);
    void showCaption(int row, const QString& caption);

private:
    QGridLayout* grid_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    std::vector<QAbstractButton*> options_;
    std::vector<std::vector<ValueBox*>> values_;
};

} // namespace ui
