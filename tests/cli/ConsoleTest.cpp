// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include "state/Fields.h"

namespace canopia::cli::test {
namespace {

// Tests the command console that plays the game from a script: `runScript` feeds command lines to
// it in process and returns the printed lines and exit status. Tests then check the tagged lines
// (`state`, `error`, `box`, `open`). Expected `show` output is derived from the field table, so
// the JSON key order and the table stay in step. Random draws are controlled with `--seed` and the
// `rng` command, so turn outcomes are exact. The last two tests run the built program through a
// shell and compare its output with the in-process run. `kWelcome` is the feedback text of a
// program that has no game yet.
const char* const kWelcome =
    "Welcome to Canopia, to start go to 'File' > 'New Game' from the menu bar. It is recommended that before starting you view the objectives page from the menu bar 'View' > 'Objectives'. The day counters for your plants are in the bottom right of the strain picture.";

TEST(Console, StartsLikeTheProgramWithNoGame) {
    Output r = runScript("show\n");
    ASSERT_EQ(r.lines.size(), 1u);
    Json s = r.state();
    EXPECT_EQ(s["level"], 0);
    EXPECT_EQ(s["feedback"], kWelcome);
    EXPECT_EQ(s["history"], Json::array());
    EXPECT_EQ(s["time"], "00");
    EXPECT_EQ(s["ref"], 0);
    // Every button must be unusable before a game starts; streaming the key names the failing
    // button.
    for (const auto& [button, usable] : s["buttons"].items()) EXPECT_FALSE(usable) << button;
    EXPECT_EQ(s["open"], Json::array());
    EXPECT_EQ(s["draws"], 0);
    EXPECT_EQ(r.status, 0);
}

// The keys `show` prints right under `prefix` ("" for the top, "slots.1." for a plant), in the
// order of the field table, which is the one list of them.
std::vector<std::string> tableKeysUnder(const std::string& prefix) {
    std::vector<std::string> out;
    for (const Field& f : fields()) {
        // `rfind(prefix, 0) == 0` is a starts-with test, so the empty prefix keeps every shown
        // key.
        if (!f.shown || f.key.rfind(prefix, 0) != 0) continue;
        // Takes the key segment up to the next dot after the prefix. For example, "slots.1.strain"
        // under "" gives "slots", and under "slots.1." `find` returns npos, so `substr` clamps and
        // gives "strain".
        const std::string next = f.key.substr(prefix.size(), f.key.find('.', prefix.size()) - prefix.size());
        // Nested keys repeat their first segment, so only the first sighting is kept; this
        // preserves table order without duplicates.
        if (std::find(out.begin(), out.end(), next) == out.end()) out.push_back(next);
    }
    return out;
}

TEST(Console, ShowHasEveryKeyOfTheFieldTableInOrder) {
    std::vector<std::string> keys = tableKeysUnder("");
    // `show` prints `draws` after every table key, even though the table does not list it.
    keys.push_back("draws");
    auto keysOf = [](const Json& o) {
        std::vector<std::string> out;
        for (const auto& item : o.items()) out.push_back(item.key());
        return out;
    };
    Json s = runScript("show\n").state();
    EXPECT_EQ(keysOf(s), keys);
    ASSERT_EQ(s["slots"].size(), 5u);
    int n = 0;
    // `n` is pre-incremented so the slot prefixes are numbered from 1, matching the table's keys.
    for (const auto& slot : s["slots"]) EXPECT_EQ(keysOf(slot), tableKeysUnder("slots." + std::to_string(++n) + "."));
    EXPECT_EQ(s["seedStock"].size(), 10u);
    EXPECT_EQ(keysOf(s["seedStock"][0]), tableKeysUnder("seedStock.1."));
    EXPECT_EQ(keysOf(s["compost"][4]), tableKeysUnder("compost.5."));
    EXPECT_EQ(keysOf(s["stashRows"][5]), tableKeysUnder("stashRows.6."));
    // Groups are objects, so their key order is compared directly.
    for (const char* group : {"buttons", "tasks", "strainsGrown", "menus", "watering", "harvesting"})
        EXPECT_EQ(keysOf(s[group]), tableKeysUnder(std::string(group) + ".")) << group;
    // List entries are plain values with no keys of their own, so only the count is compared.
    for (const char* list : {"friends", "pots", "lights", "titles"})
        EXPECT_EQ(s[list].size(), tableKeysUnder(std::string(list) + ".").size()) << list;
}

// The example of the console's contract, then the rest of the first day.
TEST(Console, ANewGameThroughAFewDonePresses) {
    Output r = runScript(
        "new 300 1.1 novice\nstep 6h\ndone\nshow\n"
        "step day\ndone\nshow\n"
        "done\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    EXPECT_TRUE(r.tagged("box").empty());
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);

    const Json& first = states[0];
    EXPECT_EQ(first["time"], "06");
    EXPECT_EQ(first["minutes"], "00");
    EXPECT_EQ(first["ref"], 1);
    EXPECT_EQ(first["dayref"], 1);
    EXPECT_EQ(first["level"], 1);
    EXPECT_EQ(first["budget"], "300.00");
    EXPECT_EQ(first["cash"], 300);
    EXPECT_EQ(first["personal"], "1.1");
    // The market has moved once, by 90 pence at most, and the turn announced the price.
    EXPECT_LE(std::abs(first["p1"].get<double>() - 160), 0.9 + 1e-9);
    // The feedback embeds `p1` exactly as the JSON dump prints it.
    EXPECT_EQ(first["feedback"], "Harvested plants are currently valued at \xc2\xa3" + first["p1"].dump() + " per ounce.");
    EXPECT_EQ(first["timestep"], "6hours");
    EXPECT_EQ(first["location"], "basement");
    EXPECT_EQ(first["history"][0],
              "Level is set at intermediate. To start growing you need to buy some seeds. (Click on shopping)");
    for (const char* b : {"Seeds", "Lights", "Pots", "Shopping", "Value", "Done"}) EXPECT_TRUE(first["buttons"][b]) << b;
    EXPECT_FALSE(first["buttons"]["Water"]);
    EXPECT_FALSE(first["buttons"]["Harvest"]);

    // "1 Day" runs to the end of the day: three more turns.
    EXPECT_EQ(states[1]["time"], "24");
    // Three six-hour turns after ref 1 give ref 4, ending the day at "24".
    EXPECT_EQ(states[1]["ref"], 4);
    EXPECT_EQ(states[1]["dayref"], 4);
    // From the end of a day "1 Day" runs a whole day.
    EXPECT_EQ(states[2]["time"], "24");
    // A whole day is four turns, so ref 4 becomes 8.
    EXPECT_EQ(states[2]["ref"], 8);
}

TEST(Console, DoneWithoutATimeStepShowsItsBox) {
    Output r = runScript(kGame + "done\nshow\n");
    EXPECT_EQ(r.tagged("box"),
              std::vector<std::string>{"Please select a time period to move forwards from the time box. (1 Day or 6 Hours)"});
    // The refused press takes no turn, so ref stays 0.
    EXPECT_EQ(r.state()["ref"], 0);
}

TEST(Console, RefusedSettingsKeepTheWindowOpenUntilCorrected) {
    Output r = runScript(
        "new 49 2 novice\n"
        "done\n"                          // the main window is hidden behind the settings window
        "settings budget 50\nsettings ok\nshow\n");
    EXPECT_EQ(r.tagged("box"), std::vector<std::string>{"That's not enough money to start up a grow room!"});
    ASSERT_EQ(r.tagged("error").size(), 1u);
    // The refusal keeps the settings window in front, so the `done` is an error rather than a game
    // action.
    EXPECT_NE(r.tagged("error")[0].find("hidden"), std::string::npos);
    Json s = r.state();
    EXPECT_EQ(s["level"], 1);
    EXPECT_EQ(s["budget"], "50.00");
    // The corrected budget closes the settings window and starts the game at the novice level 1.
    EXPECT_EQ(s["open"], Json::array());
}

TEST(Console, SettingsCommandsTypeIntoTheBoxes) {
    // Each character is one edit with the box's own rules: the budget takes no fourth
    // character and a letter turns the box to "0".
    Output r = runScript(
        "newgame\n"
        "settings level expert\nsettings budget 2999\nsettings personal 3x\nsettings ok\n"
        "settings personal 5\nsettings ok\nshow\n");
    // "3x" leaves the personal box at "0", which `ok` refuses with this box; "5" is then accepted.
    EXPECT_EQ(r.tagged("box"), std::vector<std::string>{"That's not enough weed to last you a week!"});
    Json s = r.state();
    EXPECT_EQ(s["level"], 3);
    // The fourth digit of 2999 is dropped, leaving 299.
    EXPECT_EQ(s["budget"], "299.00");
    EXPECT_EQ(s["personal"], "5");
}

TEST(Console, CancelAndLevelAndHistory) {
    Output r = runScript(
        "level expert\nshow\n"          // before any game: the level changes, nothing starts
        "newgame\nsettings cancel\nshow\n" + kGame +
        "step 6h\nhistory clear\nshow\n");
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["level"], 3);
    // Changing the level without a game leaves Done unusable.
    EXPECT_FALSE(states[0]["buttons"]["Done"]);
    EXPECT_EQ(states[0]["history"], Json::array({"Level is set at expert."}));
    EXPECT_EQ(states[1]["feedback"], kWelcome);
    EXPECT_EQ(states[1]["open"], Json::array());
    EXPECT_EQ(states[2]["history"], Json::array());
    // `kGame` leaves the level at 2, replacing the expert level set earlier, and `history clear`
    // empties the list.
    EXPECT_EQ(states[2]["level"], 2);
    EXPECT_TRUE(r.tagged("error").empty());
}

// New Game closes the windows it resets; a shop opens again on its opening entry.
TEST(Console, NewGameClosesTheWindowsItResets) {
    Output r = runScript(
        "new 300 1.1 novice\nbuy seeds \"Master Kush\"\nbuy lights \"70w HPS\"\ngerminate 1\npot\n"
        "show\nnewgame\nshow\nsettings ok\nbuy lights\nshow\n");
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);
    // Buying, germinating and potting leave their windows open in this order.
    EXPECT_EQ(states[0]["open"], Json::array({"dialog2", "Dialog5", "form3", "Dialog3"}));
    // `newgame` closes all four and opens only the settings window.
    EXPECT_EQ(states[1]["open"], Json::array({"Dialog"}));
    // The `pot` command without a soil choice gives this box.
    EXPECT_EQ(r.tagged("box"), std::vector<std::string>{"You haven't selected a soil type to fill your pot(s) with!"});
    EXPECT_EQ(states[2]["lights"][0], "150w HPS");
    // `buy lights` with no name opens on the shop's first entry and buys it, which is what leaves
    // the budget at 250.00.
    EXPECT_EQ(states[2]["budget"], "250.00");
}

