// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistoryWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Commands.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

namespace {

// Each entry is a block of its own: a little room above and below its lines and a rule under
// it, so that an entry that wraps over several lines never runs into the next.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kPad = 4;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        return {s.width(), s.height() + 2 * kPad + 1};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem inner = option;
        inner.rect.adjust(0, kPad, 0, -kPad - 1);
        QStyledItemDelegate::paint(painter, inner, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

HistoryWindow::HistoryWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::History, Canopia::tr("Previous Information"), parent, false) {
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("List1"));
    list_->setAccessibleName(windowTitle());
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Rows are measured again whenever the width changes, so wrapped entries keep their height.
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(false);
    list_->setItemDelegate(new EntryDelegate(list_));

    auto* note = new QLabel(Canopia::tr(" The information in the box above lists all previous feedback given"));
    note->setWordWrap(true);

    auto* clear = ui::namedButton(Canopia::tr("Clear"), QStringLiteral("Clear"));
    auto* close = ui::namedButton(Canopia::tr("Close"), QStringLiteral("Close"));
    // Enter closes; emptying the history takes a deliberate click.
    QDialogButtonBox* buttons = ui::buttonBox({{clear, QDialogButtonBox::DestructiveRole},
                                               {close, QDialogButtonBox::RejectRole}},
                                              close);

    auto* top = new QVBoxLayout(this);
    top->addWidget(list_, 1);
    top->addWidget(note);
    top->addWidget(buttons);
    setFixedSize(560, 400);

    // Wrapped rows are measured after the window has its width, a little at a time; each time
    // the list grows taller it is scrolled on to the newest entry again, unless the player
    // has moved away from it.
    QScrollBar* bar = list_->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (atNewest_) bar->setValue(max);
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { atNewest_ = value >= bar->maximum(); });

    connect(clear, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::HistoryWindow, canopia::clearHistory); });
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

// The history only grows between clears, so usually only the new entries are added.
void HistoryWindow::refreshView() {
    const auto& history = game().s.feed.history;
    bool samePrefix = shown_.size() <= history.size() &&
                      std::equal(shown_.begin(), shown_.end(), history.begin());
    if (!samePrefix) {
        list_->clear();
        shown_.clear();
    }
    if (shown_.size() == history.size()) return;
    for (size_t i = shown_.size(); i < history.size(); ++i) list_->addItem(ui::gameText(history[i]));
    shown_ = history.entries();
    atNewest_ = true;
    list_->scrollToBottom();
}

// Every opening starts at the newest entry.
void HistoryWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    atNewest_ = true;
    list_->scrollToBottom();
}

void HistoryWindow::closedByPlayer() { this->hub().command(canopia::closeHistory); }
