// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MarketWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "economy/Market.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "state/Values.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

MarketWindow::MarketWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Market, Canopia::tr("Harvest Value "), parent, true) {
    auto* frame = new QGroupBox(Canopia::tr("Pounds Per Ounce"));
    auto* grid = new QGridLayout(frame);
    price_ = ui::valueBox(QStringLiteral("value"), 90);
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount_ = new QLineEdit;
    amount_->setObjectName(QStringLiteral("buyamount"));
    amount_->setMaxLength(static_cast<int>(canopia::kMarketAmountLength));
    amount_->setAlignment(Qt::AlignRight);
    // The amount box is given the price box's width so that the two columns under "Value" and
    // "Amount" line up.
    amount_->setFixedWidth(price_->sizeHint().width());
    grid->addWidget(new QLabel(Canopia::tr("Value")), 0, 0);
    grid->addWidget(new QLabel(Canopia::tr("Amount")), 0, 1);
    grid->addWidget(price_, 1, 0);
    grid->addWidget(amount_, 1, 1);
    auto* note = new QLabel(Canopia::tr(
        "Prices are per ounce and will change regularly. You can buy to use for personal use or to sell if the price goes up."));
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    grid->addWidget(note, 2, 0, 1, 2);
    // Column 2 holds nothing, so it takes all spare width and the two boxes keep their own widths
    // at the left.
    grid->setColumnStretch(2, 1);

    auto* sell = ui::namedButton(Canopia::tr("Sell"), QStringLiteral("Sell"));
    auto* buy = ui::namedButton(Canopia::tr("Buy"), QStringLiteral("Buy"));
    auto* done = ui::namedButton(Canopia::tr("Done"), QStringLiteral("Done"));
    // Buy takes the accept role in the box below, so it is passed to ui::keepsWindowOpen before
    // the box is built.
    ui::keepsWindowOpen(buy);
    QDialogButtonBox* buttons = ui::buttonBox({{sell, QDialogButtonBox::ActionRole},
                                               {buy, QDialogButtonBox::AcceptRole},
                                               {done, QDialogButtonBox::RejectRole}},
                                              done);   // as in the shops, Enter never spends money

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame, 1);
    top->addWidget(buttons);
    setMinimumWidth(380);

    // Every edit goes to the game, which empties the box for text that is not a number.
    connect(amount_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The text is captured by value in the command, so the game gets its own copy however long
        // the hub takes to run it.
        const std::string typed = t.toStdString();
        this->hub().command(canopia::Command::MarketWindow, [typed](Game& g) { canopia::editMarketAmount(g, typed); });
    });
    connect(buy, &QPushButton::clicked, this,
            [this] { this->hub().command(canopia::Command::MarketWindow, canopia::marketBuy); });
    // After a sale the Harvesting window is brought to the front.
    connect(sell, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::MarketWindow, canopia::marketSell);
        this->hub().raise(QString::fromLatin1(canopia::win::Harvesting));
    });
    connect(done, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    // Fills both boxes from the state before the window is first shown.
    refreshView();
}

void MarketWindow::closedByPlayer() { this->hub().command(canopia::closeMarketWindow); }

// Reads the market from the state: p1 rounded to money places goes to the price label, and the
// amount goes back into the edit box. Because each edit is sent to the game and the game may empty
// the box, the text is written with the cursor kept in place, so an echo of what was just typed
// does not jump the cursor to the end.
void MarketWindow::refreshView() {
    const auto& market = game().s.market;
    ui::setLabelText(price_, ui::rounded(market.p1, ui::places::money));
    ui::setTextKeepingCursor(amount_, market.amount);
}
