#pragma once
// The information box, the new-message mark and the history list of "Previous Information".
// Only the data lives with the record; the posting operations are in engine/Feed.h.

#include <string>
#include <vector>

namespace canopia {

struct MessageFeed {
    std::string feedback = "Welcome";       // the information box; the main window replaces it
    bool isnew = true;                      // a message has been posted during this turn
    std::vector<std::string> history;       // oldest first
};

} // namespace canopia
