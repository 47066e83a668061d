// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

namespace canopia::cli::test {
namespace {

// Runs whole command scripts through runScript, appended to the kGame or kStocked preludes, and
// checks the lines the run tagged "error" or "box" together with the JSON snapshot each "show"
// prints. Buying goes through the shop windows. Germinating, potting, lighting and discarding go
// through their own windows, with "step", "rng", "set ref" and "done" moving the game to the turns
// where those windows open. A refusal the game itself makes is expected as a "box" line with no
// "error" line. A state that should not change is compared against the values kStocked starts
// from.
TEST(Stocking, BuyOpensTheShopSelectsTheEntryAndBuys) {
    Output r = runScript(kGame +
                      "buy seeds \"Master Kush\"\nbuy seeds \"Master Kush\"\n"
                      "buy lights\n"                   // the lights shop opens on "150w HPS"
                      "buy equipment\n"                // and the equipment shop on "Humidifier"
                      "buy compost \"3 gallon container\"\n"
                      "show\n");
    // Neither an error nor a box: each of the six buys went through.
    EXPECT_TRUE(r.tagged("error").empty());
    EXPECT_TRUE(r.tagged("box").empty());
    Json s = r.state();
    // Two buys of the same strain land in one row, 10 each, so 20 in all.
    EXPECT_EQ(s["seedStock"][0], Json({{"strain", "Master Kush"}, {"quantity", 20}, {"available", true}, {"chosen", false}}));
    EXPECT_EQ(s["lights"][0], "150w HPS");
    EXPECT_EQ(s["humidifier"], "On");
    EXPECT_TRUE(s["humidityUsable"]);
    // The container counts into the fourth entry of "pots".
    EXPECT_EQ(s["pots"], Json::array({0, 0, 0, 1}));
    EXPECT_EQ(s["budget"], "95.00");                   // 200 - 10 - 10 - 50 - 30 - 5
    // Each shop window stays open, listed in the order of the buys.
    EXPECT_EQ(s["open"], Json::array({"dialog2", "Dialog5", "Dialog7", "Dialog4"}));
    EXPECT_EQ(s["feedback"], "You have bought some compost, to use it or view your current stock click on 'pot size'.");
}

TEST(Stocking, TheShopsOwnRefusalsAreBoxesNotErrors) {
    Output r = runScript(kGame +
                      "buy seeds\n"                    // the seed shop opens with nothing selected
                      "buy seeds \"------Female Indoor Seeds------\"\n"
                      "buy equipment \"pH Tester\"\nbuy equipment \"pH Tester\"\n"
                      "show\n");
    EXPECT_TRUE(r.tagged("error").empty());
    // The bare "buy seeds" and the header row both count as nothing selected; only the second pH
    // tester is refused as a duplicate.
    EXPECT_EQ(r.tagged("box"), (std::vector<std::string>{"You haven't selected anything to buy!",
                                                         "You haven't selected anything to buy!",
                                                         "You already have a pH tester."}));
    // Only the first pH tester was paid for: 200 - 194 = 6.
    EXPECT_EQ(r.state()["budget"], "194.00");
}

TEST(Stocking, GerminatePotAndLightAPlant) {
    Output r = runScript(kStocked +
                      "germinate 1\nshow\n"
                      "step 6h\nrng 0 0 0 0\ndone\n"    // the market stays; the timer: 8 turns from ref 1
                      "set ref 8\ndone\n"               // ref 9: germinated, the pot window opens
                      "rng 0.5\n"                       // sprouting 16 turns after potting
                      "pot bag=1 size=3.5\nshow\n"
                      "set ref 24\ndone\n"              // ref 25: above the soil, the lighting window opens
                      "light 1\nshow\n"
                      "discard 1\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    // The two boxes come at ref 9 and ref 25, in that order.
    EXPECT_EQ(r.tagged("box"), (std::vector<std::string>{
        "A Master Kush seed has germinated. It now needs to be placed in soil from the 'Pot Size' section.",
        "A planted Master Kush seed has grown above the soil. You now need to assign this plant a light."}));
    // Dialog3 is the pot window and Dialog8 the lighting window, the two that the script's waits
    // open.
    EXPECT_EQ(r.tagged("open"), (std::vector<std::string>{"Dialog3", "Dialog8"}));
    auto states = r.states();
    // One snapshot per "show": sown, potted, lit and discarded.
    ASSERT_EQ(states.size(), 4u);

    const Json& sown = states[0];
    EXPECT_EQ(sown["slots"][0]["strain"], "Master Kush");
    EXPECT_EQ(sown["slots"][0]["status"], "Germinating");
    // Sowing takes one seed from the 10 of kStocked.
    EXPECT_EQ(sown["seedStock"][0]["quantity"], 9);
    EXPECT_NE(std::find(sown["open"].begin(), sown["open"].end(), "form3"), sown["open"].end());

    const Json& potted = states[1]["slots"][0];
    EXPECT_EQ(potted["status"], "Planted");
    EXPECT_EQ(potted["potsize"], "3.5");
    EXPECT_EQ(potted["soil"], "Multipurpose Compost");
    // Potted at ref 9 and due 16 turns later: 9 + 16 = 25, the ref at which the second box
    // appears.
    EXPECT_EQ(potted["dueTurn"], 25);
    EXPECT_EQ(potted["days"], 0);
    EXPECT_EQ(potted["watered"], "never");
    EXPECT_EQ(states[1]["compost"][0]["litres"], 49);
    // The 3.5 pot comes out of the 10 of kStocked.
    EXPECT_EQ(states[1]["pots"][0], 9);
    EXPECT_TRUE(states[1]["buttons"]["Water"]);

    const Json& lit = states[2]["slots"][0];
    EXPECT_EQ(lit["status"], "Vegetating");
    EXPECT_EQ(lit["light"], "250w HPS");
    EXPECT_EQ(lit["L"], 1);
    EXPECT_TRUE(lit["cycleEditable"]);
    EXPECT_TRUE(lit["lightDistanceEditable"]);

    // Discarding empties compost row 1 entirely, type and contents included.
    EXPECT_EQ(states[3]["compost"][0], Json({{"type", ""}, {"litres", 0}, {"contents", "N/A"}}));
    EXPECT_EQ(states[3]["feedback"],
              "The remainder of your Multipurpose Compost compost has been discarded to make room for a new bag.");
}

TEST(Stocking, WindowRefusalsAreBoxesNotErrors) {
    Output r = runScript(kStocked +
                      "pot bag=1 size=3.5\n"            // no plant is selected
                      "germinate\n"                     // no row chosen: no seed used
                      "light\n"                         // no lamp row chosen
                      "show\n");
    // Three refused commands give only two boxes, because "germinate" with no row refuses
    // silently.
    EXPECT_TRUE(r.tagged("error").empty());
    EXPECT_EQ(r.tagged("box"), (std::vector<std::string>{
        "You haven't selected a plant from the main form to make changes to.",
        "You haven't selected a light to assign the selected plants to."}));
    Json s = r.state();
    // Nothing was used: seeds and pots are still at kStocked's 10, and slot 1 is still empty.
    EXPECT_EQ(s["seedStock"][0]["quantity"], 10);
    EXPECT_EQ(s["slots"][0]["strain"], "");
    EXPECT_EQ(s["pots"][0], 10);
}

TEST(Stocking, PotOptionsPersistAndAdditivesCount) {
    Output r = runScript(kStocked +
                      "buy compost Vermiculite\n"
                      "germinate 1\nstep 6h\nrng 0 0 0 0\ndone\nset ref 8\ndone\n"
                      "pot vermiculite=on bag=1\n"      // no size chosen yet: refused, the choice stays
                      "pot size=3.5\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    // The last box is the refusal of the first "pot", which had no size.
    EXPECT_EQ(r.tagged("box").back(), "You haven't selected a pot size!");
    Json slot = r.state()["slots"][0];
    EXPECT_EQ(slot["status"], "Planted");
    // The vermiculite chosen in the refused command is still on when the size is finally given; P
    // stays 0.
    EXPECT_EQ(slot["V"], 1);
    EXPECT_EQ(slot["P"], 0);
}

} // namespace
} // namespace canopia::cli::test
