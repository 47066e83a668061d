// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the hall of fame's text: every game comes back as it was written, whatever the order
// of its keys, and a file is refused for the first thing wrong with it, the file's own words
// before any game's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "savegame/HallOfFame.h"
#include "state/GameState.h"

namespace canopia::test {
namespace {

// The head every valid text carries: this format word and version 1. The refusal cases below pass
// their own head in its place to test each check on the file's words.
constexpr const char* kHead = R"("format": "canopia-hall-of-fame", "version": 1)";

// Builds a whole hall text with the head first and `games` as the raw inside of the list. For
// example, `file("")` gives an empty list, which must read with no reason and no games.
std::string file(const std::string& games, const std::string& head = kHead) {
    return "{" + head + ", \"games\": [" + games + "]}";
}

// A game every check passes, with one key's value replaced (or the key left out when `value`
// is empty).
std::string game(const std::string& key = "", const std::string& value = "") {
    // Values are raw JSON text pasted in as they stand, so string values carry their own quotes. A
    // replacement value must be written the same way, as in `R"("1")"` for a level given in words.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"date", R"("2026-12-13")"}, {"level", "2"}, {"budget", "200"}, {"personal", "2"}, {"days", "108"},
        {"bestCash", "1234.5"}, {"ouncesHarvested", "12.5"}, {"ouncesSold", "12"}, {"strains", "3"},
        {"title", R"("Good Grower")"}, {"end", R"("bankrupt")"}};
    std::string out = "{";
    for (const auto& [k, v] : keys) {
        // With the default empty `key` no key matches, so `game()` gives every key its passing
        // value. `game("date")` drops only the date.
        if (k == key && value.empty()) continue;
        // Once `out` holds more than the opening brace, a key has been written and needs a comma
        // before the next one. The first key gets none.
        if (out.size() > 1) out += ", ";
        out += "\"" + k + "\": " + (k == key ? value : v);
    }
    return out + "}";
}

TEST(HallOfFameText, WrittenGamesReadBackAsTheyWere) {
    std::vector<FameLine> games;
    for (int i = 0; i < 6; ++i) {
        FameLine l;
        // Builds dates such as `"2026-03-12"` for i = 2, with one month digit and one day digit.
        // This keeps every date in the strict YYYY-MM-DD form the reader checks.
        l.date = "2026-0" + std::to_string(1 + i) + "-1" + std::to_string(i);
        l.level = 1 + i % 3;
        l.budget = 50 + 50 * i;
        l.personal = 1 + i * 0.5;
        l.days = i * 40;
        // Game 3 gets a negative best cash, so a sign must survive the round trip along with
        // fractions like 1000.25 × i.
        l.bestCash = i == 3 ? -12.75 : 1000.25 * i;
        l.ouncesHarvested = 3.5 * i;
        l.ouncesSold = 3 * i;
        l.strains = i * 4;
        // The remainder keeps the title index below `kTitles` for every i.
        l.title = (i * 3) % kTitles;
        l.end = static_cast<GameEnd>(i % 3);
        games.push_back(l);
    }
    const HallRead r = parseHall(hallText(games));
    ASSERT_EQ(r.why, "");
    ASSERT_EQ(r.games.size(), games.size());
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        const FameLine& a = r.games[i];
        const FameLine& b = games[i];
        EXPECT_EQ(a.date, b.date);
        EXPECT_EQ(a.level, b.level);
        EXPECT_EQ(a.budget, b.budget);
        EXPECT_EQ(a.personal, b.personal);
        EXPECT_EQ(a.days, b.days);
        EXPECT_EQ(a.bestCash, b.bestCash);
        EXPECT_EQ(a.ouncesHarvested, b.ouncesHarvested);
        EXPECT_EQ(a.ouncesSold, b.ouncesSold);
        EXPECT_EQ(a.strains, b.strains);
        EXPECT_EQ(a.title, b.title);
        EXPECT_EQ(a.end, b.end);
        // `order` is given by the reader, counting from 1 in the order the games stand in the
        // text, not taken from the written lines.
        EXPECT_EQ(a.order, static_cast<long long>(i) + 1);   // oldest first
    }
}

