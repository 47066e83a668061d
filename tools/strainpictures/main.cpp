// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints one small picture per strain on sale, "<strain>.jpg", for the plant tabs.
// Usage: canopia-strainpictures <output folder>
//
// Each strain has its own look: indica strains get broad leaflets, sativa ones narrow; the
// leaf count, leaf colour, bud colour and backdrop set them apart at a glance on a tab.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

// Everything that sets one strain's picture apart; paintStrain and the painters it calls read a
// Look but never change it.
struct Look {
    const char* strain;
    QColor sky;        // backdrop, top
    QColor ground;     // backdrop, bottom
    QColor leaf;
    QColor bud;
    int leaflets;      // on the big fan leaf; odd
    double breadth;    // leaflet width over length
    double spread;     // half the fan's opening angle, degrees
};

// The fifteen strains the seed shop sells, names exactly as the shop lists them.
const Look kLooks[] = {
    {"Master Kush",     QColor(244, 214, 160), QColor(196, 140, 84),  QColor(46, 120, 52),  QColor(176, 200, 90),  7, 0.22, 80},
    {"Afghan",          QColor(232, 200, 150), QColor(150, 100, 60),  QColor(30, 92, 44),   QColor(150, 170, 70),  7, 0.28, 74},
    {"Northern Lights", QColor(40, 60, 120),   QColor(30, 150, 130),  QColor(70, 170, 80),  QColor(200, 230, 140), 7, 0.24, 80},
    {"White Widow",     QColor(236, 240, 244), QColor(176, 188, 200), QColor(84, 150, 96),  QColor(250, 250, 250), 7, 0.20, 84},
    {"Citral",          QColor(252, 246, 170), QColor(200, 210, 90),  QColor(96, 160, 40),  QColor(240, 230, 80),  5, 0.26, 66},
    {"Big Bud",         QColor(200, 230, 200), QColor(110, 160, 110), QColor(36, 110, 40),  QColor(180, 210, 100), 9, 0.22, 92},
    {"Haze",            QColor(216, 200, 240), QColor(150, 130, 200), QColor(90, 160, 70),  QColor(220, 200, 120), 9, 0.10, 96},
    {"PPP",             QColor(230, 210, 236), QColor(130, 80, 150),  QColor(60, 120, 70),  QColor(150, 90, 170),  7, 0.18, 84},
    {"Aurora Indica",   QColor(255, 210, 130), QColor(230, 120, 60),  QColor(40, 110, 50),  QColor(250, 170, 60),  7, 0.26, 76},
    {"Crystal",         QColor(210, 244, 250), QColor(120, 190, 220), QColor(60, 140, 110), QColor(230, 250, 255), 7, 0.21, 82},
    {"TOP 44",          QColor(220, 250, 200), QColor(150, 210, 120), QColor(100, 180, 60), QColor(210, 230, 110), 5, 0.20, 70},
    {"Shiva",           QColor(190, 226, 220), QColor(50, 120, 120),  QColor(30, 100, 80),  QColor(160, 200, 150), 7, 0.27, 78},
    {"Misty",           QColor(226, 230, 236), QColor(150, 160, 178), QColor(80, 136, 110), QColor(220, 190, 210), 7, 0.19, 82},
    {"Northern Bright", QColor(255, 244, 190), QColor(250, 190, 70),  QColor(70, 150, 60),  QColor(240, 220, 120), 7, 0.12, 90},
    {"Kaya",            QColor(250, 206, 190), QColor(200, 80, 70),   QColor(56, 136, 60),  QColor(230, 180, 90),  7, 0.17, 84},
};

constexpr int kSize = 160;
constexpr double kPi = 3.14159265358979323846;

// One leaflet pointing up from (0,0), serrated along both edges.
QPainterPath leaflet(double length, double breadth) {
    // Each edge is built from 18 points, teeth times two, so the outline alternates nine outward
    // and nine inward points.
    const int teeth = 9;
    const double width = length * breadth;
    QPainterPath path(QPointF(0, 0));
    // Half-width is 0 at the base (t=0) and at the tip (t=1), and widest where t^0.75 is 0.5, that
    // is t ≈ 0.40, a little below the middle; for length 30 and breadth 0.22 that peak is 3.3.
    auto halfWidth = [&](double t) { return width * 0.5 * std::sin(kPi * std::pow(t, 0.75)); };
    for (int i = 1; i <= teeth * 2; ++i) {
        double t = double(i) / (teeth * 2);
        // Odd points are pushed out by 12% and even ones pulled in by 14%, which makes the teeth.
        double w = halfWidth(t) * (i % 2 ? 1.12 : 0.86);
        path.lineTo(w, -length * t);
    }
    // Starts at 17 because point 18 is the tip, already reached with width 0; closeSubpath then
    // returns to the base.
    for (int i = teeth * 2 - 1; i >= 1; --i) {
        double t = double(i) / (teeth * 2);
        double w = halfWidth(t) * (i % 2 ? 1.12 : 0.86);
        path.lineTo(-w, -length * t);
    }
    path.closeSubpath();
    return path;
}