// Every command a player could not carry out answers one error line and changes nothing.
TEST(Console, ErrorsLeaveTheGameUnchanged) {
    struct Case { std::string setup; std::string command; std::string reason; };
    // An empty setup tests commands against a program with no game.
    const std::string fresh;
    const Case cases[] = {
        {fresh, "dance", "unknown command"},
        {fresh, "done", "\"Done\" button is unusable"},
        {fresh, "select 1 on", "unusable"},
        {fresh, "settings ok", "settings window is not open"},
        {fresh, "buy seeds \"Master Kush\"", "\"Shopping\" button is unusable"},
        {fresh, "germinate", "\"Seeds\" button is unusable"},
        {fresh, "pot", "\"Pots\" button is unusable"},
        {fresh, "light", "\"Lights\" button is unusable"},
        {"newgame\n", "done", "hidden"},
        {"newgame\n", "newgame", "hidden"},
        {"newgame\n", "select 1 on", "hidden"},
        {"newgame\n", "settings level guru", "unknown level"},
        {"newgame\n", "settings colour red", "unknown settings command"},
        {"newgame\n", "settings budget", "usage"},
        {kGame, "select 6 on", "out of range"},
        {kGame, "select 0 on", "out of range"},
        {kGame, "select one on", "must be a number"},
        {kGame, "select 1", "usage"},
        {kGame, "select 1 maybe", "on or off"},
        {kGame, "level guru", "unknown level"},
        {kGame, "new 200 2 guru", "unknown level"},
        {kGame, "step week", "unknown time step"},
        {kGame, "done now", "usage"},
        {kGame, "history wipe", "unknown history command"},
        {kGame, "rng 1", "[0, 1)"},
        {kGame, "rng 0.5 -0.1", "[0, 1)"},
        {kGame, "rng always", "usage"},
        {kGame, "rng seeded now", "usage"},
        {kGame, "answer yes maybe", "yes or no"},
        {kGame, "answer", "usage"},
        {kGame, "show all", "usage"},
        {kGame, "quit now", "usage"},
        {kGame, "set ref", "usage"},
        {kGame, "set nothing 1", "unknown field"},
        {kGame, "say \"unterminated", "unterminated quote"},
        {kGame, "buy garden", "unknown shop"},
        {kGame, "buy seeds Nonsense", "no entry \"Nonsense\""},
        {kGame, "buy seeds \"master kush\"", "no entry"},
        {kGame, "germinate 11", "out of range"},
        {kGame, "germinate 1", "cannot be chosen"},    // opening the seed window is undone too
        {kGame, "discard 1", "unusable"},
        {kStocked, "pot bag=2", "cannot be chosen"},
        {kStocked, "pot size=3gal", "cannot be chosen"},
        {kStocked, "pot vermiculite=on", "\"Add Vermiculite\" box is unusable"},
        {kStocked, "pot bag=1 perlite=on", "\"Add Perlite\" box is unusable"},
        {kStocked, "pot size=9", "unknown pot size"},
        {kStocked, "pot bag=6", "out of range"},
        {kStocked, "pot colour=red", "unknown pot argument"},
        {kStocked, "pot bag", "unknown pot argument"},
        {kStocked, "pot bag=1 bag=1", "given twice"},
        {kStocked, "pot perlite=maybe", "on or off"},
        {kStocked, "discard 2", "unusable"},
        {kStocked, "discard", "usage"},
        {kStocked, "light 2", "cannot be chosen"},
        {kStocked, "light 6", "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case prints state, error, state as its last three lines; earlier setup lines may
        // vary, so indexing counts from the end.
        Output r = runScript(c.setup + "show\n" + c.command + "\nshow\n");
        ASSERT_GE(r.lines.size(), 3u);
        const auto& lines = r.lines;
        ASSERT_EQ(lines[lines.size() - 2].rfind("error: ", 0), 0u) << lines[lines.size() - 2];
        EXPECT_NE(lines[lines.size() - 2].find(c.reason), std::string::npos) << lines[lines.size() - 2];
        // An empty diff between the two states proves the failed command changed nothing.
        EXPECT_EQ(changes(lines[lines.size() - 3], lines.back()), Json::array());
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Console, StrictEndsAtTheFirstError) {
    const std::string script = kGame + "dance\nshow\n";
    Output loose = runScript(script);
    EXPECT_EQ(loose.status, 0);
    // Without `--strict` the error is reported and the script continues to `show`.
    EXPECT_EQ(loose.tagged("state").size(), 1u);

    Output strict = runScript(script, {"--seed", "7", "--strict"});
    EXPECT_EQ(strict.status, 2);
    // `--strict` stops at the error with status 2, so `show` never prints and the error is the
    // only line.
    EXPECT_EQ(strict.lines, std::vector<std::string>{"error: unknown command: dance"});

    // A refusal by the game itself is not an error.
    Output refused = runScript("new 20 2 novice\nshow\n", {"--strict"});
    EXPECT_EQ(refused.status, 0);
    // A budget of 20 is refused with a box, not an error line, so strict mode runs on to `show`.
    EXPECT_EQ(refused.tagged("state").size(), 1u);
}

TEST(Console, QuitEndsTheRun) {
    Output r = runScript("quit\nshow\n");
    EXPECT_EQ(r.status, 0);
    // `quit` stops reading, so the following `show` prints nothing.
    EXPECT_TRUE(r.lines.empty());
}

TEST(Console, BadCommandLines) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--seed", "x"}, {"--seed"}, {"--seed", "-1"},
                                          {"--bogus"}, {"--game-dir"}}) {
        Output r = runScript("show\n", args);
        // Each bad argument list exits with status 2 and one error line; `args[0]` labels the
        // failing list.
        EXPECT_EQ(r.status, 2) << args[0];
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(r.lines[0].rfind("error: ", 0), 0u);
    }
    // `--game-dir` with a value is accepted, alongside `--strict`.
    EXPECT_EQ(runScript("show\n", {"--game-dir", "/tmp/somewhere", "--strict"}).status, 0);
    // An empty argument list is valid and takes its seed from the clock.
    EXPECT_EQ(runScript("show\n", {}).status, 0);   // seeded from the clock
}

