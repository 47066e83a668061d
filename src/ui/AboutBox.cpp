// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutBox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "progress/Help.h"
#include "ui/WindowHub.h"
#include "ui/Translation.h"
#include "ui/UiText.h"

namespace {

// A leaf on the green ground: the about box's picture.
QPixmap leaf() {
    // Draws a 120 by 120 picture on a transparent ground: five leaflets fanned from -60 to 60
    // degrees in 30-degree steps, all turning about the point (60, 100).
    QPixmap p(120, 120);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 70, 20), 3));
    painter.setBrush(QColor(150, 220, 110));
    for (int angle : {-60, -30, 0, 30, 60}) {
        // Saving and restoring around each leaflet makes every rotation start from the unturned
        // painter rather than adding to the one before.
        painter.save();
        painter.translate(60, 100);
        painter.rotate(angle);
        // The ellipse runs from 90 above the pivot to 2 above it, so each leaflet grows up and out
        // from the base point.
        painter.drawEllipse(QRectF(-9, -90, 18, 88));
        painter.restore();
    }
    // The stem is drawn after the loop, with no rotation left, from the pivot down to 2 pixels
    // above the bottom edge.
    painter.drawLine(60, 100, 60, 118);
    return p;
}

QLabel* line(const QString& text, double scale = 1.0, bool bold = false) {
    // The label is made without a parent; adding it to the box's layout gives it one.
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Plain text makes translated strings show exactly as typed, even when they contain markup
    // characters.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    // Scale multiplies the inherited size: a 10-point font at 2.2 becomes 22 points.
    f.setPointSizeF(f.pointSizeF() * scale);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

} // namespace

// Qt::Dialog makes this its own window over the parent, and the frameless hint removes the title
// bar. hub_ is held by reference, so the hub must outlive the box.
AboutBox::AboutBox(WindowHub& hub, QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), hub_(hub) {
    setObjectName(QString::fromLatin1(canopia::win::About));
    // No title bar shows it; a screen reader names the window by it.
    setWindowTitle(Canopia::tr("About Canopia"));
    // Strong focus lets the box take the keyboard, so keyPressEvent reaches it.
    setFocusPolicy(Qt::StrongFocus);
    // Without auto-fill the palette's green Window colour would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(34, 110, 52));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(leaf());
    picture->setAlignment(Qt::AlignCenter);

    const QString site = QString::fromLatin1(canopia::kMakerWebSite);
    // Passing this installs the layout as the box's own.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(24, 18, 24, 18);
    top->addWidget(line(Canopia::tr("MARROWBY"), 1.4, true));
    top->addWidget(picture);
    top->addWidget(line(Canopia::tr("CANOPIA"), 2.2, true));
    top->addWidget(line(Canopia::tr("Version 2"), 1.2));
    top->addSpacing(8);
    top->addWidget(line(Canopia::tr("Programmed and Designed by: ")));
    top->addWidget(line(ui::gameText(canopia::kMakerName), 1.0, true));
    top->addSpacing(8);
    top->addWidget(line(Canopia::tr("With thanks to:")));
    top->addWidget(line(Canopia::tr("The Greenhouse Circle online growers' community, and everyone who helped with "
                                       "the beta testing of Canopia 1.1 and 1.2.")));
    top->addSpacing(8);
    top->addWidget(line(Canopia::tr("Up-to-date versions of this program are on our web site. Contact us at ") +
                        QString::fromLatin1(canopia::kMakerEmail)));
    top->addWidget(line(site, 1.0, true));
    top->addSpacing(8);
    top->addWidget(line(Canopia::tr("Canopia is free software under the GNU General Public License, version 3 or "
                                    "later; its text is installed as %1.").arg(QStringLiteral(CANOPIA_LICENSE_FILE)),
                        0.85));
    // A longer translation makes the box taller rather than cutting its last lines.
    setFixedSize(QSize(420, 540).expandedTo(sizeHint()));
}

void AboutBox::showEvent(QShowEvent* event) {
    // Without a title bar the window manager has nothing to move it by; it sits in the middle.
    if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
    // Activating and focusing after the base show makes the first key go to this box rather than
    // to the main window.
    activateWindow();
    setFocus();
}

void AboutBox::mousePressEvent(QMouseEvent* event) {
    (void)event;
    // Any button closes it, wherever the click lands.
    dismiss();
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    (void)event;
    // Any key closes it, modifiers included.
    dismiss();
}

void AboutBox::dismiss() {
    // The hub is told first, then the parent is shown, raised and activated so the grow room comes
    // back to the front.
    hub_.command(canopia::closeAboutBox);
    if (QWidget* main = parentWidget()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}
