// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "progress/NewGame.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;
using canopia::SettingsBox;

namespace {

// Help text under a setting; the Minimum vertical policy stops the grid from squeezing it below
// the height of its wrapped lines.
QLabel* helpLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return l;
}

} // namespace

// Every edit, level click and button sends a command; refreshView then writes the state's values
// back into the boxes and the level group.
SettingsWindow::SettingsWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Settings, Canopia::tr("Game Settings"), parent, false) {
    auto* frame = new QGroupBox(Canopia::tr("Game Settings"));
    auto* grid = new QGridLayout(frame);
    // Column 2 holds the "(grams per week)" note and the far end of the help labels that span
    // columns 0 to 2; stretching it keeps the boxes in column 1 narrow.
    grid->setColumnStretch(2, 1);

    budget_ = new QLineEdit;
    budget_->setObjectName(QStringLiteral("budget"));
    // Three characters are enough for any budget in the £50-£300 range the help text gives.
    budget_->setMaxLength(3);
    budget_->setMaximumWidth(70);
    grid->addWidget(new QLabel(Canopia::tr("Grow Budget")), 0, 0);
    grid->addWidget(budget_, 0, 1);
    grid->addWidget(helpLabel(Canopia::tr("This sets the initial amount of money you will have to buy equipment and seeds. (£50-£300)")),
                    1, 0, 1, 3);
    // Rows 2 and 5 stay empty, as 8-pixel gaps between the budget, personal use and level
    // sections.
    grid->setRowMinimumHeight(2, 8);

    personal_ = new QLineEdit;
    personal_->setObjectName(QStringLiteral("personal"));
    personal_->setMaximumWidth(70);
    grid->addWidget(new QLabel(Canopia::tr("Personal Use")), 3, 0);
    grid->addWidget(personal_, 3, 1);
    grid->addWidget(new QLabel(Canopia::tr("(grams per week)")), 3, 2);
    grid->addWidget(helpLabel(Canopia::tr("Handicap - A designated amount will be removed from your money or harvest simulating personal use.")),
                    4, 0, 1, 3);
    grid->setRowMinimumHeight(5, 8);

    auto* levelBox = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    levels_ = new QButtonGroup(this);
    // Button ids start at 1, so id 1 is "interm", 2 "average" and 3 "expert"; the same ids are
    // looked up from st.option and handed to settingsChooseLevel.
    const char* names[] = {"interm", "average", "expert"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(ui::levelCaption(i + 1));
        r->setObjectName(QString::fromLatin1(names[i]));
        levels_->addButton(r, i + 1);
        options->addWidget(r);
    }
    levelBox->addLayout(options);
    levelBox->addWidget(helpLabel(Canopia::tr("The level will determine how much help will be given throughout the game, and how easy the game will be.")),
                        1);
    grid->addLayout(levelBox, 6, 0, 1, 3);

    // Enter presses OK unless the player tabbed to another button; "Default" takes no focus
    // on a click, so Enter after it still starts the game.
    ok_ = ui::namedButton(Canopia::tr("OK"), QStringLiteral("OKButton"));
    auto* cancel = ui::namedButton(Canopia::tr("Cancel"), QStringLiteral("CancelButton"));
    auto* byDefault = ui::namedButton(Canopia::tr("Default"), QStringLiteral("DefaultButton"));
    // buttons_ is kept so that focusNextPrevChild can put these buttons in their on-screen order.
    QDialogButtonBox* buttons = buttons_ = ui::buttonBox({{ok_, QDialogButtonBox::AcceptRole},
                                               {cancel, QDialogButtonBox::RejectRole},
                                               {byDefault, QDialogButtonBox::ResetRole}},
                                              ok_);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    frame->setMinimumWidth(440);
    top->addWidget(buttons);

    // Every edit goes to the game, which may turn the box into "0" at once.
    connect(budget_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The text goes to settingsEdit exactly as typed; whatever the state keeps comes back
        // through refreshView.
        this->hub().command(canopia::Command::SettingsWindow, [&](Game& g) { canopia::settingsEdit(g, SettingsBox::Budget, t.toStdString()); });
    });
    connect(personal_, &QLineEdit::textEdited, this, [this](const QString& t) {
        this->hub().command(canopia::Command::SettingsWindow, [&](Game& g) { canopia::settingsEdit(g, SettingsBox::Personal, t.toStdString()); });
    });
    // idClicked follows only a player's click, not setChecked, so refreshView checking a level
    // sends no command back.
    connect(levels_, &QButtonGroup::idClicked, this,
            [this](int id) { this->hub().command(canopia::Command::SettingsWindow, [id](Game& g) { canopia::settingsChooseLevel(g, id); }); });
    connect(byDefault, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::SettingsWindow, canopia::settingsDefault); });
    connect(ok_, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::SettingsWindow, canopia::settingsOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::SettingsWindow, canopia::settingsCancel); });

    refreshView();
}

void SettingsWindow::refreshView() {
    const auto& st = game().s.settings;
    ui::setTextKeepingCursor(budget_, st.budget);
    ui::setTextKeepingCursor(personal_, st.personal);
    // button() returns null for an id with no button, and then the group is left as it is; an
    // already checked button is not set again.
    if (auto* b = levels_->button(st.option); b && !b->isChecked()) b->setChecked(true);
}

// Tab visits every control once, in the order they stand: the two boxes, the level group at the
// level that is chosen (the arrow keys move within it), then the buttons left to right, and
// round again. Shift+Tab goes the other way.
bool SettingsWindow::focusNextPrevChild(bool next) {
    // With no level checked, the first level button stands for the whole group in the Tab order.
    QAbstractButton* level = levels_->checkedButton() ? levels_->checkedButton() : levels_->buttons().first();
    QList<QWidget*> order{budget_, personal_, level};
    QList<QAbstractButton*> buttons = buttons_->buttons();
    // Sorting by x in window coordinates gives left-to-right order as the buttons actually stand,
    // whatever order the button box laid them out in.
    std::sort(buttons.begin(), buttons.end(), [this](QWidget* a, QWidget* b) {
        return a->mapTo(this, QPoint()).x() < b->mapTo(this, QPoint()).x();
    });
    for (QAbstractButton* b : buttons) order.append(b);

    QWidget* current = focusWidget();
    // Focus on any level button counts as being at the group's place, so Tab from that button
    // leaves the group instead of visiting the other levels.
    if (auto* option = qobject_cast<QAbstractButton*>(current); option && levels_->buttons().contains(option)) current = level;
    const int n = static_cast<int>(order.size());
    const qsizetype at = order.indexOf(current);
    // When the focus is outside the list, the first forward step lands on 0 (the budget box) and
    // the first backward step lands on n-1 (the rightmost button).
    int i = at < 0 ? (next ? -1 : 0) : static_cast<int>(at);
    for (int step = 0; step < n; ++step) {
        // Adding n-1 modulo n steps back by one: with n = 6, i = 0 gives 5.
        i = (i + (next ? 1 : n - 1)) % n;
        QWidget* w = order[i];
        // Disabled or hidden controls are skipped; if all n are, false is returned.
        if (w->isEnabled() && w->isVisible()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Escape and the close box send settingsCancel under the same command id as the Cancel button.
void SettingsWindow::closedByPlayer() { this->hub().command(canopia::Command::SettingsWindow, canopia::settingsCancel); }
