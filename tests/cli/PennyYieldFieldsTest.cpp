// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts a player could type that once showed a yield below nothing, lost a half penny, left a
// level a hair below 5, or let `set` write what the game never would.

#include "Harness.h"

namespace canopia::cli::test {
namespace {

// A Haze flowering from day 20 under a small lamp: the lamp takes 0.009 oz in the turn, and
// no ripening has added any yet.
TEST(PennyYieldFields, AYieldBelowNothingCannotBeHarvestedOrSold) {
    Output r = runScript("new 300 2 intermediate\n"
                         "set slots.1.strain Haze\nset slots.1.status Flowering\nset slots.1.days 20\n"
                         "set slots.1.light \"70w HPS\"\nset slots.1.L 1\nset slots.1.cycle 12/12\n"
                         "step 6h\ndone\nshow\nharvest 1\nsell 1\nshow\n");
    const auto states = r.states();
    ASSERT_EQ(states.size(), 2u);
    const Json& turned = states[0];
    EXPECT_EQ(turned["slots"][0]["ounces"], 0);
    EXPECT_EQ(turned["harvesting"]["ounces"][0], 0);
    EXPECT_EQ(r.tagged("box").back(), "This plant has not yet flowered.");
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{"the sale mark of stash row 1 is unusable"});
    const Json& after = states[1];
    EXPECT_EQ(after["stashRows"][0]["hstrain"], "");
    EXPECT_EQ(after["stashRows"][0]["oz"], 0);
    EXPECT_EQ(after["slots"][0]["strain"], "Haze");
    EXPECT_EQ(after["tasks"], turned["tasks"]);
    EXPECT_EQ(after["title"], turned["title"]);
    EXPECT_EQ(after["budget"], turned["budget"]);
}

TEST(PennyYieldFields, HalfPenniesRoundAwayFromZero) {
    Output r = runScript("new 300 2 intermediate\nset budget 277.77\nset p1 181.33\nmarket 1.5\nshow\n");
    EXPECT_EQ(r.state()["budget"], "5.78");
    EXPECT_EQ(r.state()["cash"], 5.78);
}

// Fifty feeds of a tenth of calcium make exactly 5, and the fiftieth moves the pH.
TEST(PennyYieldFields, FiftyTenthsOfCalciumMakeFive) {
    std::string script = "new 300 2 intermediate\nset slots.1.strain Haze\nset slots.1.status Vegetating\n"
                         "set slots.1.selectable true\nset slots.1.selected true\nset buttons.Water true\n";
    for (int feed = 0; feed < 49; ++feed) script += "water none A=1\n";
    script += "show\nwater none A=1\nshow\n";
    Output r = runScript(script);
    const auto states = r.states();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["slots"][0]["ph"], 6);
    const Json& fed = states[1]["slots"][0];
    EXPECT_EQ(fed["calcium"], 5);
    EXPECT_EQ(fed["ph"], 6.1);
    // show prints the levels as the decimals they are
    EXPECT_EQ(r.lines.back().find("0000000"), std::string::npos);

    // A level written from outside is kept to the same four decimals.
    Output written = runScript(kGame + "set slots.1.calcium 0.30000000000000004\nset slots.1.nitrogen 0.12346\nshow\n");
    EXPECT_EQ(written.state()["slots"][0]["calcium"], 0.3);
    EXPECT_EQ(written.state()["slots"][0]["nitrogen"], 0.1235);
}

// `set` writes a field as the game does: the bar follows the feeder, whole feeders, no dry
// soil below nothing, no humidity without a humidifier that is on.
TEST(PennyYieldFields, SetWritesAsTheGameWrites) {
    Output bar = runScript(kGame + "set slots.1.feeder 60\nshow\nset slots.1.feeder 100\nshow\n");
    ASSERT_EQ(bar.states().size(), 2u);
    EXPECT_EQ(bar.states()[0]["slots"][0]["bar"], 60);
    EXPECT_EQ(bar.states()[1]["slots"][0]["bar"], 60);     // 100 leaves the bar where it was
    EXPECT_EQ(bar.states()[1]["slots"][0]["feeder"], 100);

    struct Case { const char* script; std::vector<std::string> errors; int humidity; bool usable; };
    const Case cases[] = {
        {"set humidity 70\n", {"humidity: the humidifier is not on: 70"}, 0, false},
        {"set humidityUsable true\n", {"humidityUsable: the humidifier is not on: true"}, 0, false},
        {"buy equipment Humidifier\nset humidity 70\n", {}, 70, true},
        {"buy equipment Humidifier\nmenu humidifier off\nset humidity 70\n", {"humidity: the humidifier is not on: 70"}, 0, false},
        {"buy equipment Humidifier\nset humidity 70\nset humidifier Off\n", {}, 0, false},
        {"buy equipment Humidifier\nset humidity 70\nset humidifier none\n", {}, 0, false},
        {"buy equipment Humidifier\nmenu humidifier off\nset humidifier On\nset humidity 30\n", {}, 30, true},
        {"set humidifier On\nset humidity 30\n", {}, 30, true},
        {"set humidity 0\n", {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Output r = runScript(kGame + c.script + "show\n");
        EXPECT_EQ(r.tagged("error"), c.errors);
        EXPECT_EQ(r.state()["humidity"], c.humidity);
        EXPECT_EQ(r.state()["humidityUsable"], c.usable);
    }
}

// The saved game keeps the harvesting window's options and yields but no plants: after a load
// the window shows the slots as they are.
TEST(PennyYieldFields, ALoadedGameHarvestsOnlyPlantsThatAreThere) {
    GameDir dir;
    Output r = runScript(kGame + "set buttons.Harvest true\nset slots.2.strain Haze\nset slots.2.ounces 6.5\nharvest\nsave\n"
                                 "new 200 2 intermediate\nset buttons.Harvest true\nload\nharvest 2\nshow\n",
                         dir.args());
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{"the option of plant 2 is unusable"});
    const Json s = r.state();
    EXPECT_EQ(s["stashRows"][1]["oz"], 0);
    EXPECT_EQ(s["stashRows"][1]["hstrain"], "");
    EXPECT_EQ(s["harvesting"]["ounces"][1], 0);
}

} // namespace
} // namespace canopia::cli::test
