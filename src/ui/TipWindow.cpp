// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TipWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

namespace {

// A light bulb: the tip window's picture.
QPixmap bulb() {
    QPixmap p(48, 64);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 100, 20), 2));
    painter.setBrush(QColor(255, 230, 90));
    painter.drawEllipse(QRectF(6, 4, 36, 36));
    painter.setBrush(QColor(170, 170, 170));
    painter.drawRect(QRectF(16, 40, 16, 16));
    return p;
}

} // namespace

TipWindow::TipWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Tip, Canopia::tr("Tip of the Day"), parent, false) {
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgTip"));
    picture->setPixmap(bulb());
    picture->setAlignment(Qt::AlignTop);

    auto* heading = new QLabel(Canopia::tr("Did you know..."));
    heading->setObjectName(QStringLiteral("Label1"));
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);

    tip_ = new QLabel;
    tip_->setObjectName(QStringLiteral("lblTipText"));
    tip_->setTextFormat(Qt::PlainText);
    tip_->setWordWrap(true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window keeps one size whatever the tip: a wrapped label would otherwise widen and
    // narrow the window on every "Next Tip", and the button would move under the pointer.
    // Six lines hold the longest tip the game ships.
    tip_->setFixedWidth(tip_->fontMetrics().averageCharWidth() * 52);
    tip_->setMinimumHeight(tip_->fontMetrics().lineSpacing() * 6);

    auto* text = new QVBoxLayout;
    text->addWidget(heading);
    text->addWidget(tip_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(picture);
    body->addLayout(text, 1);

    auto* ok = ui::namedButton(Canopia::tr("OK"), QStringLiteral("cmdOK"));
    auto* next = ui::namedButton(Canopia::tr("Next Tip"), QStringLiteral("cmdNextTip"));
    QDialogButtonBox* buttons = ui::buttonBox({{next, QDialogButtonBox::ActionRole},
                                               {ok, QDialogButtonBox::AcceptRole}},
                                              ok);

    auto* top = new QVBoxLayout(this);
    top->addLayout(body, 1);
    top->addWidget(buttons);

    // OK is the cancel button too: Escape and OK both close.
    connect(ok, &QPushButton::clicked, this, [this] { closedByPlayer(); });
    connect(next, &QPushButton::clicked, this,
            [this] { this->hub().command(canopia::Command::TipWindow, [this](canopia::Game& g) { canopia::nextTip(g, model_); }); });

    refreshView();
}

// Each time the game shows the window, the tip file is read afresh and a tip drawn.
// (A window brought back from the task bar is shown again by the system, not by the game.)
void TipWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        canopia::openTipWindow(game(), model_);
        refreshView();
    }
    GameDialog::showEvent(event);
}

void TipWindow::refreshView() { ui::setLabelText(tip_, ui::gameText(model_.text)); }
