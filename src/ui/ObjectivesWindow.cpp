// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ObjectivesWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "state/Catalogue.h"
#include "ui/StrainPicture.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

using canopia::Command;

namespace {

// The ladder and the task boxes only report the game: the player can neither click nor tab
// into them, so they never look as if a click had done something. A click that reaches one
// all the same (an accessibility tool) is undone at once.
void showOnly(QAbstractButton* b) {
    // Mouse events pass through to the widget below, so a click on the button has no effect on it.
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With no focus the button is skipped by Tab as well.
    b->setFocusPolicy(Qt::NoFocus);
    // Drawn as every read-only value of the game is: on the window's own colour, not in the
    // white of a box that takes a click.
    ui::lookReadOnly(b);
}

// The font is taken by value and changed as a copy. For example a 10 pt font with factor 2.2 comes
// back at 22 pt, and factor 1.0 only sets the weight.
QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

} // namespace

// ---- Form8 ----------------------------------------------------------------------------------

ObjectivesWindow::ObjectivesWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Objectives, Canopia::tr("Canopia Objectives"), parent, false) {
    auto* ladder = new QGroupBox(Canopia::tr("Status"));
    ladder->setObjectName(QStringLiteral("ladder"));
    auto* lv = new QVBoxLayout(ladder);
    // The game's title options are read once here for captions, object names and bold type. Index
    // r must match titles_, so the list needs at least canopia::kTitles entries.
    const auto options = canopia::titleOptions(game().s);
    for (size_t r = 0; r < titles_.size(); ++r) {
        auto* b = new QRadioButton(ui::gameText(options[r].caption));
        b->setObjectName(QString::fromLatin1(options[r].option));
        b->setAutoExclusive(false);   // the state says which title is current
        if (options[r].bold) b->setFont(scaled(b->font(), 1.0, true));
        showOnly(b);
        // A click that still reaches the button has toggled it; refreshView at once sets it back
        // to what the state says.
        connect(b, &QAbstractButton::clicked, this, [this] { refreshView(); });
        titles_[r] = b;
        lv->addWidget(b);
    }
    auto* info = new QLabel(ui::gameText(canopia::objectivesInfoText()));
    info->setObjectName(QStringLiteral("info"));
    info->setWordWrap(true);
    lv->addSpacing(8);
    lv->addWidget(info);
    lv->addStretch(1);

    auto* taskFrame = new QGroupBox(Canopia::tr("Tasks"));
    auto* tv = new QVBoxLayout(taskFrame);
    // As with the titles, index t of the game's task boxes must match tasks_, so there must be at
    // least canopia::kTasks of them.
    const auto boxes = canopia::taskBoxes(game().s);
    for (size_t t = 0; t < tasks_.size(); ++t) {
        auto* c = new QCheckBox(ui::gameText(boxes[t].label));
        c->setObjectName(QString::fromLatin1(boxes[t].box));
        showOnly(c);
        // Undoes any click that gets through, as on the ladder.
        connect(c, &QAbstractButton::clicked, this, [this] { refreshView(); });
        tasks_[t] = c;
        tv->addWidget(c);
    }
    tv->addStretch(1);

    auto* strains = ui::namedButton(Canopia::tr("Strains Grown"), QStringLiteral("StrainsGrown"));
    auto* close = ui::namedButton(Canopia::tr("Close"), QStringLiteral("Close"));
    QDialogButtonBox* buttons = ui::buttonBox({{strains, QDialogButtonBox::ActionRole},
                                               {close, QDialogButtonBox::RejectRole}},
                                              close);

    // The tasks take all spare width, and the ladder keeps its own.
    auto* halves = new QHBoxLayout;
    halves->addWidget(ladder);
    halves->addWidget(taskFrame, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(halves, 1);
    top->addWidget(buttons);

    // The game is told to open Strains Grown first, and only then is the window raised.
    connect(strains, &QPushButton::clicked, this, [this] {
        this->hub().command(Command::ObjectivesWindow, canopia::openStrainsGrownWindow);
        this->hub().raise(QString::fromLatin1(canopia::win::StrainsGrown));
    });
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

void ObjectivesWindow::closedByPlayer() { this->hub().command(canopia::closeObjectivesWindow); }

// Reads fresh options from the state each time. A title is shown selected or not, and greyed by
// the hub when not enabled. A task box is only ticked or cleared.
void ObjectivesWindow::refreshView() {
    const auto options = canopia::titleOptions(game().s);
    for (size_t r = 0; r < titles_.size(); ++r) {
        ui::showOption(titles_[r], options[r].selected);
        hub().showGreyed(titles_[r], !options[r].enabled);
    }
    const auto boxes = canopia::taskBoxes(game().s);
    for (size_t t = 0; t < tasks_.size(); ++t) ui::showOption(tasks_[t], boxes[t].ticked);
}

// ---- Form9 ----------------------------------------------------------------------------------

StrainsWindow::StrainsWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::StrainsGrown, Canopia::tr("Strains Grown"), parent, false) {
    auto* frame = new QGroupBox(Canopia::tr("Strains Grown"));
    // Wide enough that a window manager shows the whole title.
    frame->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 2 + 60);
    auto* column = new QVBoxLayout(frame);
    const auto labels = canopia::strainLabels(game().s);
    for (size_t i = 0; i < labels_.size(); ++i) {
        auto* l = new QLabel(ui::gameText(labels[i].caption));
        l->setObjectName(QString::fromLatin1(labels[i].key));
        l->setTextFormat(Qt::PlainText);
        // Strains no shop sells have no label on show; their marks are kept all the same.
        if (labels[i].visible) {
            column->addWidget(l);
        } else {
            // A hidden label stays owned by the frame although it is not in the layout, so it is
            // freed with it. It is also kept in labels_, so refreshView still greys it.
            l->setParent(frame);
            l->hide();
        }
        labels_[i] = l;
    }

    auto* close = ui::namedButton(Canopia::tr("Close"), QStringLiteral("Close"));
    QDialogButtonBox* buttons = ui::buttonBox({{close, QDialogButtonBox::RejectRole}}, close);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame, 1);
    top->addWidget(buttons);
    connect(close, &QPushButton::clicked, this, [this] { closedByPlayer(); });

    refreshView();
}

