#include "progress/Help.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/DataFiles.h"
#include "engine/Windows.h"

namespace canopia {

const std::array<HelpTopic, kHelpTopics>& helpTopics() {
    static const std::array<HelpTopic, kHelpTopics> topics{{
        {"Option1", "Introduction", "intro.txt"},
        {"Option2", "Getting Started", "gettingstarted.txt"},
        {"Option3", "The Basics ", "basics.txt"},
        {"Option4", "Plant Tabs", "stats.txt"},
        {"Option9", "Lights", "lighttips.txt"},
        {"Option7", "Nutrients", "nutrients.txt"},
        {"Option6", "Where can I buy read seeds?", nullptr},
        {"Option5", "How can I get more Help?", nullptr},
    }};
    return topics;
}

std::string helpTopicText(const HelpTopic& topic) {
    const std::string option = topic.option;
    if (option == "Option6")
        return std::string("Most of the seeds available in this program are available to buy on our website priced at "
                           "£10/$15/15 EUROS. Feel free to visit us at ") +
               kMakerWebSite + " - We distribute to most countries.";
    if (option == "Option5")
        return "If you are having problems with your canopia please visit our online forum on our website and a "
               "member of our team will assist you.";
    const std::string name = topic.file ? topic.file : "";
    const std::string missing = "The help file \"" + name +
                                "\" could not be found, so this topic cannot be shown. Reinstalling the game "
                                "puts the help files back.";
    auto unreadable = [&](const std::string& why) {
        return "The help file \"" + name + "\" could not be read (" + why + "), so this topic cannot be shown.";
    };
    std::string why;
    auto path = findDataFile("help/" + name, why);
    if (!path) return why.empty() ? missing : unreadable(why);
    std::ifstream in(*path, std::ios::binary);
    if (!in) return unreadable(*path + ": " + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void openHelpWindow(Game& g) { g.openWindow(win::Help); }
void closeHelpWindow(Game& g) { g.closeWindow(win::Help); }
void openAboutBox(Game& g) { g.openWindow(win::About); }
void closeAboutBox(Game& g) { g.closeWindow(win::About); }

} // namespace canopia
