// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PotWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "economy/Shops.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "lifecycle/Potting.h"
#include "ui/OptionRows.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Command;
using canopia::Game;

// Builds the three frames and the button row, wires each control to a game command, and fills
// every control from the game state before the window is first shown.
PotWindow::PotWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Pots, Canopia::tr("Pot Size"), parent, false) {
    auto* ok = ui::namedButton(Canopia::tr("OK"), QStringLiteral("OK"));
    auto* cancel = ui::namedButton(Canopia::tr("Cancel"), QStringLiteral("Cancel"));
    auto* buy = ui::namedButton(Canopia::tr("Buy Compost/Pots"), QStringLiteral("BuyCompost"));
    QDialogButtonBox* buttons = ui::buttonBox({{ok, QDialogButtonBox::AcceptRole},
                                               {cancel, QDialogButtonBox::RejectRole},
                                               {buy, QDialogButtonBox::ActionRole}},
                                              ok);

    auto* lower = new QHBoxLayout;
    lower->addWidget(buildSizeFrame(), 1);
    lower->addWidget(buildMixFrame());

    auto* top = new QVBoxLayout(this);
    top->addWidget(buildCompostFrame(), 1);
    top->addLayout(lower);
    top->addWidget(buttons);

    // OK does not close the dialog here; it sends potOk to the hub as the PotWindow command, and
    // the game decides what follows.
    connect(ok, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::PotWindow, canopia::potOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { closedByPlayer(); });
    // Buy runs potWindowBuy first, then asks the hub to raise the compost shop window by its name
    // so it comes to the front.
    connect(buy, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::PotWindow, canopia::potWindowBuy);
        this->hub().raise(QString::fromLatin1(canopia::win::CompostShop));
    });

    // This must come last: refreshView writes into bags_, sizes_, bagCells_ and both check boxes,
    // which are null until the three build methods above have run.
    refreshView();
}

QWidget* PotWindow::buildCompostFrame() {
    // Each bag row gets a value column showing the bag's type and a Select option; the callback
    // receives the 1-based row k, ignores its second argument, and sends CompostBag with that k.
    bags_ = new ui::OptionRows(
        Canopia::tr("Medium Compost"), canopia::kCompostBags,
        {ui::OptionRows::Value{Canopia::tr("Available Types"), QStringLiteral("bagType%1"), 170},
         ui::OptionRows::Option{Canopia::tr("Select"), QStringLiteral("bag%1"), Canopia::tr("Select compost bag %1")}},
        [this](int k, bool) { this->hub().command(canopia::Command::CompostBag, k, [k](Game& g) { canopia::potChooseBag(g, k); }); });
    QGridLayout* grid = bags_->grid();
    // Row 0 is the heading row, so bag k sits on grid row k; Contents takes column 2 and Discard
    // column 3.
    grid->addWidget(ui::columnHeading(Canopia::tr("Contents")), 0, 2);
    for (int k = 1; k <= canopia::kCompostBags; ++k) {
        // bagCells_ counts from 0 while rows count from 1, so bag k is element k-1.
        Bag& bag = bagCells_[static_cast<size_t>(k - 1)];
        bag.contents = new QLabel;
        bag.contents->setObjectName(QStringLiteral("contents%1").arg(k));
        // The minimum width grows to the widest of the four words in the player's language, so the
        // column keeps its width when a bag's contents change. For example, advances of 30, 80, 95
        // and 25 pixels leave a minimum of 95.
        for (const char* word : {"Full", "Plenty Left", "Nearly Empty", "N/A"})   // as the language writes them
            bag.contents->setMinimumWidth(std::max(bag.contents->minimumWidth(), bag.contents->fontMetrics().horizontalAdvance(ui::gameText(word))));
        bag.discard = ui::namedButton(Canopia::tr("Discard"), QStringLiteral("discard%1").arg(k));
        bag.discard->setAccessibleName(Canopia::tr("Discard compost bag %1").arg(k));
        grid->addWidget(bag.contents, k, 2);
        grid->addWidget(bag.discard, k, 3);
        connect(bag.discard, &QPushButton::clicked, this,
                [this, k] { this->hub().command(canopia::Command::DiscardBag, k, [k](Game& g) { canopia::discardBag(g, k); }); });
        // The option and the Discard button are registered with the hub under the same command and
        // index their clicks send.
        this->hub().bind(bags_->option(k), canopia::Command::CompostBag, k);
        this->hub().bind(bag.discard, canopia::Command::DiscardBag, k);
    }
    return bags_;
}

