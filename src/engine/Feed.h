#pragma once
// The five ways a rule posts to the information box. They differ in whether the text also
// goes to the history and whether it sets the new-message mark.

#include <string>

#include "state/MessageFeed.h"

namespace canopia::feed {

inline void post(MessageFeed& f, const std::string& text) {
    f.feedback = text;
    f.history.push_back(text);
    f.isnew = true;
}
inline void postWithoutHistory(MessageFeed& f, const std::string& text) {
    f.feedback = text;
    f.isnew = true;
}
inline void postUnmarked(MessageFeed& f, const std::string& text) {
    f.feedback = text;
    f.history.push_back(text);
}
inline void showOnly(MessageFeed& f, const std::string& text) { f.feedback = text; }
// The box's text may already be the newest history entry; it then stands there twice.
inline void recordCurrent(MessageFeed& f) { f.history.push_back(f.feedback); }

} // namespace canopia::feed
