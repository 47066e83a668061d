// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlantTabView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "economy/Shops.h"
#include "engine/Commands.h"
#include "engine/Game.h"
#include "lifecycle/LightCycle.h"
#include "state/Values.h"
#include "ui/NeedMarks.h"
#include "ui/StrainPicture.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

namespace {

// The words a plant tab's value column must show whole: every strain and lamp on sale, and
// every status a plant can have.
QStringList longValueWords() {
    QStringList words = {ui::gameText("Germinating"), ui::gameText("Germinated"), ui::gameText("Planted"),
                         ui::gameText("Vegetating"), ui::gameText("Flowering")};
    for (auto shop : {canopia::ShopId::Seeds, canopia::ShopId::Lights})
        for (const auto& entry : canopia::catalogue(shop))
            if (!entry.isHeader()) words << ui::gameText(entry.text);
    return words;
}

// The width of a value box that shows the widest of those words without cutting it.
int valueColumnWidth(ui::ValueBox* box) {
    const QFontMetrics fm = box->fontMetrics();
    QString widest;
    int widestAdvance = -1;
    for (const QString& w : longValueWords()) {
        const int advance = fm.horizontalAdvance(w);
        if (advance > widestAdvance) {
            widest = w;
            widestAdvance = advance;
        }
    }
    const QString held = box->text();
    box->setText(widest);
    // The label indents its text from the left edge only; the same room on the right keeps
    // the widest word clear of the frame.
    const int width = box->QLabel::minimumSizeHint().width() + fm.horizontalAdvance(QLatin1Char('x')) / 2;
    box->setText(held);
    return width;
}

ui::ValueBox* valueLabel(const QString& name, int n, int floor = 40) {
    ui::ValueBox* l = ui::valueBox(name + QString::number(n), floor);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// A row of the field grid: caption, value, and the unit that follows the value.
void addRow(QGridLayout* grid, const QString& caption, QWidget* value, const QString& unit = {}) {
    int row = grid->rowCount();
    auto* label = new QLabel(caption);
    if (value->focusPolicy() & Qt::TabFocus) label->setBuddy(value);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit), row, 2);
}

} // namespace

PlantTabView::PlantTabView(WindowHub& hub, int slot, QWidget* parent)
    : QWidget(parent), hub_(hub), n_(slot) {
    setObjectName(QStringLiteral("plantTab%1").arg(slot));
}

void PlantTabView::showEvent(QShowEvent* event) {
    ensureBuilt();
    QWidget::showEvent(event);
}

void PlantTabView::ensureBuilt() {
    if (isBuilt()) return;
    build();
    refreshView();
}

