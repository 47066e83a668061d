// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

namespace canopia::cli::test {
namespace {

// A potted Master Kush in slot 1, selected, and the "Water" button usable.
const std::string kPotted = kStocked +
    "germinate 1\nstep 6h\nrng 0 0 0 0\ndone\n"
    "set ref 8\ndone\n"
    "rng 0.5\npot bag=1 size=3.5\n";

// Soak with B=5 and C=10: each feed amount lands as a tenth, giving nitrogen 0.5 and Phosphours 1,
// and both "watered" and "nutrients" restart at 0.
TEST(Water, FeedsAndWatersThroughTheWindow) {
    Output r = runScript(kPotted + "water soak B=5 C=10\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    Json s = r.state();
    const Json& p = s["slots"][0];
    EXPECT_EQ(p["moisture"], 300);
    EXPECT_EQ(p["W"], 3);
    EXPECT_EQ(p["watered"], 0);
    EXPECT_EQ(p["nutrients"], 0);
    EXPECT_EQ(p["nitrogen"], 0.5);
    EXPECT_EQ(p["Phosphours"], 1);
    // After the OK, the window forgets its method and amounts and closes.
    EXPECT_EQ(s["watering"], Json({{"method", "none"}, {"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}}));
    EXPECT_EQ(s["open"], Json::array());
    EXPECT_EQ(s["feedback"], "Your Master Kush has been watered.");
}

TEST(Water, TheWindowsOwnRefusalsAreBoxes) {
    // With no method chosen the OK is refused, yet A=4 has already fed 0.4 calcium, and the window
    // stays open as Dialog9.
    Output none = runScript(kPotted + "water A=4\nshow\n");
    EXPECT_TRUE(none.tagged("error").empty());
    ASSERT_EQ(none.tagged("box").size(), 2u);   // the germination, then the refusal
    EXPECT_EQ(none.tagged("box")[1], "You haven't selected a watering method to water the plants with.");
    Json s = none.state();
    EXPECT_EQ(s["slots"][0]["calcium"], 0.4);   // fed before the refusal
    EXPECT_EQ(s["slots"][0]["moisture"], 0);
    EXPECT_EQ(s["open"], Json::array({"Dialog9"}));

    // The chosen method stays with the window: the next OK waters with it.
    Output r = runScript(kPotted + "select 1 off\nwater spray\nselect 1 on\nwater A=4\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    ASSERT_EQ(r.tagged("box").size(), 2u);
    // The first "water" is refused because the plant is deselected, but spray stays chosen, so the
    // second one waters by spray and gives moisture 50.
    EXPECT_EQ(r.tagged("box")[1], "You haven't selected any plants to water or add nutrients to.");
    s = r.state();
    EXPECT_EQ(s["slots"][0]["moisture"], 50);
    EXPECT_EQ(s["slots"][0]["calcium"], 0.4);
    EXPECT_EQ(s["watering"]["method"], "none");
    EXPECT_EQ(s["open"], Json::array());
}

TEST(Water, ErrorsChangeNothing) {
    // Each line is malformed: an amount outside 0 to 10, a fraction, a non-number, an unknown
    // letter, a repeated method or key, or an unknown method.
    const char* bad[] = {"water A=11", "water B=-1", "water C=2.5", "water D=x", "water E=1",
                         "water soak soak", "water drown", "water A=1 A=2"};
    for (const char* line : bad) {
        Output r = runScript(kPotted + "show\n" + line + "\nshow\n");
        EXPECT_EQ(r.tagged("error").size(), 1u) << line;
        auto states = r.states();
        ASSERT_EQ(states.size(), 2u);
        // Each line must report exactly one error and leave the snapshot unchanged.
        EXPECT_EQ(states[0], states[1]) << line;
    }
    // Before any plant is potted the "Water" button is unusable, which the CLI reports as an error
    // rather than a box.
    Output early = runScript(kGame + "show\nwater spray\nshow\n");
    EXPECT_EQ(early.tagged("error"), std::vector<std::string>{"the \"Water\" button is unusable"});
    EXPECT_EQ(early.states()[0], early.states()[1]);
}

} // namespace
} // namespace canopia::cli::test
