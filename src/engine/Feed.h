// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five ways a rule posts to the information box. They differ in whether the text also
// goes to the history and whether it sets the new-message mark.

#include <initializer_list>
#include <string>
#include <string_view>

#include "state/MessageFeed.h"
#include "state/Text.h"

namespace canopia::feed {

// Texts come as views: most are literals, which then need no string of their own on the way.
inline void post(MessageFeed& f, std::string_view text) {
    f.feedback.assign(text);
    f.history.emplace_back(text);
    f.isnew = true;
}
inline void postWithoutHistory(MessageFeed& f, std::string_view text) {
    f.feedback.assign(text);
    f.isnew = true;
}
inline void postUnmarked(MessageFeed& f, std::string_view text) {
    f.feedback.assign(text);
    f.history.emplace_back(text);
}
// The same for a pattern filled with its pieces (state/Text.h), straight into its history
// entry: the market's value is posted so every turn.
inline void postUnmarked(MessageFeed& f, std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string& text = f.history.emplace_back();
    fillInto(text, pattern, pieces);
    f.feedback.assign(text);
}
inline void showOnly(MessageFeed& f, std::string_view text) { f.feedback.assign(text); }
// The same for a pattern filled with its pieces, in the box's own string: the advice step shows
// such texts most turns.
inline void showOnly(MessageFeed& f, std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    f.feedback.clear();
    fillInto(f.feedback, pattern, pieces);
}
// The box's text may already be the newest history entry; it then stands there twice.
inline void recordCurrent(MessageFeed& f) { f.history.push_back(f.feedback); }

} // namespace canopia::feed
