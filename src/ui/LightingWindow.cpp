// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LightingWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "economy/Shops.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "lifecycle/Lighting.h"
#include "ui/OptionRows.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

LightingWindow::LightingWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Lighting, Canopia::tr("Plant Lighting"), parent, true) {
    // There is one row per lamp; the value column shows each lamp's type and the option column
    // selects it.
    rows_ = new ui::OptionRows(
        Canopia::tr("Lights"), canopia::kLampRows,
        {ui::OptionRows::Value{Canopia::tr("Available Types"), QStringLiteral("lamp%1"), 150},
         ui::OptionRows::Option{Canopia::tr("Select"), QStringLiteral("lampSelect%1"), Canopia::tr("Select lamp %1")}},
        [this](int k, bool) { this->hub().command(canopia::Command::LampRow, k, [k](Game& g) { canopia::chooseLampRow(g, k); }); });

    auto* ok = ui::namedButton(Canopia::tr("OK"), QStringLiteral("OK"));
    auto* buy = ui::namedButton(Canopia::tr("Buy"), QStringLiteral("Buy"));
    auto* close = ui::namedButton(Canopia::tr("Close"), QStringLiteral("Close"));
    QDialogButtonBox* buttons = ui::buttonBox({{ok, QDialogButtonBox::AcceptRole},
                                               {buy, QDialogButtonBox::ActionRole},
                                               {close, QDialogButtonBox::RejectRole}},
                                              ok);

    auto* top = new QVBoxLayout(this);
    top->addWidget(rows_);
    // Each row's option is bound to its gate and row, so the hub enables or disables it per row
    // after each command.
    for (int k = 1; k <= canopia::kLampRows; ++k) this->hub().bind(rows_->option(k), canopia::Command::LampRow, k);
    top->addWidget(buttons);
    // Stretched, the rows of lamps drift apart from their captions and buttons.
    keepLayoutFixed();

    connect(ok, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::LightingWindow, canopia::lightingOk); });
    // As with the main window's openCommand, the command runs first and the light shop is raised
    // by name afterwards.
    connect(buy, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::LightingWindow, canopia::lightingWindowBuy);
        this->hub().raise(QString::fromLatin1(canopia::win::LightShop));
    });
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

// The close box, Escape and Close all run the lighting window's own close command instead of the
// default forget-by-name.
void LightingWindow::closedByPlayer() { this->hub().command(canopia::closeLightingWindow); }

void LightingWindow::refreshView() {
    const auto& lamps = game().s.lighting.lamps;
    for (int k = 1; k <= canopia::kLampRows; ++k) {
        const auto& lamp = lamps[static_cast<size_t>(k - 1)];
        // Only the type is shown; the option is ticked for the lamp the state marks as chosen.
        rows_->showRow(k, {ui::qs(lamp.type)}, lamp.chosen);
    }
}
