// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/Feed.h"
#include "state/Text.h"

namespace canopia::test {
namespace {

// A pattern comes out as the English text it stands for: pieces in their places, in any
// order and as often as named; a '%' that names no piece stays as written.
TEST(Text, FillPutsThePiecesInTheirPlaces) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> pieces;
        const char* text;
    };
    const Case cases[] = {
        {"Your %1 has been watered.", {"Master Kush"}, "Your Master Kush has been watered."},
        {"Your %1 (plant%2) is dry.", {"Haze", "3"}, "Your Haze (plant3) is dry."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1 again", {"x"}, "x and x again"},
        {"Your %1's health is below 50%!", {"Kaya"}, "Your Kaya's health is below 50%!"},
        {"A piece missing: %2.", {"only one"}, "A piece missing: %2."},
        {"Ends in %", {}, "Ends in %"},
        {"A piece with %1 in it: %2", {"%2", "b"}, "A piece with %2 in it: b"},
        {"", {"unused"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(fill(c.pattern, c.pieces), c.text);
    }
}

// The marked texts are the texts themselves.
TEST(Text, AMarkedTextIsTheTextItself) {
    constexpr const char* marked = CANOPIA_TEXT("Game", "Level is set at expert.");
    EXPECT_STREQ(marked, "Level is set at expert.");
}

// The feed's filled forms post exactly what filling and posting the whole text would.
TEST(Text, TheFeedFillsAsFillDoes) {
    MessageFeed a, b;
    feed::postUnmarked(a, "Harvested plants are currently valued at £%1 per ounce.", {"159.94"});
    feed::postUnmarked(b, fill("Harvested plants are currently valued at £%1 per ounce.", {"159.94"}));
    EXPECT_EQ(a.feedback, b.feedback);
    EXPECT_EQ(a.history, b.history);
    EXPECT_EQ(a.feedback, "Harvested plants are currently valued at £159.94 per ounce.");
    feed::showOnly(a, "It is recommended that you transplant your %1 (plant%2) into a bigger pot/container.", {"Kaya", "4"});
    EXPECT_EQ(a.feedback, "It is recommended that you transplant your Kaya (plant4) into a bigger pot/container.");
    EXPECT_EQ(a.history, b.history);   // shown only
}

} // namespace
} // namespace canopia::test
