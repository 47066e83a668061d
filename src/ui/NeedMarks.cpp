// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NeedMarks.h"
#include "ui/Translation.h"
#include "ui/UiText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A mark's few letters, in the order of canopia::Need.
constexpr std::array<const char*, canopia::kNeeds> kMarkText{
    QT_TRANSLATE_NOOP("Canopia", "Water"), QT_TRANSLATE_NOOP("Canopia", "Wet"), QT_TRANSLATE_NOOP("Canopia", "Ca"),
    QT_TRANSLATE_NOOP("Canopia", "N"), QT_TRANSLATE_NOOP("Canopia", "P"), QT_TRANSLATE_NOOP("Canopia", "K"),
    QT_TRANSLATE_NOOP("Canopia", "pH"), QT_TRANSLATE_NOOP("Canopia", "Heat"), QT_TRANSLATE_NOOP("Canopia", "Hum"),
    QT_TRANSLATE_NOOP("Canopia", "Light"), QT_TRANSLATE_NOOP("Canopia", "Dist")};

} // namespace

NeedMarks::NeedMarks(int slot, QWidget* parent) : QWidget(parent), n_(slot) {
    setObjectName(QStringLiteral("needs%1").arg(slot));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addStretch(1);
}

// The marks are made when the plant first lacks something: a fresh grow room has none to show,
// and their style sheet and bold type would otherwise be parsed and loaded before the first paint.
void NeedMarks::build() {
    auto* v = static_cast<QVBoxLayout*>(layout());
    for (int k = 0; k < canopia::kNeeds; ++k) {
        auto* mark = new QLabel(Canopia::tr(kMarkText[static_cast<size_t>(k)]));
        mark->setObjectName(QStringLiteral("need%1_%2").arg(n_).arg(QString::fromLatin1(canopia::needWord(static_cast<canopia::Need>(k))).remove(QLatin1Char(' '))));
        mark->setTextFormat(Qt::PlainText);
        mark->setAlignment(Qt::AlignCenter);
        // Readable on any palette: dark text on a warning yellow, framed.
        mark->setStyleSheet(QStringLiteral("QLabel { background: #ffd24a; color: #3a2a00; border: 1px solid #b08a00; "
                                           "border-radius: 3px; padding: 1px 3px; font-weight: bold; }"));
        mark->hide();
        v->insertWidget(k, mark);
        marks_[static_cast<size_t>(k)] = mark;
    }
}

void NeedMarks::showNeeds(const canopia::GameState& s) {
    const canopia::NeedSet needs = canopia::plantNeeds(s, n_);
    if (!marks_[0]) {
        if (!needs) return;
        build();
    }
    for (int k = 0; k < canopia::kNeeds; ++k) {
        const auto need = static_cast<canopia::Need>(k);
        QLabel* mark = marks_[static_cast<size_t>(k)];
        const bool shown = canopia::has(needs, need);
        if (shown) {
            const QString tip = ui::gameText(canopia::needText(s, n_, need));
            if (mark->toolTip() != tip) mark->setToolTip(tip);
            mark->setAccessibleName(tip);
        }
        mark->setVisible(shown);
    }
}

namespace ui {

QString plantTabTitle(int n, canopia::NeedSet needs) {
    return needs ? QStringLiteral("%1 !").arg(n) : QString::number(n);
}

QString plantsInNeedText(int plants) {
    if (plants == 0) return QString();
    return plants == 1 ? Canopia::tr("1 plant needs something") : Canopia::tr("%1 plants need something").arg(plants);
}

} // namespace ui
