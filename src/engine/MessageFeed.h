#pragma once
// The information box, the new-message mark and the history list of "Previous Information".

#include <string>
#include <vector>

namespace canopia {

struct MessageFeed {
    std::string feedback = "Welcome";       // the information box; the main window replaces it
    bool isnew = true;                      // a message has been posted during this turn
    std::vector<std::string> history;       // oldest first

    void post(const std::string& text) { feedback = text; history.push_back(text); isnew = true; }
    void postWithoutHistory(const std::string& text) { feedback = text; isnew = true; }
    void postUnmarked(const std::string& text) { feedback = text; history.push_back(text); }
    void showOnly(const std::string& text) { feedback = text; }
    // The box's text may already be the newest history entry; it then stands there twice.
    void recordCurrent() { history.push_back(feedback); }
};

} // namespace canopia
