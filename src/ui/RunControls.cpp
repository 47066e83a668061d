// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RunControls.h"
#include "ui/Translation.h"
#include "ui/UiText.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/Game.h"
#include "turn/Needs.h"
#include "turn/RunUntilNeeded.h"
#include "ui/NeedMarks.h"
#include "ui/WindowHub.h"

namespace {

// Plain text, so a game word holding "<" or "&" is shown as written and not read as markup.
QLabel* statusLabel(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The main window is the QObject parent, so the controls live and die with it; the Hall of Fame is
// kept in the given folder.
RunControls::RunControls(WindowHub& hub, QMainWindow& window, const QString& folder)
    : QObject(&window), hub_(hub), window_(window),
      hall_(std::make_unique<canopia::HallOfFame>(folder.toStdString())) {
    panel_ = new QWidget;
    auto* h = new QHBoxLayout(panel_);
    h->setContentsMargins(0, 0, 0, 0);
    run_ = new QPushButton(Canopia::tr("Run"));
    run_->setObjectName(QStringLiteral("run"));
    run_->setToolTip(Canopia::tr("Press Done again and again until something needs you (Ctrl+R)"));
    // Like the window buttons: a click leaves the focus where it was, so Enter still presses
    // "Done".
    run_->setFocusPolicy(Qt::TabFocus);
    days_ = new QSpinBox;
    days_->setObjectName(QStringLiteral("runDays"));
    days_->setRange(canopia::kRunDaysMin, canopia::kRunDaysMax);
    days_->setSuffix(Canopia::tr(" days"));
    days_->setAccessibleName(Canopia::tr("Days to run at most"));
    days_->setToolTip(Canopia::tr("Run stops after this many days at the latest"));
    // A stored value that is not a number, or lies outside kRunDaysMin to kRunDaysMax, falls back
    // to kRunDaysDefault. For example, text that toInt cannot read leaves ok false, so the default
    // is shown.
    bool ok = false;
    const int kept = QSettings().value(QString::fromLatin1(kDaysSetting), canopia::kRunDaysDefault).toInt(&ok);
    days_->setValue(ok && kept >= canopia::kRunDaysMin && kept <= canopia::kRunDaysMax ? kept : canopia::kRunDaysDefault);
    h->addWidget(run_);
    h->addWidget(days_);
    // Both the button and the day count are bound to the Run command.
    hub_.bind(run_, canopia::Command::Run);
    hub_.bind(days_, canopia::Command::Run);
    connect(run_, &QPushButton::clicked, this, &RunControls::run);
    // Each change is saved at once, so the next start shows the last count chosen.
    connect(days_, &QSpinBox::valueChanged, this,
            [](int days) { QSettings().setValue(QString::fromLatin1(kDaysSetting), days); });
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &window_);
    // The shortcut goes through click(), which does nothing on a disabled button, so Ctrl+R obeys
    // the same state as the button itself.
    connect(key, &QShortcut::activated, run_, &QPushButton::click);

    stopped_ = statusLabel("runStopped");
    needing_ = statusLabel("plantsInNeed");
    // The stop note takes the stretch on the left, and the plants-in-need count stays at the right
    // edge.
    window_.statusBar()->addWidget(stopped_, 1);
    window_.statusBar()->addPermanentWidget(needing_);

    // An empty word from load means there is nothing to tell the player; any other word is shown
    // in the status bar.
    if (std::string word = hall_->load(); !word.empty()) note(ui::gameText(word));
    // After every hub refresh, a finished game is offered to the Hall of Fame and the needs count
    // is brought up to date.
    connect(&hub_, &WindowHub::refresh, this, &RunControls::afterCommand);
}

RunControls::~RunControls() = default;

void RunControls::addEntries(QMenu* view) {
    QAction* a = view->addAction(Canopia::tr("&Hall of Fame"));
    a->setObjectName(QStringLiteral("hallOfFame"));
    connect(a, &QAction::triggered, this, &RunControls::openHall);
}

void RunControls::note(const QString& text) { stopped_->setText(text); }

// Must run while the game being left is still in the hub, so keepLeftGame can record it before it
// is replaced.
void RunControls::beforeNewGame() {
    if (std::string word = canopia::keepLeftGame(hub_.game(), *hall_); !word.empty()) note(ui::gameText(word));
}

// The hub may not run the closure, so ran tells whether result holds anything; when the closure
// did not run, no note is shown.
void RunControls::run() {
    canopia::RunResult result;
    bool ran = false;
    hub_.command(canopia::Command::Run, [&](canopia::Game& g) {
        result = canopia::runUntilNeeded(g, days_->value());
        ran = true;
    });
    if (ran)
        note(Canopia::tr("Run: %1 turns, stopped: %2").arg(result.turns).arg(ui::gameText(result.reason)));
}

void RunControls::afterCommand() {
    canopia::Game& g = hub_.game();
    if (std::string word = canopia::keepFinishedGame(g, *hall_); !word.empty()) note(ui::gameText(word));
    const QString text = ui::plantsInNeedText(canopia::roomNeeds(g.s).plantsInNeed());
    // The label is set only when its text differs, which spares a relayout of the status bar after
    // each command.
    if (needing_->text() != text) needing_->setText(text);
}

void RunControls::openHall() {
    // The dialog is built on the first call only; closing it hides it, so later calls reuse the
    // same window and list.
    if (!hallWindow_) {
        auto* d = new QDialog(&window_);
        d->setObjectName(QStringLiteral("HallOfFame"));
        d->setWindowTitle(Canopia::tr("Hall of Fame"));
        auto* v = new QVBoxLayout(d);
        auto* list = new QTreeWidget;
        list->setObjectName(QStringLiteral("hallList"));
        list->setRootIsDecorated(true);
        // Every row is one line of the same font: the view lays the rows out from the first
        // one's height instead of measuring each row's every cell as the list opens.
        list->setUniformRowHeights(true);
        list->setHeaderLabels({Canopia::tr("Title"), Canopia::tr("Best cash"), Canopia::tr("Days"),
                               Canopia::tr("Harvested oz"), Canopia::tr("Sold oz"), Canopia::tr("Strains"),
                               Canopia::tr("Budget"), Canopia::tr("Personal use"), Canopia::tr("Ended"),
                               Canopia::tr("Date")});
        v->addWidget(list);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::hide);
        v->addWidget(buttons);
        d->resize(900, 420);
        hallWindow_ = d;
    }
    // The list is found again by its object name on each call, because only the dialog is kept in
    // a member.
    auto* list = hallWindow_->findChild<QTreeWidget*>(QStringLiteral("hallList"));
    list->clear();
    // The line whose order equals newest gets the "(newest)" mark and a bold font.
    const long long newest = hall_->newest();
    // Each of the three levels becomes a top item holding that level's best lines.
    for (int level = 1; level <= 3; ++level) {
        auto* top = new QTreeWidgetItem(list, {ui::levelCaption(level)});
        for (const canopia::FameLine& l : hall_->best(level)) {
            const bool isNewest = l.order == newest;
            auto* item = new QTreeWidgetItem(
                top, {ui::gameText(canopia::titleNames()[static_cast<size_t>(l.title)]) +
                          (isNewest ? Canopia::tr("  (newest)") : QString()),
                      QStringLiteral("\u00A3") + QString::fromStdString(canopia::formatCash(l.bestCash)),
                      QString::number(l.days), QString::fromStdString(canopia::formatNumber(l.ouncesHarvested)),
                      QString::fromStdString(canopia::formatNumber(l.ouncesSold)), QString::number(l.strains),
                      QStringLiteral("\u00A3") + QString::fromStdString(canopia::formatNumber(l.budget)),
                      QString::fromStdString(canopia::formatNumber(l.personal)) + QStringLiteral(" g"),
                      l.end == canopia::GameEnd::Bankrupt   ? Canopia::tr("bankrupt")
                      : l.end == canopia::GameEnd::TopTitle ? Canopia::tr("top title")
                                                            : Canopia::tr("new game"),
                      QString::fromStdString(l.date)});
            if (isNewest)
                for (int c = 0; c < item->columnCount(); ++c) {
                    QFont f = item->font(c);
                    f.setBold(true);
                    item->setFont(c, f);
                }
        }
        // A level with no lines gets one placeholder row, so its top item still opens onto
        // something.
        if (top->childCount() == 0) new QTreeWidgetItem(top, {Canopia::tr("No finished game yet")});
    }
    list->expandAll();
    // Columns are sized only after every row is in, so each column fits its widest cell.
    for (int c = 0; c < list->columnCount(); ++c) list->resizeColumnToContents(c);
    hallWindow_->show();
    hallWindow_->raise();
    hallWindow_->activateWindow();
}
