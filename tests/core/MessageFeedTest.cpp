#include <gtest/gtest.h>

#include "engine/MessageFeed.h"

namespace canopia::test {
namespace {

TEST(MessageFeed, TheFiveOperations) {
    struct Case {
        const char* name;
        void (*op)(MessageFeed&);
        const char* box;
        std::vector<std::string> history;
        bool isnew;
    };
    const Case cases[] = {
        {"post", [](MessageFeed& f) { f.post("b"); }, "b", {"a", "b"}, true},
        {"without history", [](MessageFeed& f) { f.postWithoutHistory("b"); }, "b", {"a"}, true},
        {"unmarked", [](MessageFeed& f) { f.postUnmarked("b"); }, "b", {"a", "b"}, false},
        {"show only", [](MessageFeed& f) { f.showOnly("b"); }, "b", {"a"}, false},
        {"record current", [](MessageFeed& f) { f.recordCurrent(); }, "a", {"a", "a"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageFeed f;
        f.post("a");
        f.isnew = false;
        c.op(f);
        EXPECT_EQ(f.feedback, c.box);
        EXPECT_EQ(f.history, c.history);
        EXPECT_EQ(f.isnew, c.isnew);
    }
}

} // namespace
} // namespace canopia::test
