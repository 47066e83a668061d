// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Continue Last Game" in the window program: the snapshot of the whole game is written after
// every press of "Done" and when the program ends (Exit, the close box, or a signal asking it
// to end), and the File menu's entry puts it back. The entry is usable only while a snapshot
// that can be continued exists; when none can, its tip says why.

#include <QObject>
#include <QString>
#include <memory>

#include "savegame/Snapshot.h"

class QAction;
class QLabel;
class QMainWindow;
class QSocketNotifier;
class WindowHub;

class ContinueGame : public QObject {
    Q_OBJECT
public:
    // `folder`: the per-user data folder the saved game lives in; empty when there is none, and
    // then nothing is written.
    ContinueGame(WindowHub& hub, QMainWindow& window, const QString& folder, QObject* parent = nullptr);
    ~ContinueGame() override;

    // Writes the game as it is now, if it is worth keeping. Returns "" or why it could not be
    // written (told on the status bar when it starts failing and when it works again).
    QString writeNow();
    // File > "Continue Last Game".
    void continueLastGame();

    // SIGTERM, SIGINT and SIGHUP end the program the way Exit does, so the game is written on
    // the way out. Call once, after the application object exists.
    static void endOnSignals();

    QAction* action() const { return action_; }
    // Reads the kept game and sets the entry by it; done once, after the grow room's first
    // paint or when the File menu opens, whichever comes first.
    void lookForKeptGame();
    bool hasLooked() const { return looked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshEntry();
    void holdFolder();

    WindowHub& hub_;
    QMainWindow& window_;
    std::unique_ptr<canopia::SnapshotFile> file_;
    QAction* action_ = nullptr;
    bool offered_ = false;
    QString notOffered_;
    std::string failure_;   // why the last write failed, or ""
    bool looked_ = false;
    QLabel* heldElsewhere_ = nullptr;   // the status bar's notice while another copy holds the folder
};
