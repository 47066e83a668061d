#include "ui/LightingWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "lifecycle/Lighting.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

LightingWindow::LightingWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Lighting, QStringLiteral("Plant Lighting"), parent, true) {
    auto* frame = new QGroupBox(QStringLiteral("Lights"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    grid->addWidget(ui::columnHeading(QStringLiteral("Available Types")), 0, 0);
    grid->addWidget(ui::columnHeading(QStringLiteral("Select")), 0, 1, Qt::AlignHCenter);
    for (int k = 1; k <= canopia::kLampRows; ++k) {
        Row& row = rows_[static_cast<size_t>(k - 1)];
        row.type = ui::valueBox(QStringLiteral("lamp%1").arg(k), 150);
        row.select = new QRadioButton;
        row.select->setObjectName(QStringLiteral("lampSelect%1").arg(k));
        row.select->setAutoExclusive(false);   // the state says which lamp is chosen
        row.select->setAccessibleName(QStringLiteral("Select lamp %1").arg(k));
        grid->addWidget(row.type, k, 0);
        grid->addWidget(row.select, k, 1, Qt::AlignHCenter);
        connect(row.select, &QRadioButton::clicked, this,
                [this, k] { this->hub().command(canopia::Command::LampRow, k, [k](Game& g) { canopia::chooseLampRow(g, k); }); });
    }

    auto* ok = ui::namedButton(QStringLiteral("OK"), QStringLiteral("OK"));
    auto* buy = ui::namedButton(QStringLiteral("Buy"), QStringLiteral("Buy"));
    auto* close = ui::namedButton(QStringLiteral("Close"), QStringLiteral("Close"));
    QDialogButtonBox* buttons = ui::buttonBox({{ok, QDialogButtonBox::AcceptRole},
                                               {buy, QDialogButtonBox::ActionRole},
                                               {close, QDialogButtonBox::RejectRole}},
                                              ok);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    top->addWidget(buttons);
    // Stretched, the rows of lamps drift apart from their captions and buttons.
    keepLayoutFixed();

    connect(ok, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::LightingWindow, canopia::lightingOk); });
    connect(buy, &QPushButton::clicked, this, [this] {
        this->hub().command(canopia::Command::LightingWindow, canopia::lightingWindowBuy);
        this->hub().raise(QString::fromLatin1(canopia::win::LightShop));
    });
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

void LightingWindow::closedByPlayer() { this->hub().command(canopia::closeLightingWindow); }

void LightingWindow::refreshView() {
    const auto& lamps = game().s.lighting.lamps;
    for (size_t k = 0; k < rows_.size(); ++k) {
        ui::setLabelText(rows_[k].type, lamps[k].type);
        ui::showOption(rows_[k].select, lamps[k].chosen);
        hub().enable(rows_[k].select, canopia::Command::LampRow, static_cast<int>(k) + 1);
    }
}
