// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SeedWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "economy/Shops.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "lifecycle/Germination.h"
#include "ui/OptionRows.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

// Each control here only sends a command through the hub; what the rows show is read back from
// game().s.seeds in refreshView, so the window keeps no seed stock of its own.
SeedWindow::SeedWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Seeds, Canopia::tr("Seeds"), parent, false) {
    // Rows are numbered 1 to kSeedRows; the click callback passes its row number k and ignores the
    // checked flag, so chooseSeedRow alone decides which row ends up chosen.
    rows_ = new ui::OptionRows(
        Canopia::tr("Seed Stock"), canopia::kSeedRows,
        {ui::OptionRows::Value{Canopia::tr("Strain"), QStringLiteral("strain%1"), 150},
         ui::OptionRows::Value{Canopia::tr("Quantity"), QStringLiteral("quantity%1"), 60, true},
         // The state decides which row is chosen, none at first.
         ui::OptionRows::Option{Canopia::tr("Select"), QStringLiteral("check%1"), Canopia::tr("Select seed row %1")}},
        [this](int k, bool) { this->hub().command(canopia::Command::SeedRow, k, [k](Game& g) { canopia::chooseSeedRow(g, k); }); });

    auto* germinate = ui::namedButton(Canopia::tr("Germinate"), QStringLiteral("Germinate"));
    auto* buy = ui::namedButton(Canopia::tr("Buy"), QStringLiteral("Buy"));
    auto* close = ui::namedButton(Canopia::tr("Close"), QStringLiteral("Close"));
    // Enter closes; using a seed takes a deliberate click.
    QDialogButtonBox* buttons = ui::buttonBox({{germinate, QDialogButtonBox::AcceptRole},
                                               {buy, QDialogButtonBox::ActionRole},
                                               {close, QDialogButtonBox::RejectRole}},
                                              close);

    auto* top = new QVBoxLayout(this);
    top->addWidget(rows_, 1);
    // Each row's option is bound to SeedRow with its own number, the same id and row that the
    // click callback sends.
    for (int k = 1; k <= canopia::kSeedRows; ++k) this->hub().bind(rows_->option(k), canopia::Command::SeedRow, k);
    top->addWidget(buttons);

    connect(germinate, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::SeedWindow, canopia::germinate); });
    // The buy command is sent before the seed shop is raised, so the shop comes forward after that
    // command has run.
    connect(buy, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::SeedWindow, canopia::seedWindowBuy);
        this->hub().raise(QString::fromLatin1(canopia::win::SeedShop));
    });
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

// Closing sends closeSeedWindow with no Command id, unlike the row and button commands above.
void SeedWindow::closedByPlayer() { this->hub().command(canopia::closeSeedWindow); }

void SeedWindow::refreshView() {
    const auto& seeds = game().s.seeds;
    for (int k = 1; k <= canopia::kSeedRows; ++k) {
        // The state's rows count from 0 and the window's from 1, so window row k reads seeds[k-1]:
        // row 1 shows seeds[0].
        const auto& stock = seeds[static_cast<size_t>(k - 1)];
        // A free row shows no count.
        rows_->showRow(k, {ui::qs(stock.strain), stock.strain.empty() ? QString() : QString::number(stock.quantity)},
                       stock.chosen);
    }
}
