// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CheatWindow.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "progress/Cheats.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Game;

namespace {

// Every typed character shows as "*", whatever the platform's own mask is.
class StarMask : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override {
        // The hint is the mask character's code, returned as an int.
        if (hint == QStyle::SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

} // namespace

CheatWindow::CheatWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Cheat, Canopia::tr("Cheat Passwords"), parent, false) {
    code_ = new QLineEdit;
    code_->setObjectName(QStringLiteral("Text1"));
    code_->setAccessibleName(Canopia::tr("Cheat password"));
    auto* mask = new StarMask;
    // The line edit does not own a style set on it; parenting the style to it ties their lifetimes
    // together.
    mask->setParent(code_);
    code_->setStyle(mask);
    code_->setEchoMode(QLineEdit::Password);

    description_ = new QPlainTextEdit;
    description_->setObjectName(QStringLiteral("Text2"));
    description_->setAccessibleName(Canopia::tr("What the cheat does"));
    description_->setReadOnly(true);
    description_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    description_->setFixedHeight(90);
    ui::lookReadOnly(description_);

    auto* frame = new QGroupBox(Canopia::tr("Activate"));
    auto* fl = new QVBoxLayout(frame);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("prog1"));
    progress_->setRange(0, canopia::kCheatProgressMax);
    progress_->setTextVisible(false);
    // Empty from the start, as the state has it; Qt's own start value (below the range) would
    // give a screen reader no value at all.
    progress_->setValue(shownProgress_);
    fl->addWidget(progress_);

    activate_ = ui::namedButton(Canopia::tr("Activate Cheat"), QStringLiteral("OKButton"));
    auto* cancel = ui::namedButton(Canopia::tr("Cancel"), QStringLiteral("CancelButton"));
    QDialogButtonBox* buttons = ui::buttonBox({{activate_, QDialogButtonBox::AcceptRole},
                                               {cancel, QDialogButtonBox::RejectRole}},
                                              activate_);

    auto* top = new QVBoxLayout(this);
    top->addWidget(code_);
    top->addWidget(description_);
    top->addWidget(frame);
    top->addWidget(buttons);
    setFixedWidth(380);

    fill_.setDuration(350);
    // The animation interpolates integers from the start value to the end value over 350 ms, and
    // each step moves the bar.
    connect(&fill_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { progress_->setValue(v.toInt()); });

    // textEdited fires only on the player's typing, not on setTextKeepingCursor() in
    // refreshView(). Showing the game's code therefore never sends a command back.
    connect(code_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The text is copied into a std::string held by the lambda, so the command does not depend
        // on the signal's argument.
        this->hub().command(canopia::Command::CheatWindow,
                            [t = text.toStdString()](Game& g) { canopia::editCheatCode(g, t); });
    });
    connect(activate_, &QPushButton::clicked, this,
            [this] { this->hub().command(canopia::Command::ActivateCheat, canopia::activateCheat); });
    this->hub().bind(activate_, canopia::Command::ActivateCheat);
    connect(cancel, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    // The widgets start out showing the game's current cheat state.
    refreshView();
}

void CheatWindow::refreshView() {
    const auto& w = game().s.cheat;
    ui::setTextKeepingCursor(code_, w.code);
    const QString text = ui::gameText(w.description);
    // Setting unchanged text would reset the description's cursor and scroll position, so it is
    // compared first.
    if (description_->toPlainText() != text) description_->setPlainText(text);
    if (w.progress != shownProgress_) {
        // Any running fill is stopped first, so an older animation cannot overwrite the new value.
        fill_.stop();
        // Only a rise in a visible window animates. For example, 2 to 5 runs up over 350 ms, while
        // 5 to 0, or any change while hidden, is set at once.
        if (w.progress > shownProgress_ && isVisible()) {
            fill_.setStartValue(shownProgress_);
            fill_.setEndValue(w.progress);
            fill_.start();
        } else {
            progress_->setValue(w.progress);
        }
        // shownProgress_ records the target rather than the bar's current animated value, so the
        // next comparison is against the game's last progress.
        shownProgress_ = w.progress;
    }
}

// Cancel and Escape close the window through a game command.
void CheatWindow::closedByPlayer() { this->hub().command(canopia::Command::CheatWindow, canopia::closeCheatWindow); }
