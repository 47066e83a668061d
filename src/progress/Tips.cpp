// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/Tips.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/DataFiles.h"
#include "engine/Windows.h"
#include "state/Text.h"

namespace canopia {

// With a folder such as "data", the text ends "place it in the folder data."; %1 appears twice and
// both take the file name.
std::string tipFileMissingText(const std::string& folder) {
    // The game reads the file from its data folder, never from beside the program: the place
    // named is the one it reads.
    if (folder.empty())
        return fill(CANOPIA_TEXT("Game", "That the %1 file was not found? \r\n\r\nCreate a text file named %1 using NotePad with 1 tip per line. Then place it in the game's data folder. "),
                    {kTipFileName});
    return fill(CANOPIA_TEXT("Game", "That the %1 file was not found? \r\n\r\nCreate a text file named %1 using NotePad with 1 tip per line. Then place it in the folder %2. "),
                {kTipFileName, folder});
}

std::string tipFolder(const std::vector<std::string>& folders) {
    for (const auto& folder : folders) {
        std::error_code ec;
        // The error_code form turns a missing or unreadable folder into false instead of an
        // exception: with {"a", "b"} and only "b" a directory the result is "b"; with neither it
        // is "a".
        if (std::filesystem::is_directory(folder, ec)) return folder;
    }
    return folders.empty() ? "" : folders.front();
}

std::vector<std::string> splitTips(const std::string& content) {
    std::vector<std::string> tips;
    size_t start = 0;
    // Empty content gives no tips; "x\r\n\ny" gives "x", "" and "y", and a final "\n" ends the
    // loop without adding a tip.
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        tips.push_back(std::move(line));
        start = end + 1;
    }
    return tips;
}

TipFile readTipFile(const std::optional<std::string>& path, const std::string& folder) {
    TipFile file;
    file.folder = folder;
    if (!path) return file;
    // Binary mode keeps each CR so splitTips can strip it; a failed open leaves found false and
    // puts the path and the system's error text in why.
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        file.why = *path + ": " + std::strerror(errno);
        return file;
    }
    std::ostringstream content;
    content << in.rdbuf();
    file.found = true;
    file.tips = splitTips(content.str());
    return file;
}

TipFile loadTips() {
    std::string why;
    const auto path = findLocalizedDataFile(kTipFileName, why);
    TipFile file = readTipFile(path, tipFolder(dataFolders()));
    // The locator's reason is kept only when no path was found; otherwise why holds the read
    // failure or stays empty.
    if (!path) file.why = why;
    return file;
}

void drawTip(Game& g, TipWindow& w) {
    if (!w.file.found) {
        w.text = w.file.why.empty() ? tipFileMissingText(w.file.folder)
                                    : fill(CANOPIA_TEXT("Game", "The tip file could not be read: %1"), {w.file.why});
        return;
    }
    if (w.file.tips.empty()) return;
    const int count = static_cast<int>(w.file.tips.size());
    w.text = w.file.tips[static_cast<size_t>(g.rng.below(count))];
}

bool openTipWindow(Game& g, TipWindow& w, const TipFile& file) {
    if (g.settings.showTipsAtStartup == 0) {
        g.closeWindow(win::Tip);
        return false;
    }
    g.openWindow(win::Tip);
    w.file = file;
    // Cleared first so an empty tip file shows nothing rather than an earlier tip.
    w.text.clear();
    drawTip(g, w);
    return true;
}

bool openTipWindow(Game& g, TipWindow& w) { return openTipWindow(g, w, loadTips()); }

// Draws again from the file read at opening; the file is not read again.
void nextTip(Game& g, TipWindow& w) { drawTip(g, w); }

void closeTipWindow(Game& g) { g.closeWindow(win::Tip); }

} // namespace canopia