TEST(HallOfFameText, KeysInAnyOrderAndUnknownOnesAreRead) {
    // Every key is in reverse order, and an unknown key holds nested lists, objects, null and
    // true. The word "games" appears again inside `note`, both as a string and as a key. None of
    // these may disturb the real list or the head written at the end.
    const std::string text =
        R"({"games": [{"end": "title", "title": "Clueless", "extra": {"a": [1, {"b": null}], "c": true},
                       "strains": 20, "ouncesSold": 0, "ouncesHarvested": 1e3, "bestCash": -5,
                       "days": 0, "personal": 0.5, "budget": 300, "level": 3, "date": "1999-12-31"}],
            "note": ["games", {"games": 1}], "version": 1, "format": "canopia-hall-of-fame"})";
    const HallRead r = parseHall(text);
    ASSERT_EQ(r.why, "");
    ASSERT_EQ(r.games.size(), 1u);
    const FameLine& l = r.games[0];
    EXPECT_EQ(l.date, "1999-12-31");
    EXPECT_EQ(l.level, 3);
    EXPECT_EQ(l.budget, 300);
    EXPECT_EQ(l.personal, 0.5);
    EXPECT_EQ(l.days, 0);
    EXPECT_EQ(l.bestCash, -5);
    // The exponent form 1e3 must be read as the number 1000, not refused for its form.
    EXPECT_EQ(l.ouncesHarvested, 1000);
    EXPECT_EQ(l.strains, 20);
    EXPECT_EQ(l.title, kTitles - 1);
    EXPECT_EQ(l.end, GameEnd::TopTitle);
    // An empty list of games is a valid hall: it reads with no reason.
    EXPECT_EQ(parseHall(file("")).games.size(), 0u);
    EXPECT_EQ(parseHall(file("")).why, "");
    // A key given twice counts with its last value.
    std::string levelTwice = game("level", "0");
    // The insert goes just before the closing brace, so a second `"level": 3` follows the first
    // `"level": 0`. Level 0 alone is refused as out of range, so a clean read proves the later
    // value replaced the earlier one.
    levelTwice.insert(levelTwice.size() - 1, R"(, "level": 3)");
    // The earlier `games` value holds a number and the earlier `format` is wrong. Both would be
    // refused if they counted, so the file's own keys also take their last value.
    const HallRead twice = parseHall(R"({"games": [5], "format": "x", "version": 1, "format": "canopia-hall-of-fame",
                                         "games": [)" + levelTwice + "]}");
    EXPECT_EQ(twice.why, "");
    ASSERT_EQ(twice.games.size(), 1u);
    EXPECT_EQ(twice.games[0].level, 3);
}

