// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WateringWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;
using canopia::WateringMethod;
namespace text = canopia::wateringText;

namespace {

// The option buttons in the order of their captions.
constexpr std::array<WateringMethod, 4> kMethods{WateringMethod::Spray, WateringMethod::Watering,
                                                 WateringMethod::Soak, WateringMethod::None};

// The window's captions arrive from the game in English and go through gameText, so they follow
// the catalogue like any other game text.
QString latin(const char* s) { return ui::gameText(s); }

// The marks under a nutrient slider: 0.0 at its left end, 1.0 in the middle, 2.0 at its right.
QWidget* scaleUnder() {
    auto* scale = new QWidget;
    auto* h = new QHBoxLayout(scale);
    h->setContentsMargins(0, 0, 0, 0);
    // Each mark gets equal stretch; the first is aligned left and the last right, so they sit
    // under the slider's two ends, and the others are centred between.
    for (size_t k = 0; k < text::Scale.size(); ++k) {
        auto* mark = new QLabel(latin(text::Scale[k]));
        mark->setAlignment(k == 0 ? Qt::AlignLeft : k + 1 == text::Scale.size() ? Qt::AlignRight : Qt::AlignHCenter);
        h->addWidget(mark, 1);
    }
    return scale;
}

} // namespace

WateringWindow::WateringWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Watering, latin(text::Title), parent, false) {
    auto* ok = ui::namedButton(Canopia::tr("OK"), QStringLiteral("OKButton"));
    auto* cancel = ui::namedButton(Canopia::tr("Cancel"), QStringLiteral("CancelButton"));
    QDialogButtonBox* buttons =
        ui::buttonBox({{ok, QDialogButtonBox::AcceptRole}, {cancel, QDialogButtonBox::RejectRole}}, ok);

    auto* upper = new QHBoxLayout;
    upper->addWidget(buildMethodFrame(), 1);
    upper->addWidget(buildMoistureFrame());

    auto* top = new QVBoxLayout(this);
    top->addLayout(upper);
    top->addWidget(buildNutrientFrame(), 1);
    top->addWidget(buttons);

    // OK only runs wateringOk through the hub as a WateringWindow command.
    connect(ok, &QPushButton::clicked, this,
            [this] { this->hub().command(canopia::Command::WateringWindow, canopia::wateringOk); });
    // Cancel takes the same path as any close by the player, which sends wateringCancel.
    connect(cancel, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

QWidget* WateringWindow::buildMethodFrame() {
    auto* frame = new QGroupBox(latin(text::MethodFrame));
    auto* column = new QVBoxLayout(frame);
    // Option k + 1 stands for kMethods[k], so the captions in text::Methods must keep that order.
    for (size_t k = 0; k < methods_.size(); ++k) {
        auto* option = new QRadioButton(latin(text::Methods[k]));
        option->setObjectName(QStringLiteral("Option%1").arg(k + 1));
        option->setAutoExclusive(false);   // the state says which method is chosen, if any
        methods_[k] = option;
        column->addWidget(option);
        const WateringMethod m = kMethods[k];
        // A click only sends its method to the game; refreshView then marks each option from
        // wateringMethod, so the state decides which one shows.
        connect(option, &QRadioButton::clicked, this, [this, m] {
            this->hub().command(canopia::Command::WateringWindow, [m](Game& g) { canopia::wateringChooseMethod(g, m); });
        });
    }
    column->addStretch(1);
    return frame;
}

QWidget* WateringWindow::buildMoistureFrame() {
    auto* frame = new QGroupBox(latin(text::MoistureFrame));
    auto* grid = new QGridLayout(frame);
    for (int n = 1; n <= canopia::kSlots; ++n) {
        QLabel* box = ui::valueBox(QStringLiteral("moi%1").arg(n), 60);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Slot n's box is moisture_[n - 1], the index refreshView fills it by.
        moisture_[static_cast<size_t>(n - 1)] = box;
        grid->addWidget(new QLabel(Canopia::tr("Plant %1").arg(n)), n - 1, 0);
        grid->addWidget(box, n - 1, 1);
    }
    return frame;
}

QWidget* WateringWindow::buildNutrientFrame() {
    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("nutrients"));
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(0);
    auto* unit = ui::columnHeading(latin(text::ScaleUnit));
    unit->setAlignment(Qt::AlignHCenter);
    grid->addWidget(unit, 0, 1);
    for (int k = 1; k <= canopia::kNutrientSliders; ++k) {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QStringLiteral("Slider%1").arg(k));
        // A page step of 1 makes a click on the groove move one notch, like the arrow keys.
        slider->setRange(0, canopia::kSliderMax);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setMinimumWidth(220);
        slider->setAccessibleName(latin(text::Key[static_cast<size_t>(k - 1)]));
        sliders_[static_cast<size_t>(k - 1)] = slider;
        // Each slider takes two grid rows, itself and its marks: slider 1 rows 1 and 2, slider 2
        // rows 3 and 4, row 0 holding the unit heading.
        const int row = 1 + 2 * (k - 1);
        grid->addWidget(ui::columnHeading(latin(text::Sliders[static_cast<size_t>(k - 1)])), row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(scaleUnder(), row + 1, 1);
        grid->setRowMinimumHeight(row + 1, 24);
        // Every change of position, dragged or keyed, is sent to the game at once as slider k's
        // new value.
        connect(slider, &QSlider::valueChanged, this, [this, k](int position) {
            this->hub().command(canopia::Command::WateringWindow,
                                [k, position](Game& g) { canopia::wateringSetSlider(g, k, position); });
        });
    }

    auto* key = new QVBoxLayout;
    for (const char* line : text::Key) key->addWidget(new QLabel(latin(line)));
    key->addSpacing(8);
    auto* info = new QLabel(latin(text::Information));
    info->setObjectName(QStringLiteral("information"));
    info->setWordWrap(true);
    info->setMinimumWidth(220);
    key->addWidget(info);
    key->addStretch(1);
    grid->setColumnMinimumWidth(2, 16);
    // The key spans row 0 and both rows of every slider, 2 * kNutrientSliders + 1 rows in all, in
    // column 3 beyond the 16-pixel gap of column 2.
    grid->addLayout(key, 0, 3, 2 * canopia::kNutrientSliders + 1, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

void WateringWindow::closedByPlayer() { this->hub().command(canopia::wateringCancel); }

void WateringWindow::refreshView() {
    const auto& s = game().s;
    const WateringMethod chosen = canopia::wateringMethod(s);
    // An option is marked only when the state's method is its own, so none shows marked when
    // wateringMethod matches no button.
    for (size_t k = 0; k < methods_.size(); ++k) ui::showOption(methods_[k], chosen == kMethods[k]);
    for (int n = 1; n <= canopia::kSlots; ++n)
        ui::setLabelText(moisture_[static_cast<size_t>(n - 1)], ui::roundedNumberText(canopia::moistureBox(s, n), ui::places::fixed4));
    for (int k = 1; k <= canopia::kNutrientSliders; ++k) {
        QSlider* slider = sliders_[static_cast<size_t>(k - 1)];
        // Blocking the slider's signals keeps setValue from firing valueChanged, which would send
        // the state's own position back to the game as a player's move.
        const QSignalBlocker block(slider);
        slider->setValue(canopia::wateringSlider(s, k));
    }
}
