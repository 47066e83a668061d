// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window "Form7", its topics, and the about box "frmSplash". Neither changes the game;
// the core keeps only whether they show, and the texts both front ends give them.

#include <array>
#include <string>

#include "engine/Game.h"
#include "state/Text.h"

namespace canopia {

inline constexpr const char* kMakerName = CANOPIA_TEXT("Game", "Marrowby");
inline constexpr const char* kMakerWebSite = "http://www.marrowby.example.com";
inline constexpr const char* kMakerEmail = "canopia@marrowby.example.com";

struct HelpTopic {
    const char* option;    // the option button's name
    const char* caption;
    const char* file;      // under the data folder's "help/"; nullptr for a fixed text
};

inline constexpr int kHelpTopics = 8;
// In their order on screen.
const std::array<HelpTopic, kHelpTopics>& helpTopics();

// The text a topic shows: the fixed text, or the content of its help file. A help file that is
// missing or unreadable gives a sentence that says so, naming the file.
std::string helpTopicText(const HelpTopic& topic);

// Help > "Help Topics" and its close box.
void openHelpWindow(Game& g);
void closeHelpWindow(Game& g);
// Help > "About"; a click or any key closes it.
void openAboutBox(Game& g);
void closeAboutBox(Game& g);

} // namespace canopia