TEST(Console, CommentsBlankLinesQuotesAndEscapes) {
    // Comment lines, blank and whitespace-only lines, and CRLF endings must produce no output and
    // no errors.
    Output r = runScript(
        "# a comment\n"
        "\n"
        "   \t\n"
        "   # an indented comment\r\n"
        "set personal \"two words\"\r\n"
        "set feedback first\\nsecond\n"
        "set slots.1.strain \"say \\\"hi\\\"\"\n"
        "set slots.2.strain \"\"\n"
        "set slots.3.strain back\\\\slash\n"
        "show\n");
    EXPECT_TRUE(r.tagged("error").empty()) << r.tagged("error")[0];
    ASSERT_EQ(r.lines.size(), 1u);
    Json s = r.state();
    EXPECT_EQ(s["personal"], "two words");
    EXPECT_EQ(s["feedback"], "first\nsecond");
    EXPECT_EQ(s["slots"][0]["strain"], "say \"hi\"");
    EXPECT_EQ(s["slots"][1]["strain"], "");
    EXPECT_EQ(s["slots"][2]["strain"], "back\\slash");
}

TEST(Console, TextThatIsNotUtf8StillShows) {
    Output r = runScript("set personal \"caf\xe9\"\nshow\n");
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.state()["personal"], "caf\xef\xbf\xbd");   // the stray byte becomes U+FFFD
}

