// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window program is to the desktop and to whoever starts it: its version, its
// application id (the menu entry's name, which Wayland matches the window against), its icon,
// and its command line.

#include <QIcon>
#include <QString>
#include <optional>

namespace ui {

// The options the game itself takes; Qt's own (-platform, -style...) are Qt's.
struct CommandLine {
    bool quitAfterFirstPaint = false;
};

// Answers what needs no window: --help and --version print and end with 0, and a machine with
// no display to show the game on is told so in one line (with 1) instead of Qt's abort.
// Returns the exit status, or nothing when the game should start.
std::optional<int> answerWithoutWindow(int argc, char** argv);

// Reads the command line of the running application; an unknown option ends the program with
// a message and status 1, as Qt's parser does.
CommandLine readCommandLine();

// Names, version and desktop identity of the application; call once the application exists.
void setProgramIdentity();

// The game's icon: the installed theme's, else the PNGs of the game's own data folder.
QIcon gameIcon();

} // namespace ui
