// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureScreen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <cmath>

#include "engine/Windows.h"
#include "progress/MainWindowStart.h"
#include "ui/WindowHub.h"
#include "ui/UiText.h"

namespace {

constexpr QSize kSize(520, 340);

// One leaflet of the leaf: a long pointed blade from the stem outward, at `angle` degrees.
void leaflet(QPainter& p, double length, double width, double angle) {
    p.save();
    p.rotate(angle);
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.cubicTo(width, -length * 0.3, width * 0.6, -length * 0.8, 0, -length);
    blade.cubicTo(-width * 0.6, -length * 0.8, -width, -length * 0.3, 0, 0);
    p.drawPath(blade);
    QPen vein(QColor(190, 230, 150, 160), 1.2);
    p.save();
    p.setPen(vein);
    p.drawLine(QPointF(0, 0), QPointF(0, -length * 0.95));
    p.restore();
    p.restore();
}

} // namespace

PictureScreen::PictureScreen(WindowHub& hub, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), hub_(hub) {
    setObjectName(QString::fromLatin1(canopia::win::LostGame));
    setWindowTitle(Canopia::tr("Canopia"));
    setFixedSize(kSize);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize PictureScreen::sizeHint() const { return kSize; }

// A grow lamp glowing over a leaf on a dark green ground.
void PictureScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, QColor(18, 40, 22));
    ground.setColorAt(1, QColor(6, 18, 8));
    p.fillRect(r, ground);

    const QPointF lamp(r.width() * 0.5, r.height() * 0.12);
    QRadialGradient glow(lamp, r.height() * 0.9);
    glow.setColorAt(0, QColor(255, 214, 120, 150));
    glow.setColorAt(0.5, QColor(255, 190, 80, 40));
    glow.setColorAt(1, QColor(255, 190, 80, 0));
    p.fillRect(r, glow);

    // The lamp's hood and bulb.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 60));
    QPainterPath hood;
    hood.moveTo(lamp.x() - 70, lamp.y() + 8);
    hood.lineTo(lamp.x() - 30, lamp.y() - 22);
    hood.lineTo(lamp.x() + 30, lamp.y() - 22);
    hood.lineTo(lamp.x() + 70, lamp.y() + 8);
    hood.closeSubpath();
    p.drawPath(hood);
    p.fillRect(QRectF(lamp.x() - 2, 0, 4, lamp.y() - 20), QColor(60, 64, 60));
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(QRectF(lamp.x() - 26, lamp.y() - 2, 52, 16));

    // The pot.
    const QPointF base(r.width() * 0.5, r.height() * 0.86);
    p.setBrush(QColor(120, 72, 40));
    QPainterPath pot;
    pot.moveTo(base.x() - 46, base.y() - 30);
    pot.lineTo(base.x() + 46, base.y() - 30);
    pot.lineTo(base.x() + 34, base.y() + 34);
    pot.lineTo(base.x() - 34, base.y() + 34);
    pot.closeSubpath();
    p.drawPath(pot);
    p.setBrush(QColor(140, 86, 50));
    p.drawRect(QRectF(base.x() - 52, base.y() - 38, 104, 12));

    // Stem and a seven-fingered leaf.
    p.setPen(QPen(QColor(70, 130, 50), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(base.x(), base.y() - 38), QPointF(base.x(), r.height() * 0.58));
    p.setPen(QPen(QColor(30, 80, 30), 1.5));
    p.translate(base.x(), r.height() * 0.58);
    QLinearGradient green(QPointF(0, -160), QPointF(0, 0));
    green.setColorAt(0, QColor(120, 200, 90));
    green.setColorAt(1, QColor(50, 130, 50));
    p.setBrush(green);
    const struct { double length, width, angle; } blades[] = {
        {70, 12, -100}, {70, 12, 100}, {105, 16, -68}, {105, 16, 68}, {135, 20, -34}, {135, 20, 34}, {160, 22, 0},
    };
    for (const auto& b : blades) leaflet(p, b.length, b.width, b.angle);
}

void PictureScreen::clicked() {
    hub_.command([](canopia::Game& g) { canopia::pictureScreenClicked(g); });
}

void PictureScreen::mousePressEvent(QMouseEvent* event) {
    event->accept();
    clicked();
}

void PictureScreen::keyPressEvent(QKeyEvent* event) {
    event->accept();
    clicked();
}

// The hub hides this window with hide(); a close request can only come from the window
// manager (Alt+F4), and closing it must not leave the player with nothing on screen.
void PictureScreen::closeEvent(QCloseEvent* event) {
    event->ignore();
    clicked();
}

// Centred on the screen, with the keyboard, so that any key leads on.
void PictureScreen::showEvent(QShowEvent* event) {
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
    activateWindow();
    setFocus();
}
