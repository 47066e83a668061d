// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HarvestWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "economy/Harvest.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "state/Values.h"
#include "ui/OptionRows.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Command;
using canopia::Game;

// The close box is asked for, but unlike the lighting window this one never calls keepLayoutFixed,
// so it can be resized, and the plant and stash frames (stretch 1) take the extra room while the
// money frame and buttons keep their size hints.
HarvestWindow::HarvestWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Harvesting, Canopia::tr("Harvesting"), parent, true) {
    auto* harvest = ui::namedButton(Canopia::tr("Harvest"), QStringLiteral("Harvest"));
    auto* sell = ui::namedButton(Canopia::tr("Sell"), QStringLiteral("Sell"));
    auto* done = ui::namedButton(Canopia::tr("Done"), QStringLiteral("Done"));
    // Done is named as the box's default and takes the reject role, so Enter, Escape and the close
    // box all reach closedByPlayer, which runs the window's close command.
    QDialogButtonBox* buttons = ui::buttonBox({{harvest, QDialogButtonBox::ActionRole},
                                               {sell, QDialogButtonBox::ActionRole},
                                               {done, QDialogButtonBox::RejectRole}},
                                              done);

    auto* moneyFrame = new QGroupBox(Canopia::tr("Money"));
    // The cash is right-aligned in a box at least 90 pixels wide, as the main window shows its
    // numbers.
    money_ = ui::valueBox(QStringLiteral("money"), 90);
    money_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* mv = new QVBoxLayout(moneyFrame);
    mv->addWidget(money_);
    // The stretch keeps the value box at the top of the money frame when the frame is pulled to
    // the plant frame's height.
    mv->addStretch(1);

    auto* upper = new QHBoxLayout;
    upper->addWidget(buildPlantFrame(), 1);
    upper->addWidget(moneyFrame);

    auto* top = new QVBoxLayout(this);
    top->addLayout(upper);
    top->addWidget(buildStashFrame(), 1);
    top->addWidget(buttons);

    // Harvest and Sell both pass the window's own gate; they send no row, because the engine works
    // from the state: the plant chosen in the rows above and the stash rows marked for sale.
    connect(harvest, &QPushButton::clicked, this,
            [this] { this->hub().command(Command::HarvestWindow, canopia::harvestPlant); });
    connect(sell, &QPushButton::clicked, this,
            [this] { this->hub().command(Command::HarvestWindow, canopia::sellMarked); });
    connect(done, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

QWidget* HarvestWindow::buildPlantFrame() {
    // Wide enough for the longest strain name, so the window keeps its size as plants come and go.
    const int captionWidth = fontMetrics().horizontalAdvance(QStringLiteral("California Orange Bud")) + 30;
    // There is one row per slot. The option column has no header and carries each plant's caption,
    // while the value column shows its weight in ounces.
    plants_ = new ui::OptionRows(
        Canopia::tr("Plants"), canopia::kSlots,
        {ui::OptionRows::Option{QString(), QStringLiteral("plant%1"), Canopia::tr("Harvest plant %1"), false, true, captionWidth},
         ui::OptionRows::Value{Canopia::tr("Ounces"), QStringLiteral("weight%1"), 60, true}},
        [this](int n, bool) {
            // Each row passes its own gate with its number, so the hub can refuse one plant while
            // allowing another. The tick state is ignored because choosing a plant is a pick, not
            // a toggle.
            this->hub().command(Command::HarvestPlant, n, [n](Game& g) { canopia::chooseHarvestPlant(g, n); });
        });
    // Binding hands each row's option to the hub with gate and row number, so the hub enables or
    // disables it per row after each command.
    for (int n = 1; n <= canopia::kSlots; ++n) this->hub().bind(plants_->option(n), Command::HarvestPlant, n);
    return plants_;
}

QWidget* HarvestWindow::buildStashFrame() {
    stash_ = new ui::OptionRows(
        Canopia::tr("Stash"), canopia::kStashRows,
        {ui::OptionRows::Value{Canopia::tr("Harvested Strain"), QStringLiteral("hstrain%1"), 170},
         ui::OptionRows::Value{Canopia::tr("Oz."), QStringLiteral("oz%1"), 60, true},
         ui::OptionRows::Value{Canopia::tr("Value"), QStringLiteral("value%1"), 80, true},
         ui::OptionRows::Option{Canopia::tr("Sell"), QStringLiteral("sell%1"), Canopia::tr("Sell stash row %1"), true}},
        [this](int k, bool on) {
            // The new tick state is passed on, so the same row can be marked for sale and unmarked
            // again.
            this->hub().command(Command::SaleMark, k, [k, on](Game& g) { canopia::markForSale(g, k, on); });
        });
    for (int k = 1; k <= canopia::kStashRows; ++k) this->hub().bind(stash_->option(k), Command::SaleMark, k);
    auto* note = new QLabel(Canopia::tr(
        "Note: The value of your harvested plants will change regularly, refer to the market form for more information."));
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    // The note goes into the stash frame's own column, under its rows, so it stays inside the
    // frame.
    stash_->column()->addWidget(note);
    return stash_;
}

// Closing runs the harvest window's own close command rather than the default, which only forgets
// the window by name.
void HarvestWindow::closedByPlayer() { this->hub().command(canopia::closeHarvestWindow); }

void HarvestWindow::refreshView() {
    const auto& w = game().s.harvest;
    // Rows are numbered from 1 but the state's arrays from 0: row 1 reads index 0, and row kSlots
    // reads the last entry.
    for (int n = 1; n <= canopia::kSlots; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        plants_->showCaption(n, ui::gameText(w.plantCaption[i]));
        // The plant option is ticked only for the slot the state has selected; every other row is
        // shown unticked.
        plants_->showRow(n, {ui::roundedNumberText(w.weight[i], ui::places::ounces)}, w.selectedPlant == n);
    }
    for (int k = 1; k <= canopia::kStashRows; ++k) {
        const canopia::StashRow& row = w.stash[static_cast<size_t>(k - 1)];
        // The ounces and the value are rounded to their own numbers of places before they are
        // shown; the tick follows the row's sale mark.
        stash_->showRow(k, {ui::qs(row.hstrain), ui::rounded(row.oz, ui::places::ounces), ui::rounded(row.value, ui::places::money)},
                        row.marked);
    }
    ui::setLabelText(money_, w.money);
}
