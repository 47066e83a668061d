// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/Line.h"
#include "state/Fields.h"

namespace canopia::cli {
namespace {

// Spaces and tabs separate arguments, and a quoted "" stays an empty argument. Quotes inside a
// word join the text around them, so ab"c d"e gives abc de. Backslash-n, backslash-quote and a
// doubled backslash are unescaped, any other backslash is kept as it is, and a trailing carriage
// return is dropped.
TEST(Line, SplitsArguments) {
    using V = std::vector<std::string>;
    struct Case { const char* line; V args; };
    const Case cases[] = {
        {"show", {"show"}},
        {"  buy\tseeds   Afghan  ", {"buy", "seeds", "Afghan"}},
        {"buy seeds \"Master Kush\"", {"buy", "seeds", "Master Kush"}},
        {"cycle 1 \"\"", {"cycle", "1", ""}},
        {"set a \"\" b", {"set", "a", "", "b"}},
        {"set x ab\"c d\"e", {"set", "x", "abc de"}},
        {"set x a\\nb", {"set", "x", "a\nb"}},
        {"set x \"say \\\"hi\\\"\"", {"set", "x", "say \"hi\""}},
        {"set x C:\\dir\\\\", {"set", "x", "C:\\dir\\"}},
        {"set x trailing\\", {"set", "x", "trailing\\"}},
        {"pot bag=1 size=3.5\r", {"pot", "bag=1", "size=3.5"}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto args = splitArguments(c.line, error);
        // The result is checked before the dereference below, and a failure ends the test.
        ASSERT_TRUE(args) << c.line;
        EXPECT_EQ(*args, c.args) << c.line;
    }
    std::string error;
    // A quote left open to the end of the line fails, and error names the reason.
    EXPECT_FALSE(splitArguments("buy seeds \"Master Kush", error));
    EXPECT_EQ(error, "unterminated quote");
}

TEST(Line, SkipsBlankAndCommentLines) {
    // A line is skipped only if it is blank or starts with # after any blanks; a # after a command
    // keeps the line.
    for (const char* line : {"", "   ", "\t\r", "# note", "   # indented"}) EXPECT_TRUE(isSkippedLine(line)) << line;
    for (const char* line : {"show", " show # not a comment"}) EXPECT_FALSE(isSkippedLine(line)) << line;
}

TEST(Line, EveryLineBreakBecomesBackslashN) {
    EXPECT_EQ(escapeLineBreaks("a\r\nb\nc\rd"), "a\\nb\\nc\\nd");
    EXPECT_EQ(escapeLineBreaks("a\n\nb"), "a\\n\\nb");
    EXPECT_EQ(escapeLineBreaks("plain"), "plain");
}

// The console reads its numbers with the field table's parser.
TEST(Line, ParsesWholeNumbersOnly) {
    // A leading plus, blanks, commas, trailing text, infinities, NaN and values past the double
    // range are all refused.
    EXPECT_EQ(parseFullNumber("0.25"), 0.25);
    EXPECT_EQ(parseFullNumber("-3"), -3);
    EXPECT_EQ(parseFullNumber("1e3"), 1000);
    for (const char* bad : {"", " 1", "1 ", "1,5", "1x", "inf", "nan", "1e999", "+1"}) EXPECT_FALSE(parseFullNumber(bad)) << bad;
}

} // namespace
} // namespace canopia::cli
