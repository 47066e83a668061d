// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatisticsWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <variant>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "progress/Cheats.h"
#include "state/Catalogue.h"
#include "state/Fields.h"
#include "state/Values.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"

using canopia::Game;

namespace {

// The places a field's number is shown with: health as the bar's percent, the rest with the
// four decimals the game keeps them in.
int placesOf(const std::string& key) {
    const std::string_view health = ".health";
    if (key.size() > health.size() && key.compare(key.size() - health.size(), health.size(), health) == 0)
        return ui::places::health;
    return ui::places::fixed4;
}

// A field as its box shows it: a placeholder word for an unset value, numbers rounded to the
// places they need.
QString fieldText(const std::string& key, const canopia::GameState& s) {
    const canopia::Field* f = canopia::findField(key);
    if (!f) return {};
    struct Visit {
        int places;
        std::string operator()(std::nullptr_t) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return ui::roundedText(d, places); }
        std::string operator()(const std::string& t) const { return t; }
        std::string operator()(const canopia::FieldList&) const { return ""; }
    };
    return ui::qs(std::visit(Visit{placesOf(key)}, f->read(s)));
}

// The longest words a box of the window shows: the composts' names in the soil row.
int widestCompostName(const QFontMetrics& fm) {
    int widest = 0;
    for (const auto& compost : canopia::composts())
        widest = std::max(widest, fm.horizontalAdvance(QString::fromUtf8(compost.bag.data(), static_cast<qsizetype>(compost.bag.size()))));
    return widest;
}

} // namespace

StatisticsWindow::StatisticsWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Statistics, Canopia::tr("Plant Stats"), parent, true) {
    auto makeBox = [this](const std::string& key) {
        auto* b = new QLineEdit;
        const QString k = QString::fromStdString(key);
        b->setObjectName(k);
        b->setMinimumWidth(60);
        // Twenty-three rows of boxes must fit a screen 768 pixels high: no taller than a line.
        b->setTextMargins(0, 0, 0, 0);
        b->setFixedHeight(b->fontMetrics().height() + 6);
        boxes_.insert(k, b);
        connect(b, &QLineEdit::editingFinished, this, [this, b, k] {
            if (b->isModified()) edited(k, b->text());
            b->setModified(false);
        });
        return b;
    };

    auto* globals = new QGroupBox(Canopia::tr("Grow Room"));
    auto* gg = new QGridLayout(globals);
    int col = 0;
    for (const auto& key : canopia::statisticsGlobalFields()) {
        gg->addWidget(new QLabel(QString::fromStdString(key)), 0, col);
        gg->addWidget(makeBox(key), 1, col);
        ++col;
    }
    auto* friends = new QHBoxLayout;
    int flag = 0;
    for (const auto& name : canopia::statisticsGlobalFlags()) {
        const QString key = QString::fromStdString(name);
        ++flag;
        auto* c = new QCheckBox(QStringLiteral("Check%1").arg(flag));
        c->setObjectName(QStringLiteral("Check%1").arg(flag));
        flags_.insert(key, c);
        connect(c, &QCheckBox::clicked, this,
                [this, key](bool on) { edited(key, on ? QStringLiteral("true") : QStringLiteral("false")); });
        friends->addWidget(c);
    }
    gg->addLayout(friends, 2, 0, 1, col);

    auto* plants = new QGroupBox(Canopia::tr("Plants"));
    auto* pg = new QGridLayout(plants);
    pg->setVerticalSpacing(1);
    for (int n = 1; n <= canopia::kSlots; ++n) pg->addWidget(new QLabel(Canopia::tr("Plant %1").arg(n)), 0, n);
    int row = 1;
    for (const auto& field : canopia::statisticsSlotFields()) {
        pg->addWidget(new QLabel(QString::fromStdString(field)), row, 0);
        for (int n = 1; n <= canopia::kSlots; ++n) {
            QLineEdit* b = makeBox("slots." + std::to_string(n) + "." + field);
            // The column widens so that a compost's whole name shows.
            if (field == "soil") b->setMinimumWidth(widestCompostName(b->fontMetrics()) + 16);
            pg->addWidget(b, row, n);
        }
        ++row;
    }

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);

    auto* top = new QVBoxLayout(this);
    top->addWidget(globals);
    top->addWidget(plants);
    top->addWidget(status_);

    refreshView();
}

void StatisticsWindow::edited(const QString& key, const QString& text) {
    std::string why;
    hub().command(canopia::Command::StatisticsWindow, [&](Game& g) {
        why = canopia::editStatistic(g, key.toStdString(), text.toStdString());
    });
    // A refused value is put back by the refresh; the reason stays in view.
    ui::setLabelText(status_, why.empty() ? QString() : key + QStringLiteral(": ") + ui::qs(why));
    refreshView();
}

void StatisticsWindow::refreshView() {
    const auto& s = game().s;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        if (it.value()->hasFocus() && it.value()->isModified()) continue;   // being typed in
        const QString t = fieldText(it.key().toStdString(), s);
        if (it.value()->text() != t) {
            it.value()->setText(t);
            it.value()->setCursorPosition(0);   // a text wider than its box shows its start
        }
    }
    for (auto it = flags_.begin(); it != flags_.end(); ++it) {
        const bool on = fieldText(it.key().toStdString(), s) == QStringLiteral("true");
        if (it.value()->isChecked() != on) it.value()->setChecked(on);
    }
}
