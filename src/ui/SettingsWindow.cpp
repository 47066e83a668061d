#include "ui/SettingsWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "progress/NewGame.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;
using canopia::SettingsBox;

namespace {

QLabel* helpLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return l;
}

} // namespace

SettingsWindow::SettingsWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Settings, QStringLiteral("Game Settings"), parent, false) {
    auto* frame = new QGroupBox(QStringLiteral("Game Settings"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(2, 1);

    budget_ = new QLineEdit;
    budget_->setObjectName(QStringLiteral("budget"));
    budget_->setMaxLength(3);
    budget_->setMaximumWidth(70);
    grid->addWidget(new QLabel(QStringLiteral("Grow Budget")), 0, 0);
    grid->addWidget(budget_, 0, 1);
    grid->addWidget(helpLabel(QStringLiteral("This sets the initial amount of money you will have to buy equipment and seeds. (£50-£300)")),
                    1, 0, 1, 3);
    grid->setRowMinimumHeight(2, 8);

    personal_ = new QLineEdit;
    personal_->setObjectName(QStringLiteral("personal"));
    personal_->setMaximumWidth(70);
    grid->addWidget(new QLabel(QStringLiteral("Personal Use")), 3, 0);
    grid->addWidget(personal_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("(grams per week)")), 3, 2);
    grid->addWidget(helpLabel(QStringLiteral("Handicap - A designated amount will be removed from your money or harvest simulating personal use.")),
                    4, 0, 1, 3);
    grid->setRowMinimumHeight(5, 8);

    auto* levelBox = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    levels_ = new QButtonGroup(this);
    const char* names[] = {"interm", "average", "expert"};
    const char* captions[] = {"Novice", "Intermediate", "Expert"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(captions[i]));
        r->setObjectName(QString::fromLatin1(names[i]));
        levels_->addButton(r, i + 1);
        options->addWidget(r);
    }
    levelBox->addLayout(options);
    levelBox->addWidget(helpLabel(QStringLiteral("The level will determine how much help will be given throughout the game, and how easy the game will be.")),
                        1);
    grid->addLayout(levelBox, 6, 0, 1, 3);

    // Enter presses OK whichever button was clicked last.
    ok_ = ui::namedButton(QStringLiteral("OK"), QStringLiteral("OKButton"));
    auto* cancel = ui::namedButton(QStringLiteral("Cancel"), QStringLiteral("CancelButton"));
    auto* byDefault = ui::namedButton(QStringLiteral("Default"), QStringLiteral("DefaultButton"));
    QDialogButtonBox* buttons = ui::buttonBox({{ok_, QDialogButtonBox::AcceptRole},
                                               {cancel, QDialogButtonBox::RejectRole},
                                               {byDefault, QDialogButtonBox::ResetRole}},
                                              ok_);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    frame->setMinimumWidth(440);
    top->addWidget(buttons);

    // Every edit goes to the game, which may turn the box into "0" at once.
    connect(budget_, &QLineEdit::textEdited, this, [this](const QString& t) {
        this->hub().command(canopia::Command::SettingsWindow, [&](Game& g) { canopia::settingsEdit(g, SettingsBox::Budget, t.toStdString()); });
    });
    connect(personal_, &QLineEdit::textEdited, this, [this](const QString& t) {
        this->hub().command(canopia::Command::SettingsWindow, [&](Game& g) { canopia::settingsEdit(g, SettingsBox::Personal, t.toStdString()); });
    });
    connect(levels_, &QButtonGroup::idClicked, this,
            [this](int id) { this->hub().command(canopia::Command::SettingsWindow, [id](Game& g) { canopia::settingsChooseLevel(g, id); }); });
    connect(byDefault, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::SettingsWindow, canopia::settingsDefault); });
    connect(ok_, &QPushButton::clicked, this, [this] { this->hub().command(canopia::Command::SettingsWindow, canopia::settingsOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { this->hub().command(canopia::settingsCancel); });

    refreshView();
}

void SettingsWindow::refreshView() {
    const auto& st = game().s.settings;
    ui::setTextKeepingCursor(budget_, st.budget);
    ui::setTextKeepingCursor(personal_, st.personal);
    if (auto* b = levels_->button(st.option); b && !b->isChecked()) b->setChecked(true);
}

void SettingsWindow::closedByPlayer() { this->hub().command(canopia::settingsCancel); }
