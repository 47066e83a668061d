// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

namespace canopia::cli::test {
namespace {

// A value written the way a script writes it: quoted, with quotes, backslashes and line breaks
// escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

std::string valueText(const Json& v) {
    if (v.is_string()) return quoted(v.get<std::string>());
    return v.dump();
}

// Every leaf of the state with its `set` path (list positions from 1).
void leaves(const Json& node, const std::string& path, std::vector<std::pair<std::string, Json>>& out) {
    if (node.is_object()) {
        for (const auto& item : node.items()) leaves(item.value(), path.empty() ? item.key() : path + "." + item.key(), out);
    } else if (node.is_array() && path != "history" && path != "open") {
        for (size_t i = 0; i < node.size(); ++i) leaves(node[i], path + "." + std::to_string(i + 1), out);
    } else {
        out.emplace_back(path, node);
    }
}

// A game with a germinating seed, a planted one, bought stock and a few turns behind it.
const std::string kBusy = kStocked +
    "buy equipment Fan\nbuy equipment \"pH Tester\"\n"
    // Every draw is 0 until the seed has germinated: a turn's other rules (each slot's moisture
    // among them) draw too, so two queued draws run out before the germination's own draw.
    "germinate 1\nrng always 0\nstep 6h\ndone\n"
    "set ref 8\ndone\nrng seeded\n"             // germinated at ref 9
    "pot bag=1 size=3.5\ngerminate 1\nstep day\ndone\n";

// Writing every field with the value `show` gives it changes nothing: each key of `show` is
// a path of `set`, and each value it prints reads back as the same value. A row's availability
// and a bag's contents follow the other fields and are not written.
bool followsOtherFields(const std::string& path) {
    auto endsWith = [&](const std::string& tail) {
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith(".available") || endsWith(".contents");
}

TEST(StateFields, EveryShownValueWritesBackUnchanged) {
    Json before = runScript(kBusy + "show\n").state();
    ASSERT_EQ(before["slots"][0]["status"], "Planted");
    ASSERT_EQ(before["slots"][1]["status"], "Germinating");

    std::vector<std::pair<std::string, Json>> fields;
    leaves(before, "", fields);
    std::string script = kBusy;
    for (const auto& [path, value] : fields)
        if (path != "history" && path != "open" && path != "draws" && !followsOtherFields(path)) script += "set " + path + " " + valueText(value) + "\n";
    Output r = runScript(script + "show\n");
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{});
    EXPECT_EQ(Json::diff(before, r.state()), Json::array());
}

TEST(StateFields, SetWritesTheFieldShowReads) {
    struct Case { std::string command; std::string pointer; Json expected; };
    const Case cases[] = {
        {"slots.1.days 3", "/slots/0/days", 3},
        {"slots.1.days D", "/slots/0/days", "D"},
        {"slots.2.dueTurn 12", "/slots/1/dueTurn", 12},
        {"slots.2.dueTurn G", "/slots/1/dueTurn", "G"},
        {"slots.3.L 2", "/slots/2/L", 2},
        {"slots.3.L L", "/slots/2/L", "L"},
        {"slots.4.LD 12", "/slots/3/LD", 12},
        {"slots.4.LD LD", "/slots/3/LD", "LD"},
        {"slots.5.W 3", "/slots/4/W", 3},
        {"slots.5.W W", "/slots/4/W", "W"},
        {"slots.1.soil \"Seed Compost\"", "/slots/0/soil", "Seed Compost"},
        {"slots.1.soil soil", "/slots/0/soil", "soil"},
        {"slots.1.watered never", "/slots/0/watered", "never"},
        {"slots.1.watered 12", "/slots/0/watered", 12},
        {"slots.1.nutrients \"\"", "/slots/0/nutrients", ""},
        {"slots.2.health 0.01", "/slots/1/health", 0.01},
        {"slots.2.health -3", "/slots/1/health", -3},
        {"slots.2.lightDistance 25", "/slots/1/lightDistance", 25},
        {"slots.3.potsize \"1 Gallon\"", "/slots/2/potsize", "1 Gallon"},
        {"budget 1,234.5", "/budget", "1,234.50"},
        {"budget 1,234.5", "/cash", 1234.5},
        {"cash 9.999", "/budget", "10.00"},
        {"cash -0.5", "/budget", "-0.50"},
        {"time 6", "/time", "06"},
        {"minutes 5", "/minutes", "05"},
        {"timestep 1day", "/timestep", "1day"},
        {"location spareroom", "/location", "spareroom"},
        {"humidifier On", "/humidifier", "On"},
        {"humidifier On", "/menus/humidifierOff", true},
        {"fan Slow", "/fan", "Slow"},
        {"fan Slow", "/menus/fanFast", true},
        {"heater Low", "/menus/heaterLow", false},
        {"menus.heaterHigh true", "/heater", "none"},   // one usable entry is no heater at all
        {"title \"Good Grower\"", "/titles/4", true},
        {"title \"Good Grower\"", "/titles/5", false},
        {"titles.3 true", "/title", "Learning Grower"},
        {"harvesting.ounces.2 5.2", "/harvesting/ounces/1", 5.2},
        {"seedStock.3.quantity 7", "/seedStock/2/quantity", 7},
        {"stashRows.6.oz 2.5", "/stashRows/5/oz", 2.5},
        {"compost.1.litres 49", "/compost/0/litres", 49},
        {"seedStock.3.strain Haze", "/seedStock/2/available", true},
        {"friends.8 true", "/friends/7", true},
        {"pots.4 3", "/pots/3", 3},
        {"lights.5 \"400w MH\"", "/lights/4", "400w MH"},
        {"strainsGrown.top44 true", "/strainsGrown/top44", true},
        {"tasks.Check8 true", "/tasks/Check8", true},
        {"buttons.Water true", "/buttons/Water", true},
        {"watering.method soak", "/watering/method", "soak"},
        {"watering.D 10", "/watering/D", 10},
        {"marketAmount 3", "/marketAmount", "3"},
        {"gameOver true", "/gameOver", true},
        {"p1 159.94", "/p1", 159.94},
        {"level 3", "/level", 3},
        {"sex F", "/sex", "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Output r = runScript(kGame + "set " + c.command + "\nshow\n");
        EXPECT_EQ(r.tagged("error"), std::vector<std::string>{});
        EXPECT_EQ(r.state().at(Json::json_pointer(c.pointer)), c.expected);
    }
}

// Writing a status or a cycle runs what the game runs when it writes them.
TEST(StateFields, StatusCycleAndCashGoThroughTheGame) {
    Output r = runScript(kGame + "buy seeds Afghan\n"
                      "set slots.2.status Flowering\nset slots.1.potsize 3.5\nset slots.1.cycle 12/12\nshow\n");
    Json s = r.state();
    EXPECT_TRUE(s["buttons"]["Harvest"]);
    EXPECT_EQ(s["slots"][0]["status"], "Flowering");
    EXPECT_EQ(s["slots"][0]["health"], 30);          // a 3.5 inch pot and a young plant
    EXPECT_FALSE(s["slots"][0]["cycleEditable"]);
    EXPECT_EQ(s["budget"], "190.00");

    // A purchase sees the written cash.
    Output poor = runScript(kGame + "set budget 5\nbuy seeds Afghan\nshow\n");
    EXPECT_EQ(poor.tagged("box"), std::vector<std::string>{"You can't afford this item."});
    EXPECT_EQ(poor.state()["budget"], "5.00");
}

// The clock and the quarter of the day hold only what the turn can make of them: an hour
// between turns is a multiple of six, so a turn never runs the clock past "24", and a "1 Day"
// press always reaches the end of the day.
TEST(StateFields, TheClockAndTheQuarterStayInTheTurnsRange) {
    Output r = runScript(kGame + "set time 18\nset minutes 30\nset dayref 3\nset time 23\nset dayref 7\n"
                                 "step 6h\ndone\nshow\nstep day\ndone\nshow\n");
    EXPECT_EQ(r.tagged("error").size(), 2u);
    ASSERT_EQ(r.states().size(), 2u);
    EXPECT_EQ(r.states()[0]["time"], "24");
    EXPECT_EQ(r.states()[0]["minutes"], "00");
    EXPECT_EQ(r.states()[0]["dayref"], 4);
    EXPECT_EQ(r.states()[1]["time"], "24");
    EXPECT_EQ(r.states()[1]["dayref"], 4);
    EXPECT_EQ(r.states()[1]["ref"], 5);
}

// What the windows offer follows the stock, whoever wrote it: a bag and pots written by set can
// be chosen in the pot window, and the bag shows its contents.
TEST(StateFields, WrittenStockCanBeChosen) {
    Output r = runScript(kGame + "set compost.2.type \"Seed Compost\"\nset compost.2.litres 50\nset pots.2 4\n"
                                 "show\npot bag=2 size=5.0\nshow\n");
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{});
    ASSERT_EQ(r.states().size(), 2u);
    EXPECT_EQ(r.states()[0]["compost"][1]["contents"], "Full");
    EXPECT_EQ(r.states()[0]["compost"][1]["type"], "Seed Compost");
    Output lower = runScript(kGame + "set compost.2.type \"Seed Compost\"\nset compost.2.litres 20\nshow\n");
    EXPECT_EQ(lower.state()["compost"][1]["contents"], "Plenty Left");

    // Emptied by set, the bag can no longer be chosen.
    Output emptied = runScript(kGame + "set compost.2.type \"Seed Compost\"\nset compost.2.type \"\"\npot bag=2\n");
    EXPECT_EQ(emptied.tagged("error"), std::vector<std::string>{"compost bag 2 cannot be chosen"});
}

TEST(StateFields, RefusedValuesChangeNothing) {
    const char* const commands[] = {
        "slots.1.lightDistance 26", "slots.1.lightDistance -1", "slots.1.lightDistance 2.5",
        "level 4", "dayref 5", "ref -1", "ref 1.5",
        "slots.1.L 6", "slots.1.L 0", "slots.1.L D", "slots.1.W 4", "slots.1.bar 101",
        "slots.1.days 1.5", "slots.1.days -1", "slots.1.days G", "slots.1.LD 1.5", "slots.1.dueTurn 1e10",
        "sex X", "phtester maybe", "slots.1.fem maybe", "slots.1.potsize 4.0", "slots.1.status Dead",
        "time 25", "time x", "time 23", "time 5", "minutes 60", "dayref 7", "dayref -1",
        "slots.1.health abc", "slots.1.health 1e999", "slots.1.health nan", "slots.1.health \"\"",
        "slots.1.health \" 5\"", "budget abc", "budget \"\"", "cash 1,234",
        "isnew yes", "isnew 1", "humidifier Maybe", "fan normal", "timestep 6h", "location attic",
        "title King", "titles.1 false", "watering.A 11", "watering.method drown",
        "seedStock.1.quantity -1", "pots.1 0.5", "compost.1.contents Half", "compost.1.litres -1",
        "seedStock.1.available true", "compost.1.contents Full",
        "temperature 16", "humidity 101",
        // whole feeders, soil never drier than nothing, no yield below nothing, no humidity
        // without a humidifier that is on
        "slots.1.feeder 85.5", "slots.1.moisture -50", "slots.1.ounces -0.009", "humidity 70",
        "humidityUsable true",
        // a weekly use that would add to the stash, or cost more than the finite doubles hold
        "personal -2", "personal -0.5g", "personal 1e16", "personal 1e400",
        // paths that are not a field
        "titles.11 true", "friends.9 true", "friends.0 true", "slots.0.health 1", "slots.6.health 1",
        "slots.01.health 1", "slots.1 x", "slots x", "slots.1.health.x 1", "slots..1 1", "\"\" 1",
        "buttons.Nope true", "buttons x", "nothing 1", "Level 1",
        // read-only: only the game writes these
        "history x", "history.1 x", "open x", "draws 5",
    };
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        Output r = runScript(kStocked + "show\nset " + command + "\nshow\n");
        ASSERT_EQ(r.lines.size(), 3u);
        EXPECT_EQ(r.lines[1].rfind("error: ", 0), 0u);
        EXPECT_EQ(changes(r.lines[0], r.lines[2]), Json::array());
    }
}

} // namespace
} // namespace canopia::cli::test