void PlantTabView::build() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(3, 1);
    ui::ValueBox* strain = valueLabel(QStringLiteral("strain"), n_);
    const int column = valueColumnWidth(strain);
    strain->setFloorWidth(column);
    strain_ = strain;
    status_ = valueLabel(QStringLiteral("status"), n_, column);
    cycle_ = new QLineEdit;
    cycle_->setObjectName(QStringLiteral("cycle%1").arg(n_));
    cycle_->setFixedWidth(column);
    light_ = valueLabel(QStringLiteral("light"), n_, column);
    watered_ = valueLabel(QStringLiteral("watered"), n_, column);
    nutrients_ = valueLabel(QStringLiteral("nutrients"), n_, column);
    height_ = valueLabel(QStringLiteral("height"), n_, column);
    potsize_ = valueLabel(QStringLiteral("potsize"), n_, column);
    ph_ = valueLabel(QStringLiteral("ph"), n_, column);
    addRow(grid, Canopia::tr("Strain"), strain_);
    addRow(grid, Canopia::tr("Status"), status_);
    addRow(grid, Canopia::tr("Light &Cycle (24/0, 18/6 or 12/12)"), cycle_);
    addRow(grid, Canopia::tr("Light"), light_);
    addRow(grid, Canopia::tr("Last Added Water"), watered_, Canopia::tr(" hours ago"));
    addRow(grid, Canopia::tr("Last Added Nutrients"), nutrients_, Canopia::tr(" hours ago"));
    addRow(grid, Canopia::tr("Height"), height_, Canopia::tr(" cm"));
    addRow(grid, Canopia::tr("Pot Size"), potsize_);
    addRow(grid, Canopia::tr("Soil pH"), ph_);

    select_ = new QCheckBox(Canopia::tr("S&elect"));
    select_->setObjectName(QStringLiteral("select%1").arg(n_));

    auto* healthFrame = new QGroupBox(Canopia::tr("HEALTH"));
    health_ = new QProgressBar;
    health_->setObjectName(QStringLiteral("Prog%1").arg(n_));
    health_->setRange(0, 100);
    (new QVBoxLayout(healthFrame))->addWidget(health_);

    auto* flowering = new QGroupBox(Canopia::tr("Flowering"));
    auto* fgrid = new QGridLayout(flowering);
    fgrid->setColumnStretch(3, 1);
    percent_ = valueLabel(QStringLiteral("percent"), n_, 70);
    ounces_ = valueLabel(QStringLiteral("ounces"), n_, 70);
    fgrid->addWidget(new QLabel(Canopia::tr("Percent Complete:")), 0, 0);
    fgrid->addWidget(percent_, 0, 1);
    fgrid->addWidget(new QLabel(Canopia::tr(" %")), 0, 2);
    fgrid->addWidget(new QLabel(Canopia::tr("Plant Yield:")), 1, 0);
    fgrid->addWidget(ounces_, 1, 1);
    fgrid->addWidget(new QLabel(Canopia::tr(" oz.")), 1, 2);

    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addWidget(select_);
    left->addWidget(healthFrame);
    left->addWidget(flowering);
    left->addStretch(1);

    // The day counter sits at the bottom right of the picture, where the welcome text says.
    picture_ = new PictureLabel;
    picture_->setObjectName(QStringLiteral("Picture%1").arg(n_));
    days_ = new QLabel;
    days_->setObjectName(QStringLiteral("D%1").arg(n_));
    days_->setToolTip(Canopia::tr("Days of growth"));
    auto* dayRow = new QHBoxLayout;
    dayRow->addStretch(1);
    dayRow->addWidget(new QLabel(Canopia::tr("PLANT %1 - DAY").arg(n_)));
    dayRow->addWidget(days_);
    // What the plant lacks now stands beside its picture.
    marks_ = new NeedMarks(n_);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(picture_, 1);
    pictureRow->addWidget(marks_);
    auto* right = new QVBoxLayout;
    right->addLayout(pictureRow, 1);
    right->addLayout(dayRow);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    connect(cycle_, &QLineEdit::textEdited, this, [this](const QString& t) {
        hub_.command(canopia::Command::CycleBox, n_, [&](Game& g) { canopia::typeCycle(g, n_, t.toStdString()); });
    });
    connect(select_, &QCheckBox::clicked, this, [this](bool on) {
        hub_.command(canopia::Command::SelectBox, n_, [&](Game& g) { canopia::selectPlant(g, n_, on); });
    });
    hub_.bind(cycle_, canopia::Command::CycleBox, n_);
    hub_.bind(select_, canopia::Command::SelectBox, n_);
    // Built after the grow room, the tab's controls would come last in its Tab order; they
    // follow the tab bar instead, where the player sees them.
    setTabOrder(this, cycle_);
    setTabOrder(cycle_, select_);
    ui::nameControls(this);
}

void PlantTabView::refreshView() {
    if (!isBuilt()) return;
    const auto& p = hub_.game().s.slot(n_);
    ui::setLabelText(days_, p.days.text());
    ui::setLabelText(strain_, p.strain);
    ui::setLabelText(status_, ui::gameText(std::string(canopia::wordOf(p.status))));
    ui::setTextKeepingCursor(cycle_, p.cycle);
    ui::setLabelText(light_, p.light);
    ui::setLabelText(watered_, ui::gameText(p.watered.text()));
    ui::setLabelText(nutrients_, ui::gameText(p.nutrients.text()));
    ui::setLabelText(height_, ui::rounded(p.height, ui::places::height));
    ui::setLabelText(potsize_, ui::gameText(std::string(canopia::wordOf(p.potsize))));
    ui::setLabelText(ph_, p.phReading);
    select_->setChecked(p.selected);
    health_->setValue(std::clamp(p.bar, 0, 100));
    ui::setLabelText(percent_, ui::rounded(p.percent, ui::places::percent));
    ui::setLabelText(ounces_, ui::rounded(p.ounces, ui::places::ounces));
    const QPixmap picture = hub_.strainPicture(p.picture);
    picture_->setPicture(picture);
    // A picture that should be there and is not: the player learns where it was looked for.
    picture_->setMissingText(p.picture.empty() || !picture.isNull() ? QString() : ui::missingPictureText(p.picture));
    marks_->showNeeds(hub_.game().s);
}
