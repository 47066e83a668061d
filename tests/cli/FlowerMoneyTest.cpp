// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

namespace canopia::cli::test {
namespace {

// A potted Master Kush above the soil under the lamp of row 1 (3.5 inch pot).
const std::string kLit = kStocked +
    "germinate 1\nstep 6h\nrng 0 0 0 0\ndone\nset ref 8\ndone\n"
    "rng 0.5\npot bag=1 size=3.5\nset ref 24\ndone\nlight 1\n";

// Six `show` commands give six snapshots, so each index below is one stage of the grow: the typed
// cycle, the turn after it, the switch to 12/12, full growth, the harvest and the sale.
TEST(FlowerMoney, FromTheCycleBoxToASale) {
    Output r = runScript(kLit +
                         "cycle 1 \"18/6 \"\nshow\n"       // stands until the next turn
                         "done\nshow\n"
                         "cycle 1 12/12\nshow\n"
                         "cycle 1 18/6\n"                  // locked now
                         "set slots.1.days 31\nset slots.1.health 40\nrng always 0\ndone\nshow\n"
                         "harvest 2\n"                     // no plant there
                         "set slots.1.ounces 4.5\nset p1 160\nset slots.1.percent 100\ndone\n"
                         "harvest 1\nshow\n"
                         "sell 3\n"                        // nothing harvested there
                         "sell\n"                          // nothing marked
                         "sell 1\nshow\n");
    // Only three refusals are errors: the locked cycle box, `harvest 2` and `sell 3`. The bare
    // `sell` with nothing marked answers with a message box instead.
    EXPECT_EQ(r.tagged("error"), (std::vector<std::string>{
        "the light-cycle box of plant 1 is unusable",
        "the option of plant 2 is unusable",
        "the sale mark of stash row 3 is unusable"}));
    auto states = r.states();
    ASSERT_EQ(states.size(), 6u);
    // Before the turn the box holds the text exactly as typed, trailing space included.
    EXPECT_EQ(states[0]["slots"][0]["cycle"], "18/6 ");
    // At the turn "18/6 " is judged invalid, so the box is emptied and the invalid-cycle message
    // box appears.
    EXPECT_EQ(states[1]["slots"][0]["cycle"], "");
    // 60 for the small pot, 10 for the switch in the first two weeks.
    EXPECT_EQ(states[1]["slots"][0]["health"].get<double>() - states[2]["slots"][0]["health"].get<double>(), 70);
    EXPECT_EQ(states[2]["history"].back(), "Your plant has been switched to 12/12, it's status will now be set to 'Flowering' however this is only judged by the light cycle, it may take a short while before the plant actually flowers.");

    // Forcing days to 31, health to 40 and every draw to 0 makes this turn reach full growth, so
    // Harvest is enabled and the cycle can no longer be edited.
    const Json& flowering = states[3]["slots"][0];
    EXPECT_EQ(flowering["status"], "Flowering");
    EXPECT_EQ(flowering["cycle"], "12/12");
    EXPECT_FALSE(flowering["cycleEditable"]);
    EXPECT_TRUE(states[3]["buttons"]["Harvest"]);
    EXPECT_EQ(flowering["percent"], 0.42);             // r = 0 on day 31
    // 0.00025 × the health the ripening sees (40 less the lamp's 0.02 and the missing
    // humidifier's 0.01), less the 250w lamp's 0.005 while the plant flowers.
    EXPECT_NEAR(flowering["ounces"].get<double>(), 0.00025 * 39.97 - 0.005, 1e-9);

    const Json& harvested = states[4];
    // The value is ounces times the price set by `set p1 160`: 4.5 less the lamp's 0.005 gives
    // 4.495, and 4.495 × 160 = 719.2.
    EXPECT_EQ(harvested["stashRows"][0], Json({{"hstrain", "Master Kush"}, {"oz", 4.495}, {"value", 719.2}, {"marked", false}, {"active", true}}));
    EXPECT_EQ(harvested["stash"], 4.495);            // the lamp took 0.005 in the last turn
    EXPECT_EQ(harvested["slots"][0]["strain"], "");
    // Harvesting empties the plant's slot, and its ounces in the harvesting view drop to 0.
    EXPECT_EQ(harvested["harvesting"]["ounces"][0], 0);
    EXPECT_EQ(harvested["open"], Json::array({"Dialog10"}));

    const Json& sold = states[5];
    EXPECT_EQ(sold["budget"], "843.20");                // 124 + 719.2
    EXPECT_EQ(sold["harvesting"]["money"], "843.20");
    // Selling the marked row moves its whole value to the budget and clears both the stash total
    // and the row.
    EXPECT_EQ(sold["stash"], 0);
    EXPECT_EQ(sold["stashRows"][0]["hstrain"], "");

    // The boxes come in script order. The invalid-cycle message is raised at the turn, not when
    // the text is typed.
    EXPECT_EQ(r.tagged("box"), (std::vector<std::string>{
        "A Master Kush seed has germinated. It now needs to be placed in soil from the 'Pot Size' section.",
        "A planted Master Kush seed has grown above the soil. You now need to assign this plant a light.",
        "'18/6 ' is not a valid light cycle, please use 24/0, 18/6, or 12/12.",
        "Your 250w HPS light is too close to the plant. Move the light further away by using the slider.",
        "Your Master Kush has reached maximum growth, it is now time to harvest your plant.",
        "You have been promoted to Newbie Grower.",       // the first harvest
        "You don't have anything to sell.",
        "You have been promoted to Learning Grower."}));  // the first sale
}

// The amount box refuses "1000" outright, as it is over three characters. "x" is taken but
// emptied. -1 and 0 buy nothing. 1 buys one ounce at 160 out of 200. A second 1 finds only 40 left
// and is refused with a box.
TEST(FlowerMoney, TheMarketWindowsAmountBox) {
    Output r = runScript(kGame +
                         "market 1000\n"        // the box takes three characters
                         "market x\nshow\n"     // not a number: emptied, and nothing is bought
                         "market -1\nmarket 0\nshow\n"
                         "market 1\nshow\n"     // 160 of 200
                         "market 1\n"           // 40 left
                         "sell 6\nshow\n");     // the market's "Sell" leads to the harvesting window
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{"the amount box takes at most 3 characters"});
    EXPECT_EQ(r.tagged("box"), std::vector<std::string>{"You can't afford to buy this much."});
    auto states = r.states();
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0]["marketAmount"], "");
    EXPECT_EQ(states[0]["budget"], "200.00");
    EXPECT_EQ(states[1]["budget"], "200.00");
    // Row 5 of the stash is where market purchases land, shown with strain "Unknown".
    EXPECT_EQ(states[1]["stashRows"][5]["oz"], 0);
    EXPECT_EQ(states[2]["budget"], "40.00");
    EXPECT_EQ(states[2]["stashRows"][5], Json({{"hstrain", "Unknown"}, {"oz", 1}, {"value", 160}, {"marked", false}, {"active", true}}));
    // Selling the bought ounce from row 6 returns its 160, so 40 + 160 gives 200.00 again.
    EXPECT_EQ(states[3]["budget"], "200.00");
    // The market window stays open under the harvesting window that "Sell" opens.
    EXPECT_EQ(states[3]["open"], Json::array({"Dialog13", "Dialog10"}));
}

