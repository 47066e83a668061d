// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ContinueGame.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/CommandGate.h"
#include "savegame/FolderLock.h"
#include "ui/WindowHub.h"
#include "ui/WindowParts.h"
#include "ui/UiText.h"

namespace {

// The self-pipe: a signal handler may only write a byte; the program reads it in its event loop.
int signalPipe[2] = {-1, -1};

void onEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

ContinueGame::ContinueGame(WindowHub& hub, QMainWindow& window, const QString& folder, QObject* parent)
    : QObject(parent), hub_(hub), window_(window) {
    if (!folder.isEmpty()) {
        file_ = std::make_unique<canopia::SnapshotFile>(folder.toStdString());
        holdFolder();
    }

    // The entry goes first in the File menu's second part, before "Open and Save".
    QMenu* fileMenu = nullptr;
    for (QAction* a : window_.menuBar()->actions())
        if (a->menu()) {
            fileMenu = a->menu();
            break;
        }
    action_ = new QAction(Canopia::tr("&Continue Last Game"), &window_);   // found among the window's actions
    action_->setObjectName(QStringLiteral("continueLastGame"));
    if (fileMenu) {
        QAction* before = nullptr;
        for (QAction* a : fileMenu->actions())
            if (a->objectName() == QLatin1String("openSave")) before = a;
        fileMenu->insertAction(before, action_);
        fileMenu->setToolTipsVisible(true);
    }
    connect(action_, &QAction::triggered, this, &ContinueGame::continueLastGame);

    // After the press of "Done" has run its turns, its message boxes answered: clicked() reaches
    // this connection after the main window's own.
    if (auto* done = window_.findChild<QPushButton*>(QStringLiteral("done")))
        connect(done, &QPushButton::clicked, this, [this] { writeNow(); });
    // A run is written once, after its last press.
    if (auto* run = window_.findChild<QPushButton*>(QStringLiteral("run")))
        connect(run, &QPushButton::clicked, this, [this] { writeNow(); });

    if (!file_) {
        notOffered_ = Canopia::tr("There is no per-user data folder to keep the game in.");
        looked_ = true;
    } else {
        // Reading and checking a long game's file takes a while: the grow room paints first,
        // and the kept game is looked at right after (or as soon as the File menu opens).
        notOffered_ = Canopia::tr("Looking for the last game...");
        window_.menuBar()->installEventFilter(this);
        if (fileMenu) connect(fileMenu, &QMenu::aboutToShow, this, &ContinueGame::lookForKeptGame);
    }
    refreshEntry();
}

bool ContinueGame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !looked_) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &ContinueGame::lookForKeptGame);
    }
    return false;
}

void ContinueGame::lookForKeptGame() {
    if (looked_ || !file_) return;
    looked_ = true;
    window_.menuBar()->removeEventFilter(this);
    const canopia::SnapshotRead r = file_->read();
    offered_ = r.snapshot && !r.snapshot->lost();
    notOffered_.clear();
    if (r.outcome == canopia::SnapshotRead::Outcome::Missing)
        notOffered_ = Canopia::tr("No game has been kept to continue yet.");
    else if (!r.snapshot)
        notOffered_ = Canopia::tr("The last game cannot be continued: %1 (%2)")
                          .arg(fromStd(r.why), fromStd(file_->file().string()));
    else if (r.snapshot->lost())
        notOffered_ = Canopia::tr("The last game was lost.");
    refreshEntry();
}

// Only one copy of the game keeps its games in the folder; a later one plays on without saving
// or keeping its game, and says so for as long as the other one runs.
void ContinueGame::holdFolder() {
    canopia::FolderLock& lock = canopia::folderLock(file_->folder());
    QString why = fromStd(lock.take());
    if (!lock.heldElsewhere()) return;
    why[0] = why[0].toUpper();
    heldElsewhere_ = ui::statusNotice(window_, QStringLiteral("folderHeld"),
                                      why + Canopia::tr(": this copy cannot save or keep its game while that one runs."));
}

ContinueGame::~ContinueGame() = default;

void ContinueGame::refreshEntry() {
    action_->setEnabled(offered_);
    const QString tip = offered_ ? Canopia::tr("Continue the game you were playing when you last left.") : notOffered_;
    action_->setToolTip(tip);
    action_->setStatusTip(tip);
}

QString ContinueGame::writeNow() {
    if (!file_) return notOffered_;
    const canopia::Game& g = hub_.game();
    if (!canopia::worthKeeping(g)) return {};
    const std::string why = file_->keep(g);
    // The status bar tells each change: keeping starts failing (or fails for another reason),
    // and keeping works again. The failure stays shown until then.
    if (!why.empty()) {
        const QString text = Canopia::tr("The game cannot be kept to continue later: %1").arg(fromStd(why));
        if (why != failure_) window_.statusBar()->showMessage(text);
        failure_ = why;
        return text;
    }
    if (heldElsewhere_) {   // the other copy has ended, and this one holds the folder now
        delete heldElsewhere_;
        heldElsewhere_ = nullptr;
    }
    if (!failure_.empty()) window_.statusBar()->showMessage(Canopia::tr("The game is kept to continue later again."), 15000);
    failure_.clear();
    looked_ = true;   // what was kept before is replaced
    offered_ = !g.s.gameOver;
    notOffered_ = offered_ ? QString() : Canopia::tr("The last game was lost.");
    refreshEntry();
    return {};
}

void ContinueGame::continueLastGame() {
    if (!file_) return;
    canopia::SnapshotRead r = file_->read();
    QString refusal;
    if (r.outcome == canopia::SnapshotRead::Outcome::Missing)
        refusal = Canopia::tr("There is no game to continue.");
    else if (!r.snapshot)
        refusal = Canopia::tr("The last game cannot be continued: %1\n\n%2").arg(fromStd(r.why), fromStd(file_->file().string()));
    else if (r.snapshot->lost())
        refusal = Canopia::tr("The last game was lost; there is no game to continue.");
    if (!refusal.isEmpty()) {
        offered_ = false;
        notOffered_ = refusal;
        refreshEntry();
        QMessageBox::warning(&window_, Canopia::tr("Continue Last Game"), refusal);
        return;
    }
    hub_.command(canopia::Command::NewGame, [this, &r](canopia::Game& g) { file_->takeUp(g, std::move(*r.snapshot)); });
}

void ContinueGame::endOnSignals() {
    if (signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const auto n = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}
