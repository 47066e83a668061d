#include "ui/SeedWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "lifecycle/Germination.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

SeedWindow::SeedWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Seeds, QStringLiteral("Seeds"), parent, false) {
    auto* frame = new QGroupBox(QStringLiteral("Seed Stock"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    grid->addWidget(ui::columnHeading(QStringLiteral("Strain")), 0, 0);
    grid->addWidget(ui::columnHeading(QStringLiteral("Quantity")), 0, 1);
    grid->addWidget(ui::columnHeading(QStringLiteral("Select")), 0, 2, Qt::AlignHCenter);
    for (int k = 1; k <= canopia::kSeedRows; ++k) {
        Row& row = rows_[static_cast<size_t>(k - 1)];
        row.strain = ui::valueBox(QStringLiteral("strain%1").arg(k), 150);
        row.quantity = ui::valueBox(QStringLiteral("quantity%1").arg(k), 60);
        row.quantity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The state decides which row is chosen, none at first, which Qt's automatic
        // exclusivity cannot show.
        row.select = new QRadioButton;
        row.select->setObjectName(QStringLiteral("check%1").arg(k));
        row.select->setAutoExclusive(false);
        row.select->setAccessibleName(QStringLiteral("Select seed row %1").arg(k));
        grid->addWidget(row.strain, k, 0);
        grid->addWidget(row.quantity, k, 1);
        grid->addWidget(row.select, k, 2, Qt::AlignHCenter);
        connect(row.select, &QRadioButton::clicked, this,
                [this, k] { this->hub().command(canopia::Command::SeedRow, k, [k](Game& g) { canopia::chooseSeedRow(g, k); }); });
    }

    auto* germinate = ui::namedButton(QStringLiteral("Germinate"), QStringLiteral("Germinate"));
    auto* buy = ui::namedButton(QStringLiteral("Buy"), QStringLiteral("Buy"));
    auto* close = ui::namedButton(QStringLiteral("Close"), QStringLiteral("Close"));
    // Enter closes; using a seed takes a deliberate click.
    QDialogButtonBox* buttons = ui::buttonBox({{germinate, QDialogButtonBox::AcceptRole},
                                               {buy, QDialogButtonBox::ActionRole},
                                               {close, QDialogButtonBox::RejectRole}},
                                              close);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame, 1);
    top->addWidget(buttons);

    connect(germinate, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::SeedWindow, canopia::germinate); });
    connect(buy, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::SeedWindow, canopia::seedWindowBuy);
        this->hub().raise(QString::fromLatin1(canopia::win::SeedShop));
    });
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

void SeedWindow::closedByPlayer() { this->hub().command(canopia::closeSeedWindow); }

void SeedWindow::refreshView() {
    const auto& seeds = game().s.seeds;
    for (size_t k = 0; k < rows_.size(); ++k) {
        const auto& stock = seeds[k];
        const Row& row = rows_[k];
        ui::setLabelText(row.strain, stock.strain);
        // A free row shows no count.
        ui::setLabelText(row.quantity, stock.strain.empty() ? QString() : QString::number(stock.quantity));
        ui::showOption(row.select, stock.chosen);
        hub().enable(row.select, canopia::Command::SeedRow, static_cast<int>(k) + 1);
    }
}
