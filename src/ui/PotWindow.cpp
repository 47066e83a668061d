#include "ui/PotWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "lifecycle/Potting.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Command;
using canopia::Game;

PotWindow::PotWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Pots, QStringLiteral("Pot Size"), parent, false) {
    auto* ok = ui::namedButton(QStringLiteral("OK"), QStringLiteral("OK"));
    auto* cancel = ui::namedButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"));
    auto* buy = ui::namedButton(QStringLiteral("Buy Compost/Pots"), QStringLiteral("BuyCompost"));
    QDialogButtonBox* buttons = ui::buttonBox({{ok, QDialogButtonBox::AcceptRole},
                                               {cancel, QDialogButtonBox::RejectRole},
                                               {buy, QDialogButtonBox::ActionRole}},
                                              ok);

    auto* lower = new QHBoxLayout;
    lower->addWidget(buildSizeFrame(), 1);
    lower->addWidget(buildMixFrame());

    auto* top = new QVBoxLayout(this);
    top->addWidget(buildCompostFrame(), 1);
    top->addLayout(lower);
    top->addWidget(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::PotWindow, canopia::potOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { closedByPlayer(); });
    connect(buy, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::PotWindow, canopia::potWindowBuy);
        this->hub().raise(QString::fromLatin1(canopia::win::CompostShop));
    });

    refreshView();
}

QWidget* PotWindow::buildCompostFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Medium Compost"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    grid->addWidget(ui::columnHeading(QStringLiteral("Available Types")), 0, 0);
    grid->addWidget(ui::columnHeading(QStringLiteral("Select")), 0, 1, Qt::AlignHCenter);
    grid->addWidget(ui::columnHeading(QStringLiteral("Contents")), 0, 2);
    for (int k = 1; k <= canopia::kCompostBags; ++k) {
        Bag& bag = bags_[static_cast<size_t>(k - 1)];
        bag.type = ui::valueBox(QStringLiteral("bagType%1").arg(k), 170);
        bag.select = new QRadioButton;
        bag.select->setObjectName(QStringLiteral("bag%1").arg(k));
        bag.select->setAutoExclusive(false);   // the state says which bag is chosen
        bag.select->setAccessibleName(QStringLiteral("Select compost bag %1").arg(k));
        bag.contents = new QLabel;
        bag.contents->setObjectName(QStringLiteral("contents%1").arg(k));
        bag.contents->setMinimumWidth(bag.contents->fontMetrics().horizontalAdvance(QStringLiteral("Nearly Empty")));
        bag.discard = ui::namedButton(QStringLiteral("Discard"), QStringLiteral("discard%1").arg(k));
        grid->addWidget(bag.type, k, 0);
        grid->addWidget(bag.select, k, 1, Qt::AlignHCenter);
        grid->addWidget(bag.contents, k, 2);
        grid->addWidget(bag.discard, k, 3);
        connect(bag.select, &QRadioButton::clicked, this,
                [this, k] { this->hub().command(canopia::Command::CompostBag, k, [k](Game& g) { canopia::potChooseBag(g, k); }); });
        connect(bag.discard, &QPushButton::clicked, this,
                [this, k] { this->hub().command(canopia::Command::DiscardBag, k, [k](Game& g) { canopia::discardBag(g, k); }); });
    }
    return frame;
}

QWidget* PotWindow::buildSizeFrame() {
    static const char* const captions[canopia::kPotSizes] = {"3.5\" pot", "5.0\" pot", "1 gallon container",
                                                             "3 gallon container"};
    auto* frame = new QGroupBox(QStringLiteral("Medium Size"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    for (int k = 1; k <= canopia::kPotSizes; ++k) {
        Size& size = sizes_[static_cast<size_t>(k - 1)];
        size.select = new QRadioButton(QString::fromLatin1(captions[k - 1]));
        size.select->setObjectName(QStringLiteral("size%1").arg(k));
        size.select->setAutoExclusive(false);   // the state says which size is chosen
        size.count = ui::valueBox(QStringLiteral("count%1").arg(k));
        size.count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(size.select, k - 1, 0);
        grid->addWidget(size.count, k - 1, 1);
        connect(size.select, &QRadioButton::clicked, this,
                [this, k] { this->hub().command(canopia::Command::PotSize, k, [k](Game& g) { canopia::potChooseSize(g, k); }); });
    }
    return frame;
}

QWidget* PotWindow::buildMixFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Additional Mix"));
    auto* column = new QVBoxLayout(frame);
    vermiculite_ = new QCheckBox(QStringLiteral("Add Vermiculite"));
    vermiculite_->setObjectName(QStringLiteral("vermiculite"));
    perlite_ = new QCheckBox(QStringLiteral("Add Perlite"));
    perlite_->setObjectName(QStringLiteral("perlite"));
    column->addWidget(vermiculite_);
    column->addWidget(perlite_);
    column->addStretch(1);
    connect(vermiculite_, &QCheckBox::clicked, this,
            [this](bool on) { this->hub().command(canopia::Command::AddVermiculite, [on](Game& g) { canopia::potSetVermiculite(g, on); }); });
    connect(perlite_, &QCheckBox::clicked, this,
            [this](bool on) { this->hub().command(canopia::Command::AddPerlite, [on](Game& g) { canopia::potSetPerlite(g, on); }); });
    return frame;
}

void PotWindow::closedByPlayer() { this->hub().command(canopia::closePotWindow); }

void PotWindow::refreshView() {
    const auto& pots = game().s.pots;
    for (size_t k = 0; k < bags_.size(); ++k) {
        const auto& stock = pots.bags[k];
        const Bag& bag = bags_[k];
        ui::setLabelText(bag.type, stock.type);
        const int row = static_cast<int>(k) + 1;
        ui::showOption(bag.select, stock.chosen);
        hub().enable(bag.select, Command::CompostBag, row);
        ui::setLabelText(bag.contents, std::string(canopia::wordOf(stock.contents())));
        hub().enable(bag.discard, Command::DiscardBag, row);
    }
    for (size_t k = 0; k < sizes_.size(); ++k) {
        const auto& stock = pots.sizes[k];
        ui::showOption(sizes_[k].select, stock.chosen);
        hub().enable(sizes_[k].select, Command::PotSize, static_cast<int>(k) + 1);
        ui::setLabelText(sizes_[k].count, QString::number(stock.count));
    }
    ui::showOption(vermiculite_, pots.addVermiculite);
    hub().enable(vermiculite_, Command::AddVermiculite);
    ui::showOption(perlite_, pots.addPerlite);
    hub().enable(perlite_, Command::AddPerlite);
}