TEST(HallOfFameText, ARefusedTextGivesTheFirstReasonAndNoGames) {
    struct Case {
        const char* name;
        std::string text;
        std::string why;
    };
    // One "0" plus `kHallMaxGames` more gives one entry past the limit. Every entry is a number,
    // yet the expected reason is the count, so this text is refused for its size before any entry
    // is looked at as a game.
    std::string tooMany = "0";
    for (size_t i = 0; i < kHallMaxGames; ++i) tooMany += ",0";
    // Within one file the reason given is the earliest: damage, then format, version and the games
    // list, then each game in turn. Inside a game, the checks follow their own order, so a bad
    // level is named before an unknown end even when `end` is written first. A game is refused for
    // "missing" when a value has the wrong type and for "out of range" when a number is outside
    // its bounds.
    const Case cases[] = {
        {"not JSON", "{ not json", "it is damaged"},
        {"empty", "", "it is damaged"},
        {"a list", "[]", "it is damaged"},
        {"something after the object", file(game()) + " 1", "it is damaged"},
        {"a number too big for a double", file(game("bestCash", "1e400")), "it is damaged"},
        {"another format", file(game(), R"("format": "something-else", "version": 1)"), "it is not a Canopia hall of fame"},
        {"no format", file(game(), R"("version": 1)"), "it is not a Canopia hall of fame"},
        {"a format that is no word", file(game(), R"("format": ["canopia-hall-of-fame"], "version": 1)"),
         "it is not a Canopia hall of fame"},
        {"no version", file(game(), R"("format": "canopia-hall-of-fame")"), "it has no version"},
        {"a version with a fraction", file(game(), R"("format": "canopia-hall-of-fame", "version": 1.0)"), "it has no version"},
        {"a version in words", file(game(), R"("format": "canopia-hall-of-fame", "version": "1")"), "it has no version"},
        {"a newer version", file(game(), R"("format": "canopia-hall-of-fame", "version": 2)"), "it was written by a newer Canopia"},
        {"an older version", file(game(), R"("format": "canopia-hall-of-fame", "version": 0)"),
         "its version is not one this Canopia reads"},
        {"no games", std::string("{") + kHead + "}", "it holds no list of games"},
        {"games that are no list", std::string("{") + kHead + R"(, "games": {"date": 1})" + "}", "it holds no list of games"},
        {"games only inside another value", std::string("{") + kHead + R"(, "old": {"games": []})" + "}",
         "it holds no list of games"},
        {"a list of games given again as no list", std::string("{") + kHead + R"(, "games": [)" + game() + R"(], "games": 0})",
         "it holds no list of games"},
        {"a game that is a number", file(game() + ", 5"), "a game is not an object"},
        {"a game that is a list", file("[" + game() + "]"), "a game is not an object"},
        {"no date", file(game("date")), "a game's date is not a date"},
        {"a date of another form", file(game("date", R"("2026-1-01")")), "a game's date is not a date"},
        {"a level out of range", file(game("level", "7")), "a game's level is out of range"},
        {"a level with a fraction", file(game("level", "1.5")), "a game's level is out of range"},
        {"a level in words", file(game("level", R"("1")")), "a game's level is missing"},
        {"no level", file(game("level")), "a game's level is missing"},
        {"negative days", file(game("days", "-1")), "a game's days is out of range"},
        {"cash beyond any game", file(game("bestCash", "1e13")), "a game's bestCash is out of range"},
        {"more strains than there are", file(game("strains", "21")), "a game's strains is out of range"},
        {"no end", file(game("end")), "a game's end is missing"},
        {"an unknown title", file(game("title", R"("Grand Grower")")), "a game's title is unknown: Grand Grower"},
        {"an unknown end", file(game("end", R"("won")")), "a game's end is unknown: won"},
        {"a title that is no word", file(game("title", "3")), "a game's title is missing"},
        {"the first bad game's reason", file(game() + ", " + game("level", "0") + ", " + game("date")),
         "a game's level is out of range"},
        {"a game's checks in their order, not in its keys' order",
         file(R"({"end": "won", "title": "Good Grower", "strains": 3, "ouncesSold": 12, "ouncesHarvested": 12.5,
                  "bestCash": 1234.5, "days": 108, "personal": 2, "budget": 200, "level": 9, "date": "2026-12-13"})"),
         "a game's level is out of range"},
        {"the file's words before a game's, wherever they stand",
         R"({"games": [5], "version": 1, "format": "something-else"})", "it is not a Canopia hall of fame"},
        {"too many games", file(tooMany), "it holds too many games"},
        {"too big", std::string(kHallMaxBytes + 1, ' '), "it is too big"},
    };
    // Some cases hold valid games before the bad one, such as the first-bad-game case. The refusal
    // must still return none of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HallRead r = parseHall(c.text);
        EXPECT_EQ(r.why, c.why);
        EXPECT_TRUE(r.games.empty());
    }
}

} // namespace
} // namespace canopia::test
