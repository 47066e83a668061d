#include "ui/HistoryWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Commands.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"

HistoryWindow::HistoryWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::History, QStringLiteral("Previous Information"), parent, false) {
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("List1"));
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setAlternatingRowColors(true);
    list_->setLayoutMode(QListView::Batched);

    auto* note = new QLabel(QStringLiteral(" The information in the box above lists all previous feedback given"));
    note->setWordWrap(true);

    auto* clear = new QPushButton(QStringLiteral("Clear"));
    clear->setObjectName(QStringLiteral("Clear"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("Close"));
    // Enter closes; emptying the history takes a deliberate click.
    clear->setAutoDefault(false);
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(clear);
    buttons->addWidget(close);

    auto* top = new QVBoxLayout(this);
    top->addWidget(list_, 1);
    top->addWidget(note);
    top->addLayout(buttons);
    resize(520, 360);

    connect(clear, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::HistoryWindow, canopia::clearHistory); });
    connect(close, &QPushButton::clicked, this, [this] { this->hub().command(canopia::closeHistory); });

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
    for (size_t i = shown_.size(); i < history.size(); ++i) list_->addItem(ui::qs(history[i]));
    shown_ = history;
    list_->scrollToBottom();
}

void HistoryWindow::reject() { this->hub().command(canopia::closeHistory); }