// A negative cash starts the two-week warning. Setting gameover to 55 makes the next turn end the
// game. The picture window then gates the way back to a new game.
TEST(FlowerMoney, BankruptcyAndBackThroughThePicture) {
    Output r = runScript(kGame +
                         "click frmSplash2\n"              // not showing
                         "set cash -5\nstep 6h\nrng always 0\ndone\n"
                         "set gameover 55\ndone\n"
                         "done\nshow\n"                    // the main window waits for the click
                         "click frmSplash2\nshow\n"
                         "new 200 2 novice\nshow\n");
    EXPECT_EQ(r.tagged("box"), (std::vector<std::string>{
        "You have two weeks from now to get your cash above zero, otherwise the game will end.",
        "You have failed to make a profit from your grow. The game will now end."}));
    EXPECT_EQ(r.tagged("open"), (std::vector<std::string>{"frmSplash2", "frmTip"}));
    // The second error is the `done` typed after the game ended, while only frmSplash2 is showing.
    EXPECT_EQ(r.tagged("error"), (std::vector<std::string>{"the window frmSplash2 is not showing",
                                                           "the main window is hidden"}));
    auto states = r.states();
    ASSERT_EQ(states.size(), 3u);
    // After the end, level, the gameover counter and the history are all reset, while gameOver
    // stays true.
    EXPECT_TRUE(states[0]["gameOver"]);
    EXPECT_EQ(states[0]["open"], Json::array({"frmSplash2"}));
    EXPECT_EQ(states[0]["level"], 0);
    EXPECT_EQ(states[0]["gameover"], 0);
    EXPECT_EQ(states[0]["history"], Json::array());
    EXPECT_EQ(states[1]["open"], Json::array({"frmTip"}));
    // Clicking the picture opens the tip window with the welcome text, but the game stays over
    // until `new`.
    EXPECT_TRUE(states[1]["gameOver"]);
    EXPECT_EQ(states[1]["feedback"].get<std::string>().rfind("Welcome to Canopia", 0), 0u);
    // `new 200 2 novice` clears gameOver and starts at 200.00 on level 1.
    EXPECT_FALSE(states[2]["gameOver"]);
    EXPECT_EQ(states[2]["budget"], "200.00");
    EXPECT_EQ(states[2]["level"], 1);
}

} // namespace
} // namespace canopia::cli::test