QWidget* PotWindow::buildSizeFrame() {
    // QT_TRANSLATE_NOOP only marks the captions for the "Canopia" translation context; Canopia::tr
    // translates them when each row's caption is set below, where caption k is element k-1.
    static const char* const captions[canopia::kPotSizes] = {QT_TRANSLATE_NOOP("Canopia", "3.5\" pot"), QT_TRANSLATE_NOOP("Canopia", "5.0\" pot"), QT_TRANSLATE_NOOP("Canopia", "1 gallon container"),
                                                             QT_TRANSLATE_NOOP("Canopia", "3 gallon container")};
    sizes_ = new ui::OptionRows(
        Canopia::tr("Medium Size"), canopia::kPotSizes,
        {ui::OptionRows::Option{QString(), QStringLiteral("size%1"), QString(), false, true},
         ui::OptionRows::Value{QString(), QStringLiteral("count%1"), 40, true}},
        [this](int k, bool) { this->hub().command(canopia::Command::PotSize, k, [k](Game& g) { canopia::potChooseSize(g, k); }); });
    // The OptionRows object keeps its own caption for each row, and each size option is bound to
    // PotSize k.
    for (int k = 1; k <= canopia::kPotSizes; ++k) {
        sizes_->showCaption(k, Canopia::tr(captions[k - 1]));
        this->hub().bind(sizes_->option(k), canopia::Command::PotSize, k);
    }
    return sizes_;
}

QWidget* PotWindow::buildMixFrame() {
    auto* frame = new QGroupBox(Canopia::tr("Additional Mix"));
    auto* column = new QVBoxLayout(frame);
    vermiculite_ = new QCheckBox(Canopia::tr("Add Vermiculite"));
    vermiculite_->setObjectName(QStringLiteral("vermiculite"));
    perlite_ = new QCheckBox(Canopia::tr("Add Perlite"));
    perlite_->setObjectName(QStringLiteral("perlite"));
    column->addWidget(vermiculite_);
    column->addWidget(perlite_);
    column->addStretch(1);
    // The additive commands carry no index, unlike the bag and size commands, and each passes the
    // box's new checked state to the game.
    connect(vermiculite_, &QCheckBox::clicked, this,
            [this](bool on) { this->hub().command(canopia::Command::AddVermiculite, [on](Game& g) { canopia::potSetVermiculite(g, on); }); });
    connect(perlite_, &QCheckBox::clicked, this,
            [this](bool on) { this->hub().command(canopia::Command::AddPerlite, [on](Game& g) { canopia::potSetPerlite(g, on); }); });
    this->hub().bind(vermiculite_, canopia::Command::AddVermiculite);
    this->hub().bind(perlite_, canopia::Command::AddPerlite);
    return frame;
}

// Cancel, Escape and the close box all go through the game's closePotWindow rather than just
// hiding the dialog.
void PotWindow::closedByPlayer() { this->hub().command(canopia::closePotWindow); }

void PotWindow::refreshView() {
    // Every control is refilled from game().s.pots on each call, so the game state decides what is
    // chosen; pots.bags and pots.sizes are read at k-1, like bagCells_.
    const auto& pots = game().s.pots;
    for (int k = 1; k <= canopia::kCompostBags; ++k) {
        const auto& stock = pots.bags[static_cast<size_t>(k - 1)];
        const Bag& bag = bagCells_[static_cast<size_t>(k - 1)];
        bags_->showRow(k, {ui::gameText(stock.type)}, stock.chosen);
        // The bag's contents value becomes a word through wordOf, then passes through gameText,
        // which uses the same text as the width loop in buildCompostFrame.
        ui::setLabelText(bag.contents, ui::gameText(std::string(canopia::wordOf(stock.contents()))));
    }
    for (int k = 1; k <= canopia::kPotSizes; ++k) {
        const auto& stock = pots.sizes[static_cast<size_t>(k - 1)];
        // The value column shows how many pots of that size are held, and the option shows whether
        // that size is the one chosen.
        sizes_->showRow(k, {QString::number(stock.count)}, stock.chosen);
    }
    ui::showOption(vermiculite_, pots.addVermiculite);
    ui::showOption(perlite_, pots.addPerlite);
}
