// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Windows.h"
#include "progress/Help.h"
#include "ui/Translation.h"
#include "ui/UiText.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"

// The help text depends only on the topic clicked, not on the game state, so refreshView is empty
// and a refresh after a command leaves the shown text alone.
HelpWindow::HelpWindow(WindowHub& hub, QWidget* parent)
    : GameDialog(hub, canopia::win::Help, Canopia::tr("Canopia Help Section"), parent, true) {
    auto* topicsFrame = new QGroupBox(Canopia::tr("Help Topics"));
    auto* tl = new QVBoxLayout(topicsFrame);
    // Each radio button's id is its topic index, so idClicked hands showTopic the index into
    // helpTopics directly.
    topics_ = new QButtonGroup(this);
    const auto& topics = canopia::helpTopics();
    for (int i = 0; i < canopia::kHelpTopics; ++i) {
        auto* r = new QRadioButton(ui::gameText(topics[static_cast<size_t>(i)].caption));
        r->setObjectName(QString::fromLatin1(topics[static_cast<size_t>(i)].option));
        topics_->addButton(r, i);
        tl->addWidget(r);
    }
    tl->addStretch(1);
    auto* note = new QLabel(Canopia::tr("For news, more seeds and the online forum about Canopia, visit us at ") +
                            QString::fromLatin1(canopia::kMakerWebSite));
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tl->addWidget(note);
    // The topic column gets a fixed width of at least 230 pixels, so resizing the window only
    // widens the text box.
    topicsFrame->setFixedWidth(std::max(230, topicsFrame->minimumSizeHint().width()));   // a longer caption widens it

    auto* infoFrame = new QGroupBox(Canopia::tr("Help Information"));
    auto* il = new QVBoxLayout(infoFrame);
    rich_ = new QTextBrowser;
    rich_->setObjectName(QStringLiteral("rich"));
    rich_->setReadOnly(true);
    // Links are never followed, so a click in the text cannot replace the topic with another page.
    rich_->setOpenLinks(false);
    rich_->setLineWrapMode(QTextEdit::WidgetWidth);
    rich_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ui::lookReadOnly(rich_);
    il->addWidget(rich_);

    auto* top = new QHBoxLayout(this);
    top->addWidget(topicsFrame);
    top->addWidget(infoFrame, 1);
    // This is only the starting size: the window keeps its close box and is never fixed, so the
    // player can resize it.
    resize(760, 520);

    connect(topics_, &QButtonGroup::idClicked, this, &HelpWindow::showTopic);
}

// The help files are plain text; each topic replaces what the box showed before.
void HelpWindow::showTopic(int index) {
    // Ids come only from the buttons made above, 0 to kHelpTopics − 1; the guard keeps any other
    // value from indexing past the topic table.
    if (index < 0 || index >= canopia::kHelpTopics) return;
    rich_->setPlainText(ui::gameText(canopia::helpTopicText(canopia::helpTopics()[static_cast<size_t>(index)])));
    // The view starts at the top of the new topic rather than wherever the cursor was left.
    rich_->moveCursor(QTextCursor::Start);
}
