// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/Help.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/DataFiles.h"
#include "engine/Windows.h"
#include "state/Text.h"

namespace canopia {

// Built once on the first call. The option names do not follow the list order. The last two topics
// have no file and get their text in helpTopicText.
const std::array<HelpTopic, kHelpTopics>& helpTopics() {
    static const std::array<HelpTopic, kHelpTopics> topics{{
        {"Option1", CANOPIA_TEXT("Game", "Introduction"), "intro.txt"},
        {"Option2", CANOPIA_TEXT("Game", "Getting Started"), "gettingstarted.txt"},
        {"Option3", CANOPIA_TEXT("Game", "The Basics "), "basics.txt"},
        {"Option4", CANOPIA_TEXT("Game", "Plant Tabs"), "stats.txt"},
        {"Option9", CANOPIA_TEXT("Game", "Lights"), "lighttips.txt"},
        {"Option7", CANOPIA_TEXT("Game", "Nutrients"), "nutrients.txt"},
        {"Option6", CANOPIA_TEXT("Game", "Where can I buy read seeds?"), nullptr},
        {"Option5", CANOPIA_TEXT("Game", "How can I get more Help?"), nullptr},
    }};
    return topics;
}

// Topics are matched by option name. Option6 fills the maker's site into its text, Option5 is a
// fixed text, and every other topic is read from "help/" plus its file name.
std::string helpTopicText(const HelpTopic& topic) {
    const std::string option = topic.option;
    if (option == "Option6")
        return fill(CANOPIA_TEXT("Game", "Most of the seeds available in this program are available to buy on our website priced at £10/$15/15 EUROS. Feel free to visit us at %1 - We distribute to most countries."),
                    {kMakerWebSite});
    if (option == "Option5")
        return CANOPIA_TEXT("Game", "If you are having problems with your canopia please visit our online forum on our website and a member of our team will assist you.");
    // Only Option5 and Option6 have a null file name, and both have returned by here.
    const std::string name = topic.file ? topic.file : "";
    const std::string missing = fill(CANOPIA_TEXT("Game", "The help file \"%1\" could not be found, so this topic cannot be shown. Reinstalling the game puts the help files back."),
                                     {name});
    auto unreadable = [&](const std::string& why) {
        return fill(CANOPIA_TEXT("Game", "The help file \"%1\" could not be read (%2), so this topic cannot be shown."), {name, why});
    };
    std::string why;
    auto path = findLocalizedDataFile("help/" + name, why);
    // No path with an empty reason means the file is missing. Any reason gives the
    // could-not-be-read message with that reason.
    if (!path) return why.empty() ? missing : unreadable(why);
    std::ifstream in(*path, std::ios::binary);
    // errno from the failed open is shown after the path.
    if (!in) return unreadable(*path + ": " + std::strerror(errno));
    std::ostringstream content;
    // The whole file is returned as stored, since binary mode does no line-ending conversion.
    content << in.rdbuf();
    return content.str();
}

// These four only show or hide their window by id; the help text comes from helpTopicText.
void openHelpWindow(Game& g) { g.openWindow(win::Help); }
void closeHelpWindow(Game& g) { g.closeWindow(win::Help); }
void openAboutBox(Game& g) { g.openWindow(win::About); }
void closeAboutBox(Game& g) { g.closeWindow(win::About); }

} // namespace canopia
