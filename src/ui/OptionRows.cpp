// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/UiText.h"
#include "ui/WindowParts.h"

namespace ui {

// Builds a heading row, then for each row from 1 to `rows` one cell per column, left to right.
// Each option's click is handed to `clicked` with its row number.
OptionRows::OptionRows(const QString& title, int rows, std::initializer_list<Column> columns,
                       std::function<void(int, bool)> clicked)
    : QGroupBox(title) {
    // The outer column holds the grid, so a caller can add a note under the rows.
    column_ = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    column_->addLayout(grid_);
    // Column 0 takes the spare width.
    grid_->setColumnStretch(0, 1);
    bool headings = false;
    for (const Column& c : columns)
        headings = headings || !std::visit([](const auto& col) { return col.heading.isEmpty(); }, c);
    // Headings take grid row 0 and push the rows down by one. With headings row 1 sits at grid row
    // 1, and without them at grid row 0.
    const int first = headings ? 1 : 0;
    int at = 0;
    for (const Column& c : columns) {
        if (const auto* v = std::get_if<Value>(&c); v && !v->heading.isEmpty())
            grid_->addWidget(columnHeading(v->heading), 0, at);
        // A captioned option's heading is left-aligned like its button; any other heading is
        // centred over its centred button.
        if (const auto* o = std::get_if<Option>(&c); o && !o->heading.isEmpty())
            grid_->addWidget(columnHeading(o->heading), 0, at, o->captioned ? Qt::Alignment() : Qt::AlignHCenter);
        // Every column advances the position, with or without a heading, so each heading sits over
        // its own column.
        ++at;
    }
    values_.resize(static_cast<size_t>(rows));
    for (int k = 1; k <= rows; ++k) {
        at = 0;
        for (const Column& c : columns) {
            if (const auto* v = std::get_if<Value>(&c)) {
                // The row number fills the name, so "strain%1" becomes "strain3" in row 3.
                ValueBox* box = valueBox(v->name.arg(k), v->floor);
                if (v->rightAligned) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Only Value columns are stored here, in column order, so `nth` in value() counts
                // value columns only.
                values_[static_cast<size_t>(k - 1)].push_back(box);
                grid_->addWidget(box, first + k - 1, at++);
                continue;
            }
            const Option& o = std::get<Option>(c);
            QAbstractButton* b = nullptr;
            if (o.tickBox) {
                b = new QCheckBox;
            } else {
                auto* radio = new QRadioButton;
                radio->setAutoExclusive(false);   // the state says which row is chosen
                b = radio;
            }
            b->setObjectName(o.name.arg(k));
            if (!o.accessibleName.isEmpty()) b->setAccessibleName(o.accessibleName.arg(k));
            if (o.minWidth > 0) b->setMinimumWidth(o.minWidth);
            grid_->addWidget(b, first + k - 1, at++, o.captioned ? Qt::Alignment() : Qt::AlignHCenter);
            // option(row) reads this by row - 1, which matches the rows only when there is exactly
            // one Option column.
            options_.push_back(b);
            // `clicked` and the row number are both captured by value, so each button reports its
            // own row.
            connect(b, &QAbstractButton::clicked, this, [clicked, k](bool on) { clicked(k, on); });
        }
    }
}

// The at() call throws std::out_of_range for a row outside 1 to the number of rows.
QAbstractButton* OptionRows::option(int row) const { return options_.at(static_cast<size_t>(row - 1)); }

ValueBox* OptionRows::value(int row, int nth) const {
    return values_.at(static_cast<size_t>(row - 1)).at(static_cast<size_t>(nth));
}

// Values fill the row's value boxes in column order. Fewer values leave the remaining boxes as
// they are, and more than there are boxes throw from at().
void OptionRows::showRow(int row, std::initializer_list<QString> values, bool chosen) {
    const auto& boxes = values_.at(static_cast<size_t>(row - 1));
    size_t i = 0;
    for (const QString& v : values) setLabelText(boxes.at(i++), v);
    showOption(option(row), chosen);
}

// The text is only set when it differs, so an unchanged caption causes no new layout.
void OptionRows::showCaption(int row, const QString& caption) {
    QAbstractButton* b = option(row);
    if (b->text() != caption) b->setText(caption);
}

} // namespace ui