TEST(Console, LineBreaksInMessagesStayOnOneLine) {
    // An error text quotes the command's argument, line break included.
    Output r = runScript("buy seeds \"two\\nlines\"\n");
    // The line break in the quoted argument is printed as the two characters `\n`, so the error
    // stays one output line.
    EXPECT_EQ(r.lines, std::vector<std::string>{"error: no entry \"two\\nlines\" in the seeds shop"});
}

TEST(Console, QueuedNumbersComeBeforeTheConstant) {
    Output r = runScript(kStocked +
                      "germinate 1\nstep 6h\n"
                      "rng 0 0 0.2\n"       // the market stays; timer: floor(9 * 0.2) = 1, a delay of 15 turns
                      "done\nshow\n"
                      "rng always 0.95\n"   // would fail the seed: floor(10 * 0.95) = 9
                      "set ref 15\nrng 0 0 0.5\ndone\nshow\n"  // the outcome at ref 16 takes the queued 0.5
                      "rng seeded\nanswer yes no\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);
    // The timer draw happens at ref 1 and its delay is 15 turns, so the plant is due at turn 16.
    EXPECT_EQ(states[0]["slots"][0]["dueTurn"], 16);
    // The market's two, the timer, a sexing draw per slot, the drying of the five pots.
    EXPECT_EQ(states[0]["draws"], 2 + 1 + 5 + 5);
    EXPECT_EQ(states[1]["slots"][0]["status"], "Germinated");
    // The second `done` makes the same number of draws again, doubling the count.
    EXPECT_EQ(states[1]["draws"], 2 * (2 + 1 + 5 + 5));
    // After the queued 0.5 is used, 0.95 supplies the sexing draw.
    EXPECT_EQ(states[1]["sex"], "M");     // the constant took over once the queue ran out
    // `answer` prints the only `open` line of the run.
    EXPECT_EQ(r.tagged("open"), std::vector<std::string>{"Dialog3"});
    EXPECT_EQ(states[2], states[1]);     // neither control changes the game by itself
}

TEST(Console, TheSameSeedPlaysTheSameGame) {
    const std::string script = kStocked + "germinate 1\nstep day\ndone\ndone\ndone\ndone\ndone\nshow\n";
    Output a = runScript(script, {"--seed", "42"});
    Output b = runScript(script, {"--seed", "42"});
    EXPECT_EQ(a.lines, b.lines);
    // A positive draw count shows the randomness was exercised, so equal lines prove the seed
    // fixes the game.
    EXPECT_GT(a.state()["draws"].get<int>(), 0);
}

// Cash text never follows the machine's number format.
TEST(Console, CashTextIgnoresTheLocale) {
    // A numpunct facet with a comma decimal point, dot thousands separator and groups of three.
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // `std::locale` takes ownership of the facet and deletes it when the last locale using it is
    // gone.
    std::locale continental(std::locale::classic(), new Continental);
    // The global locale is swapped for the run and restored before any assertion can return early.
    std::locale previous = std::locale::global(continental);
    Output r = runScript(kGame + "set cash 1234.5\nshow\n", {"--seed", "7"}, &continental);
    std::locale::global(previous);
    Json s = r.state();
    // The budget still uses a dot decimal and comma grouping.
    EXPECT_EQ(s["budget"], "1,234.50");
    EXPECT_EQ(s["cash"], 1234.5);
    // The raw JSON prints cash unlocalized; the trailing comma shows it is not the last key.
    EXPECT_NE(r.lines.back().find("\"cash\":1234.5,"), std::string::npos);
}

// The built program, as a script outside the project runs it.
std::pair<int, std::vector<std::string>> runBinary(const std::string& script, const std::string& args) {
    // ctest runs the tests side by side: each one writes its own input file.
    std::string input = ::testing::TempDir() + "canopia_cli_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    // The temporary stream is flushed and closed at the end of this statement, before the program
    // reads the file.
    std::ofstream(input) << script;
    // The program keeps its games beside this one's, not in the folder this one holds.
    std::string command = "XDG_DATA_HOME=\"$XDG_DATA_HOME/program\" " + std::string(CANOPIA_CLI_PATH) + " " + args + " < " + input;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    // A failed `popen` is recorded and reported as status -1 with no lines.
    if (!pipe) return {-1, {}};
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    int status = pclose(pipe);
    std::vector<std::string> lines;
    std::istringstream printed(out);
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    // `pclose` returns a wait status; a run ended by a signal counts as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines};
}

TEST(ConsoleProgram, RunsTheContractExample) {
    auto [status, lines] = runBinary("new 300 1.1 novice\nstep 6h\ndone\nshow\n", "--seed 7");
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 1u);
    // The line starts with the `state: ` tag, then the keys in table order.
    EXPECT_EQ(lines[0].rfind("state: {\"time\":\"06\",\"minutes\":\"00\",\"ref\":1,\"dayref\":1,", 0), 0u) << lines[0];
    // Seven characters skip the `state: ` tag.
    Json s = Json::parse(lines[0].substr(7));
    EXPECT_EQ(s["level"], 1);
    EXPECT_EQ(s["budget"], "300.00");
    // The same lines as in process.
    EXPECT_EQ(lines, runScript("new 300 1.1 novice\nstep 6h\ndone\nshow\n").lines);
}

TEST(ConsoleProgram, StrictExitStatus) {
    // With no game, Done is unusable, so strict mode ends on that error before `show`.
    auto [status, lines] = runBinary("done\nshow\n", "--strict");
    EXPECT_EQ(status, 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
}

} // namespace
} // namespace canopia::cli::test
