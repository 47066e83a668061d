// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShopWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "economy/Shops.h"
#include "engine/Game.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;
using canopia::ShopId;

namespace {

// Returns the source text only; QT_TRANSLATE_NOOP marks it for translation under "Canopia" and the
// caller translates it with Canopia::tr. Equipment breaks out of the switch so that the return
// after it covers Equipment and any other value.
const char* frameTitle(ShopId shop) {
    switch (shop) {
    case ShopId::Seeds: return QT_TRANSLATE_NOOP("Canopia", "Seeds");
    case ShopId::Compost: return QT_TRANSLATE_NOOP("Canopia", "Compost and Pots");
    case ShopId::Lights: return QT_TRANSLATE_NOOP("Canopia", "Lights");
    case ShopId::Equipment: break;
    }
    return QT_TRANSLATE_NOOP("Canopia", "Other Equipment");
}

// The caption of the "Other Items" button that leads to a shop.
const char* shopButtonCaption(ShopId shop) {
    // Compost and Equipment get shorter captions than their frame titles; the translation follows
    // the same pattern as frameTitle.
    switch (shop) {
    case ShopId::Seeds: return QT_TRANSLATE_NOOP("Canopia", "Seeds");
    case ShopId::Compost: return QT_TRANSLATE_NOOP("Canopia", "Compost");
    case ShopId::Lights: return QT_TRANSLATE_NOOP("Canopia", "Lights");
    case ShopId::Equipment: break;
    }
    return QT_TRANSLATE_NOOP("Canopia", "Equipment");
}


} // namespace

// The title is "Shopping" for every shop; the name from shopWindowName tells the four windows
// apart. Commands carry the shop's number, and refreshView reads back s.shops for this shop.
ShopWindow::ShopWindow(WindowHub& hub, ShopId shop, QWidget* parent)
    : GameDialog(hub, canopia::shopWindowName(shop), Canopia::tr("Shopping"), parent, true), shop_(shop) {
    auto* frame = new QGroupBox(Canopia::tr(frameTitle(shop)));
    frame->setObjectName(QStringLiteral("Frame1"));
    list_ = new QComboBox;
    list_->setObjectName(QStringLiteral("list"));
    // The list has no label of its own, so it takes the frame's title as its accessible name.
    list_->setAccessibleName(frame->title());
    // The placeholder shows while the combo box has no current entry (index -1).
    list_->setPlaceholderText(ui::gameText(canopia::shopPrompt(shop)));
    list_->setMaxVisibleItems(20);
    // The list is filled only once, so a selected index in the state must refer to catalogue
    // order.
    fillList();

    info_ = new QPlainTextEdit;
    info_->setObjectName(QStringLiteral("information"));
    info_->setReadOnly(true);
    ui::lookReadOnly(info_);
    // At least six lines of information stay visible.
    info_->setMinimumHeight(info_->fontMetrics().lineSpacing() * 6);

    price_ = ui::valueBox(QStringLiteral("price"), 80);
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    budget_ = ui::valueBox(QStringLiteral("budgetBox"), 110);
    budget_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* money = new QHBoxLayout;
    money->addWidget(new QLabel(Canopia::tr("£")));
    money->addWidget(price_);
    money->addStretch(1);
    money->addWidget(new QLabel(Canopia::tr("Budget")));
    money->addWidget(budget_);

    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(list_);
    inFrame->addWidget(new QLabel(Canopia::tr("Information")));
    inFrame->addWidget(info_, 1);
    inFrame->addLayout(money);

    auto* buy = ui::namedButton(Canopia::tr("Buy"), QStringLiteral("Buy"));
    auto* close = ui::namedButton(Canopia::tr("Close"), QStringLiteral("Close"));
    // Enter closes the shop; spending money takes a deliberate click.
    ui::keepsWindowOpen(buy);   // buying more than once is the point
    QDialogButtonBox* buttons = ui::buttonBox({{buy, QDialogButtonBox::AcceptRole},
                                               {close, QDialogButtonBox::RejectRole}},
                                              close);

    auto* others = new QGroupBox(Canopia::tr("Other Items"));
    others->setObjectName(QStringLiteral("otherItems"));
    auto* otherRow = new QHBoxLayout(others);
    // Buttons for the other three shops, in a fixed order; each object name is "other" plus the
    // translated caption, so it changes with the language.
    for (ShopId to : {ShopId::Seeds, ShopId::Compost, ShopId::Lights, ShopId::Equipment}) {
        if (to == shop) continue;
        const QString caption = Canopia::tr(shopButtonCaption(to));
        auto* b = ui::namedButton(caption, QStringLiteral("other") + caption);
        otherRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, to] {
            // switchShop is given both this shop and the target, and the command is tagged with
            // this shop's number.
            this->hub().command(canopia::Command::Shop, static_cast<int>(shop_), [this, to](Game& g) { canopia::switchShop(g, shop_, to); });
        });
    }

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame, 1);
    top->addWidget(others);
    top->addWidget(buttons);
    resize(440, 380);

    // activated follows only the player's choice, including choosing the same entry again;
    // setCurrentIndex in refreshView does not emit it.
    connect(list_, &QComboBox::activated, this, [this](int index) {
        this->hub().command(canopia::Command::Shop, static_cast<int>(shop_), [this, index](Game& g) { canopia::selectShopEntry(g, shop_, index); });
    });
    connect(buy, &QPushButton::clicked, this,
            [this] { this->hub().command(canopia::Command::Shop, static_cast<int>(shop_), [this](Game& g) { canopia::buy(g, shop_); }); });
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

// Category headers are in the list and can be chosen (they show nothing); bold sets them apart.
void ShopWindow::fillList() {
    // A list index equals a catalogue index, the index that selectShopEntry receives; header items
    // are bold through FontRole.
    QFont headerFont = list_->font();
    headerFont.setBold(true);
    for (const auto& entry : canopia::catalogue(shop_)) {
        list_->addItem(ui::gameText(entry.text));
        if (entry.isHeader()) list_->setItemData(list_->count() - 1, headerFont, Qt::FontRole);
    }
}

// Close, Escape and the close box send closeShop without a Command id, unlike Buy and the list.
void ShopWindow::closedByPlayer() {
    this->hub().command([this](Game& g) { canopia::closeShop(g, shop_); });
}

void ShopWindow::refreshView() {
    const auto& s = game().s;
    const auto& w = s.shops[static_cast<size_t>(shop_)];
    // Signals are blocked while the index is set so that the change echoes no command; if the
    // state holds -1, the selection clears and the placeholder returns.
    if (list_->currentIndex() != w.selected) {
        const QSignalBlocker block(list_);
        list_->setCurrentIndex(w.selected);
    }
    const QString info = ui::gameText(canopia::shownInfo(s, shop_));
    // The text is replaced only when it differs, because setPlainText resets the scroll position
    // on every call.
    if (info_->toPlainText() != info) info_->setPlainText(info);
    // The price is worked out from the state on each refresh, while the budget is shown as the
    // text the shop's state holds.
    ui::setLabelText(price_, QString::number(canopia::shownPrice(s, shop_)));
    ui::setLabelText(budget_, w.budgetBox);
}