void StrainsWindow::closedByPlayer() { this->hub().command(canopia::closeStrainsGrownWindow); }

// A strain not yet grown is greyed out.
void StrainsWindow::refreshView() {
    const auto labels = canopia::strainLabels(game().s);
    // Every label is greyed while its strain is not grown, the hidden ones included.
    for (size_t i = 0; i < labels_.size(); ++i) hub().showGreyed(labels_[i], !labels[i].grown);
}

// ---- frmSplash1 -----------------------------------------------------------------------------

CongratulationsScreen::CongratulationsScreen(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Congratulations, Canopia::tr("Canopia"), parent, false) {
    // A frameless dialog has no close box of its own.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const canopia::CongratulationsText& text = canopia::congratulationsText();

    auto* picture = new PictureLabel;
    picture->setObjectName(QStringLiteral("picture"));
    picture->setFixedSize(200, 260);
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The first strain of the catalogue crowns the winner.
    picture->setPicture(this->hub().strainPicture(std::string(canopia::strains().front().name)));

    // Builds one centred plain-text line of the game's words, with its font scaled by the factor
    // and bold as asked.
    const auto line = [](const char* words, const char* name, double factor, bool bold) {
        auto* l = new QLabel(ui::gameText(words));
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(scaled(l->font(), factor, bold));
        return l;
    };
    auto* heading = line(text.heading, "heading", 2.2, true);
    auto* line1 = line(text.line1, "line1", 1.3, false);
    auto* line2 = line(text.line2, "line2", 1.6, true);
    auto* invitation = line(text.invitation, "invitation", 1.0, false);
    invitation->setWordWrap(true);
    // The invitation wraps, and its minimum width keeps it from folding into a narrow column.
    invitation->setMinimumWidth(340);
    // The prize code is the largest type on the screen, at three times the normal size.
    auto* code = line(text.prizeCode, "prizeCode", 3.0, true);

    auto* words = new QVBoxLayout;
    words->addWidget(heading);
    words->addSpacing(6);
    words->addWidget(line1);
    words->addWidget(line2);
    words->addSpacing(12);
    words->addWidget(invitation);
    // The stretch pushes the prize code to the bottom, under the other lines.
    words->addStretch(1);
    words->addWidget(code);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(18, 18, 18, 18);
    top->setSpacing(18);
    top->addWidget(picture);
    top->addLayout(words, 1);
}

// A close request from the window manager is ignored, so the screen stays.
void CongratulationsScreen::closeEvent(QCloseEvent* event) { event->ignore(); }
// Keys are accepted and not passed to GameDialog, so no key reaches the dialog's own handling.
void CongratulationsScreen::keyPressEvent(QKeyEvent* event) { event->accept(); }

void CongratulationsScreen::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // What a click leads to is left to the game.
    this->hub().command(canopia::clickCongratulations);
}

// A frameless screen draws its own edge, so it does not melt into the window behind.
void CongratulationsScreen::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the edge is drawn on top.
    GameDialog::paintEvent(event);
    QPainter p(this);
    // The 4-pixel pen is centred on the path, so the rectangle is set 2 pixels in to keep the
    // whole line inside. For example, a 400×300 screen gets a rectangle at (2,2), 396×296, and its
    // edge covers pixels 0 to 4 on each side.
    p.setPen(QPen(palette().color(QPalette::Highlight), 4));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
}
