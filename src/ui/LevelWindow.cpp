// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LevelWindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "progress/NewGame.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"
#include "ui/UiText.h"

using canopia::Game;

LevelWindow::LevelWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Level, Canopia::tr("Set Level"), parent, true) {
    auto* title = new QLabel(Canopia::tr("Level"));
    title->setObjectName(QStringLiteral("Label1"));
    QFont f = title->font();
    f.setBold(true);
    // The heading is bold and half again the default font size.
    f.setPointSizeF(f.pointSizeF() * 1.5);
    title->setFont(f);

    auto* text = new QLabel(Canopia::tr(
        "Please select your level in relation to growing and program knowledge, this will determine the help you recieve thoughout your grow. "));
    text->setWordWrap(true);

    auto* options = new QVBoxLayout;
    levels_ = new QButtonGroup(this);
    // The captions are only marked for translation here; they are translated as each button is
    // made.
    const char* captions[] = {QT_TRANSLATE_NOOP("Canopia", "Novice (level 1)"), QT_TRANSLATE_NOOP("Canopia", "Intermediate (level 2)"), QT_TRANSLATE_NOOP("Canopia", "Expert (level 3)")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(Canopia::tr(captions[i]));
        r->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // Button ids run from 1 to 3, the level numbers themselves, so levelChoose receives the
        // level and refreshView can look up the button by the state's option without converting.
        levels_->addButton(r, i + 1);
        options->addWidget(r);
    }

    auto* ok = ui::namedButton(Canopia::tr("OK"), QStringLiteral("OKButton"));
    QDialogButtonBox* buttons = ui::buttonBox({{ok, QDialogButtonBox::AcceptRole}}, ok);

    auto* top = new QVBoxLayout(this);
    top->addWidget(title);
    top->addWidget(text);
    top->addLayout(options);
    top->addWidget(buttons);
    // The minimum width keeps the wrapped explanation from making a narrow, tall window.
    setMinimumWidth(340);

    // A click sends its level to the game at once; OK runs its own command separately.
    connect(levels_, &QButtonGroup::idClicked, this,
            [this](int id) { this->hub().command(canopia::Command::LevelWindow, [id](Game& g) { canopia::levelChoose(g, id); }); });
    connect(ok, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::LevelWindow, canopia::levelOk); });

    refreshView();
}

void LevelWindow::refreshView() {
    // An option with no button, such as 0, returns null and leaves the buttons as they are. The
    // isChecked test avoids ticking a button that is already ticked.
    if (auto* b = levels_->button(game().s.levelWindow.option); b && !b->isChecked()) b->setChecked(true);
}
