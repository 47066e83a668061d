// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/Feed.h"

namespace canopia::test {
namespace {

// The table checks what each operation does to the three parts of the feed: the box, the history
// and the new mark. Each case starts from "a", which is in both the box and the history, with the
// mark cleared.
TEST(MessageFeed, TheFiveOperations) {
    struct Case {
        const char* name;
        void (*op)(MessageFeed&);
        const char* box;
        std::vector<std::string> history;
        bool isnew;
    };
    const Case cases[] = {
        {"post", [](MessageFeed& f) { feed::post(f, "b"); }, "b", {"a", "b"}, true},
        {"without history", [](MessageFeed& f) { feed::postWithoutHistory(f, "b"); }, "b", {"a"}, true},
        {"unmarked", [](MessageFeed& f) { feed::postUnmarked(f, "b"); }, "b", {"a", "b"}, false},
        {"show only", [](MessageFeed& f) { feed::showOnly(f, "b"); }, "b", {"a"}, false},
        {"record current", [](MessageFeed& f) { feed::recordCurrent(f); }, "a", {"a", "a"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageFeed f;
        feed::post(f, "a");
        // The first post sets the mark, so it is cleared here. Otherwise a case could not tell an
        // operation that sets the mark from one that leaves it as it was.
        f.isnew = false;
        c.op(f);
        EXPECT_EQ(f.feedback, c.box);
        EXPECT_EQ(f.history, c.history);
        EXPECT_EQ(f.isnew, c.isnew);
    }
}

} // namespace
} // namespace canopia::test