// A fan leaf: the leaflets open from the stalk, the middle one longest.
void paintFanLeaf(QPainter& p, QPointF at, double angle, double length, const Look& look) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    const int n = look.leaflets;
    QColor edge = look.leaf.darker(140);
    QColor vein = look.leaf.lighter(150);
    for (int i = 0; i < n; ++i) {
        // outer leaflets first so the middle one lies on top
        int k = (i % 2 == 0) ? i / 2 : n - 1 - i / 2;
        // n / 2 is integer division, so for n = 7 this is (k − 3) / 3, giving −1 at k = 0 and 0 at
        // the middle.
        double offset = double(k - n / 2) / (n / 2);          // -1 .. 1
        // The middle leaflet keeps the full length and the outermost ones drop to 45% of it.
        double leafLength = length * (1.0 - 0.55 * std::fabs(offset) * std::fabs(offset));
        p.save();
        // With spread 80 the outermost leaflets turn ±68 degrees from the middle one.
        p.rotate(offset * look.spread * 0.85);
        QLinearGradient shade(0, 0, 0, -leafLength);
        shade.setColorAt(0, look.leaf.darker(115));
        shade.setColorAt(1, look.leaf.lighter(115));
        p.setPen(QPen(edge, 0.8));
        p.setBrush(shade);
        p.drawPath(leaflet(leafLength, look.breadth));
        p.setPen(QPen(vein, 0.7));
        p.drawLine(QPointF(0, 0), QPointF(0, -leafLength * 0.92));
        p.restore();
    }
    p.restore();
}

void paintBud(QPainter& p, QPointF at, double r, const Look& look) {
    p.save();
    p.setPen(Qt::NoPen);
    // Five overlapping ellipses climb 0.55 r each, alternate 0.35 r left and right and shrink
    // toward the top; for r = 7 the last one has radii 3.64 by 3.5, 15.4 above `at`.
    for (int i = 0; i < 5; ++i) {
        QRadialGradient g(at + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
        g.setColorAt(0, look.bud.lighter(130));
        g.setColorAt(1, look.bud.darker(130));
        p.setBrush(g);
        p.drawEllipse(at + QPointF((i % 2 ? 1 : -1) * r * 0.35, -i * r * 0.55), r * (1.0 - i * 0.12),
                      r * (0.9 - i * 0.1));
    }
    p.restore();
}

QImage paintStrain(const Look& look) {
    // RGB32 has no alpha, which suits the JPEG output; the backdrop fill below covers every pixel,
    // so no separate clear is needed.
    QImage img(kSize, kSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kSize);
    sky.setColorAt(0, look.sky);
    sky.setColorAt(1, look.ground);
    p.fillRect(img.rect(), sky);
    QRadialGradient glow(QPointF(kSize * 0.5, kSize * 0.42), kSize * 0.55);
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    // A soft white glow over the gradient lightens the area behind the plant.
    p.fillRect(img.rect(), glow);

    // the pot
    const double potTop = kSize - 42, potBottom = kSize - 10;
    // potTop is 118 and potBottom 150, so the pot tapers from 44 pixels wide to 32 toward the
    // bottom.
    QPainterPath pot;
    pot.moveTo(58, potTop);
    pot.lineTo(102, potTop);
    pot.lineTo(96, potBottom);
    pot.lineTo(64, potBottom);
    pot.closeSubpath();
    QLinearGradient clay(58, 0, 102, 0);
    clay.setColorAt(0, QColor(160, 80, 46));
    clay.setColorAt(0.4, QColor(206, 118, 70));
    clay.setColorAt(1, QColor(140, 68, 40));
    p.setPen(QPen(QColor(110, 52, 30), 1));
    p.setBrush(clay);
    p.drawPath(pot);
    // The rim sits over the pot's top edge and the dark ellipse inside it is the soil.
    p.drawRoundedRect(QRectF(55, potTop - 6, 50, 8), 2, 2);
    p.setBrush(QColor(70, 46, 30));
    p.drawEllipse(QRectF(60, potTop - 5, 40, 4));

    // the stem and its leaves, bottom to top
    const QPointF base(80, potTop - 3);
    // The stem runs from just inside the rim, at (80, 115), up to y = 50.
    const QPointF top(80, 50);
    p.setPen(QPen(look.leaf.darker(160), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, top);
    struct Node { double t, stalk, length, angle; };
    // Each node gives its place along the stem as a fraction, the stalk length, the fan leaf
    // length and the angle from upright in degrees.
    const Node nodes[] = {{0.18, 16, 30, 72}, {0.5, 12, 27, 58}, {0.78, 7, 22, 44}};
    for (const Node& n : nodes) {
        // For t = 0.5 this is (80, 82.5), halfway up the stem.
        QPointF at = base + (top - base) * n.t;
        for (int side : {-1, 1}) {
            double a = side * n.angle * kPi / 180;
            // The angle is measured from straight up, so sin gives x and −cos gives y; 72 degrees
            // with a 16-pixel stalk puts the tip about 15.2 right and 4.9 up.
            QPointF tip = at + QPointF(std::sin(a), -std::cos(a)) * n.stalk;
            p.setPen(QPen(look.leaf.darker(150), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at, tip);
            // The leaf is rotated by the stalk's own angle, so it points outward along the stalk.
            paintFanLeaf(p, tip, side * n.angle, n.length, look);
        }
    }
    paintFanLeaf(p, top + QPointF(0, 4), 0, 30, look);
    // Painted after the top leaf so the bud lies over it.
    paintBud(p, top + QPointF(0, 6), 7, look);

    // the name on a band across the top
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    QRectF band(0, 0, kSize, 24);
    // The translucent dark band keeps the white name readable over any backdrop.
    p.fillRect(band, QColor(0, 0, 0, 110));
    p.setPen(QColor(255, 255, 255));
    p.drawText(band, Qt::AlignCenter, QString::fromUtf8(look.strain));
    p.end();
    return img;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the tool run without a display; a value the caller has already
    // set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exits with 2 for wrong usage and with 1 for folder or write errors.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder and any missing parents; an existing folder counts as success.
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "error: cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const Look& look : kLooks) {
        QString file = out.filePath(QString::fromUtf8(look.strain) + ".jpg");
        // A failed save is reported and counted, but the remaining strains are still painted.
        if (!paintStrain(look).save(file, "JPG", 88)) {
            std::fprintf(stderr, "error: cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
