// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "frmTip", the tip of the day: one line of the tip file, drawn at random, and "Next Tip".
// The window shows no state of the game; its model belongs to the front end that shows it.

#include <optional>
#include <string>
#include <vector>

#include "engine/Game.h"

namespace canopia {

inline constexpr const char* kTipFileName = "tipofday.txt";

// Shown in place of a tip when the tip file is missing (lines broken with CR LF): it names the
// folder the game reads the file from.
std::string tipFileMissingText(const std::string& folder);

// The folder the game reads the tip file from, of the data folders it looks in: the first that
// exists (the file is read from the first folder that has it), else the first; "" when none.
std::string tipFolder(const std::vector<std::string>& folders);

struct TipFile {
    bool found = false;
    std::vector<std::string> tips;   // in file order
    std::string folder;              // where the file belongs (tipFolder), for the missing-file text
    std::string why;                 // why a file that may be there could not be read, or ""
};

// One tip per line; an empty line inside the file is a tip too. The line break that ends the
// last line does not start another (empty) tip, and a CR before a line break is not part of
// the tip.
std::vector<std::string> splitTips(const std::string& content);

// Reads the tip file at `path`; a file that cannot be opened counts as missing, and the text
// for a missing file then names `folder`.
TipFile readTipFile(const std::optional<std::string>& path, const std::string& folder = "");
// The game's own tip file, wherever the data files are.
TipFile loadTips();

struct TipWindow {
    TipFile file;
    std::string text;                // what the window shows
};

// Draws a tip, each equally likely (the same may come again); with no tips there is nothing to
// draw and the text stays as it is. A missing file shows tipFileMissingText.
void drawTip(Game& g, TipWindow& w);

// Opening the tip window: with "Show Tips at Startup" at 0 the window closes at once and
// nothing is shown (false). Otherwise the file is read afresh and a tip drawn.
bool openTipWindow(Game& g, TipWindow& w, const TipFile& file);
bool openTipWindow(Game& g, TipWindow& w);
// "Next Tip".
void nextTip(Game& g, TipWindow& w);
// "OK".
void closeTipWindow(Game& g);

} // namespace canopia
