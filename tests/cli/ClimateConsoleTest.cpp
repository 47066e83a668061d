// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

namespace canopia::cli::test {
namespace {

TEST(ClimateConsole, MenuEntriesAndTheHumiditySlider) {
    // Each refused line adds one error, in the order listed below, and the three show lines give
    // the three states checked after it.
    Output r = runScript(kGame +
                         "menu fan fast\n"               // no fan yet
                         "humidity 50\n"                 // no humidifier yet
                         "buy equipment Fan\n"
                         "buy equipment Humidifier\n"
                         "menu fan fast\n"
                         "menu fan fast\n"               // already the setting
                         "menu heater high\n"            // no heater
                         "humidity 70\n"
                         "show\n"
                         "menu humidifier off\n"
                         "humidity 30\n"
                         "show\n"
                         "menu humidifier on\n"
                         "humidity 100\n"
                         "show\n");
    // In order: the fan before one is bought, the slider before a humidifier, Fast again while it
    // is already the setting, a heater never bought, and the slider while the humidifier is off.
    EXPECT_EQ(r.tagged("error"), (std::vector<std::string>{
                                     "the Options menu entry \"Fan Setting\" > \"Fast\" is unusable",
                                     "the humidity slider is unusable",
                                     "the Options menu entry \"Fan Setting\" > \"Fast\" is unusable",
                                     "the Options menu entry \"Heater Setting\" > \"High\" is unusable",
                                     "the humidity slider is unusable",
                                 }));
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["fan"], "Fast");
    EXPECT_EQ(states[0]["heater"], "none");
    // The entry for the current setting is unusable (Fast for the fan, On for the humidifier), and
    // with no heater owned all three heater entries are unusable.
    EXPECT_EQ(states[0]["menus"], Json({{"humidifierOn", false}, {"humidifierOff", true}, {"fanFast", false},
                                        {"fanNormal", true}, {"fanSlow", true}, {"fanOff", true},
                                        {"heaterHigh", false}, {"heaterLow", false}, {"heaterOff", false}}));
    EXPECT_EQ(states[0]["humidity"], 70);
    EXPECT_EQ(states[1]["humidifier"], "Off");
    // Switching the humidifier off drops the humidity to 0 and makes the slider unusable, which is
    // why the humidity 30 after it is the fifth error.
    EXPECT_EQ(states[1]["humidity"], 0);
    EXPECT_FALSE(states[1]["humidityUsable"]);
    EXPECT_EQ(states[2]["humidifier"], "On");
    EXPECT_EQ(states[2]["humidity"], 100);
}

TEST(ClimateConsole, BadWordsAndValuesAreErrorsThatChangeNothing) {
    Output r = runScript(kGame + "buy equipment Humidifier\nshow\n"
                         "menu\nmenu fan\nmenu lamp on\nmenu fan up\nmenu heater low extra\n"
                         "humidity\nhumidity 101\nhumidity -1\nhumidity 5.5\nhumidity x\n"
                         "distance 1\ndistance 0 4\ndistance 6 4\ndistance 1 26\ndistance 1 -1\ndistance 1 4\n"
                         "show\n");
    // Every bad line is refused: five menu lines, five humidity values and six distance lines,
    // "distance 1 4" among them.
    EXPECT_EQ(r.tagged("error").size(), 16u);
    const auto& lines = r.tagged("state");
    ASSERT_EQ(lines.size(), 2u);
    // The state is the same before and after the bad lines: changes finds no difference between
    // the two.
    EXPECT_EQ(changes("state: " + lines[0], "state: " + lines[1]), Json::array());
    // No refusal reads as an internal error, so bad input is stopped by the command checks rather
    // than by a failure further in.
    for (const auto& e : r.tagged("error")) EXPECT_EQ(e.find("internal"), std::string::npos) << e;
}

TEST(ClimateConsole, ADistanceSliderMovesEveryPlantUnderItsLamp) {
    std::string script = kGame;
    for (int n : {2, 4, 5})
        script += "set slots." + std::to_string(n) + ".light \"400w HPS\"\n"
                  "set slots." + std::to_string(n) + ".lightDistanceEditable true\n";
    // Slots 2 and 4 share L 3 while slot 5 has L 1, so moving slot 2's slider to 9 moves slot 4 as
    // well and leaves slot 5 at 0; slot 3 has no editable slider, so its line is refused.
    script += "set slots.2.L 3\nset slots.4.L 3\nset slots.5.L 1\n"
              "distance 2 9\ndistance 3 9\nshow\n";
    Output r = runScript(script);
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{"the light-distance slider of plant 3 is unusable"});
    Json s = r.state();
    std::vector<int> distances;
    for (const auto& slot : s["slots"]) distances.push_back(slot["lightDistance"]);
    EXPECT_EQ(distances, (std::vector<int>{0, 9, 0, 9, 0}));
}

TEST(ClimateConsole, AHotRoomWarnsANoviceEveryTurn) {
    Output r = runScript("new 200 2 novice\nset slots.1.strain Haze\nset temperature 10\nstep 6h\ndone\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    EXPECT_EQ(r.tagged("box"), std::vector<std::string>{"The temperature is too high, to reduce it buy a fan."});
    Json s = r.state();
    EXPECT_EQ(s["slots"][0]["temp"], 1);
    EXPECT_EQ(s["temperature"], 0);   // no lamp, fan or heater: the room cools for the next turn
}

} // namespace
} // namespace canopia::cli::test
