#include "ui/HarvestWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "economy/Harvest.h"
#include "engine/Game.h"
#include "engine/Windows.h"
#include "state/Values.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Command;
using canopia::Game;

HarvestWindow::HarvestWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Harvesting, QStringLiteral("Harvesting"), parent, true) {
    auto* harvest = ui::namedButton(QStringLiteral("Harvest"), QStringLiteral("Harvest"));
    auto* sell = ui::namedButton(QStringLiteral("Sell"), QStringLiteral("Sell"));
    auto* done = ui::namedButton(QStringLiteral("Done"), QStringLiteral("Done"));
    QDialogButtonBox* buttons = ui::buttonBox({{harvest, QDialogButtonBox::ActionRole},
                                               {sell, QDialogButtonBox::ActionRole},
                                               {done, QDialogButtonBox::RejectRole}},
                                              done);

    auto* moneyFrame = new QGroupBox(QStringLiteral("Money"));
    money_ = ui::valueBox(QStringLiteral("money"), 90);
    money_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* mv = new QVBoxLayout(moneyFrame);
    mv->addWidget(money_);
    mv->addStretch(1);

    auto* upper = new QHBoxLayout;
    upper->addWidget(buildPlantFrame(), 1);
    upper->addWidget(moneyFrame);

    auto* top = new QVBoxLayout(this);
    top->addLayout(upper);
    top->addWidget(buildStashFrame(), 1);
    top->addWidget(buttons);

    connect(harvest, &QPushButton::clicked, this,
            [this] { this->hub().command(Command::HarvestWindow, canopia::harvestPlant); });
    connect(sell, &QPushButton::clicked, this,
            [this] { this->hub().command(Command::HarvestWindow, canopia::sellMarked); });
    connect(done, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

QWidget* HarvestWindow::buildPlantFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Plants"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    grid->addWidget(ui::columnHeading(QStringLiteral("Ounces")), 0, 1);
    // Wide enough for the longest strain name, so the window keeps its size as plants come and go.
    const int captionWidth = fontMetrics().horizontalAdvance(QStringLiteral("California Orange Bud")) + 30;
    for (int n = 1; n <= canopia::kSlots; ++n) {
        Plant& plant = plants_[static_cast<size_t>(n - 1)];
        plant.option = new QRadioButton;
        plant.option->setObjectName(QStringLiteral("plant%1").arg(n));
        plant.option->setAutoExclusive(false);   // the state says which plant is chosen
        plant.option->setMinimumWidth(captionWidth);
        plant.ounces = ui::valueBox(QStringLiteral("weight%1").arg(n), 60);
        plant.ounces->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(plant.option, n, 0);
        grid->addWidget(plant.ounces, n, 1);
        connect(plant.option, &QRadioButton::clicked, this, [this, n] {
            this->hub().command(Command::HarvestPlant, n, [n](Game& g) { canopia::chooseHarvestPlant(g, n); });
        });
    }
    return frame;
}

QWidget* HarvestWindow::buildStashFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Stash"));
    auto* column = new QVBoxLayout(frame);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->addWidget(ui::columnHeading(QStringLiteral("Harvested Strain")), 0, 0);
    grid->addWidget(ui::columnHeading(QStringLiteral("Oz.")), 0, 1);
    grid->addWidget(ui::columnHeading(QStringLiteral("Value")), 0, 2);
    grid->addWidget(ui::columnHeading(QStringLiteral("Sell")), 0, 3, Qt::AlignHCenter);
    for (int k = 1; k <= canopia::kStashRows; ++k) {
        Row& row = rows_[static_cast<size_t>(k - 1)];
        row.strain = ui::valueBox(QStringLiteral("hstrain%1").arg(k), 170);
        row.oz = ui::valueBox(QStringLiteral("oz%1").arg(k), 60);
        row.value = ui::valueBox(QStringLiteral("value%1").arg(k), 80);
        row.oz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.mark = new QCheckBox;
        row.mark->setObjectName(QStringLiteral("sell%1").arg(k));
        row.mark->setAccessibleName(QStringLiteral("Sell stash row %1").arg(k));
        grid->addWidget(row.strain, k, 0);
        grid->addWidget(row.oz, k, 1);
        grid->addWidget(row.value, k, 2);
        grid->addWidget(row.mark, k, 3, Qt::AlignHCenter);
        connect(row.mark, &QCheckBox::clicked, this, [this, k](bool on) {
            this->hub().command(Command::SaleMark, k, [k, on](Game& g) { canopia::markForSale(g, k, on); });
        });
    }
    column->addLayout(grid);
    auto* note = new QLabel(QStringLiteral(
        "Note: The value of your harvested plants will change regularly, refer to the market form for more information."));
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    column->addWidget(note);
    return frame;
}

void HarvestWindow::closedByPlayer() { this->hub().command(canopia::closeHarvestWindow); }

void HarvestWindow::refreshView() {
    const auto& w = game().s.harvest;
    for (size_t n = 0; n < plants_.size(); ++n) {
        const QString caption = ui::qs(w.plantCaption[n]);
        if (plants_[n].option->text() != caption) plants_[n].option->setText(caption);
        ui::showOption(plants_[n].option, w.selectedPlant == static_cast<int>(n) + 1);
        hub().enable(plants_[n].option, Command::HarvestPlant, static_cast<int>(n) + 1);
        ui::setLabelText(plants_[n].ounces, ui::roundedNumberText(w.weight[n], ui::places::ounces));
    }
    for (size_t k = 0; k < rows_.size(); ++k) {
        const canopia::StashRow& row = w.stash[k];
        ui::setLabelText(rows_[k].strain, row.hstrain);
        ui::setLabelText(rows_[k].oz, ui::rounded(row.oz, ui::places::ounces));
        ui::setLabelText(rows_[k].value, ui::rounded(row.value, ui::places::money));
        ui::showOption(rows_[k].mark, row.marked);
        hub().enable(rows_[k].mark, Command::SaleMark, static_cast<int>(k) + 1);
    }
    ui::setLabelText(money_, w.money);
}
