// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

namespace canopia::cli::test {
namespace {

const std::string kOunceOffer = "A friend has offered to sell you an ounce for £70, would you like to buy it off him?";

// Numbers for a quiet turn in which one of the middle advice draws brings the £70 ounce offer:
// they alternate between the offers entry (35) and the offer (3), so the offer comes whatever
// an earlier step of the turn draws. Further draws find nothing.
const std::string kOfferTurn =
    "rng 0.4177 0.07 0.4177 0.07 0.4177 0.07 0.4177 0.07 0.4177 0.07 0.4177 0.07 0.4177 0.07\n"
    "rng always 0.999\n";

std::vector<std::string> askAndAnswer(const Output& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lines)
        if (l.rfind("ask: ", 0) == 0 || l.rfind("answer: ", 0) == 0) out.push_back(l);
    return out;
}

TEST(ProgressAdvice, AFriendsOfferIsAskedAndAnswered) {
    Output yes = runScript(kGame + "step 6h\n" + kOfferTurn + "answer yes\ndone\nshow\n");
    EXPECT_EQ(askAndAnswer(yes), (std::vector<std::string>{"ask: " + kOunceOffer, "answer: yes"}));
    Json s = yes.state();
    EXPECT_EQ(s["budget"], "130.00");
    EXPECT_EQ(s["stash"], 1);
    EXPECT_EQ(s["stashRows"][5]["hstrain"], "Unknown");
    EXPECT_EQ(s["stashRows"][5]["oz"], 1);
    EXPECT_EQ(s["friends"][3], true);

    // With no answer queued the question is answered "no": nothing is bought, the offer is spent.
    Output no = runScript(kGame + "step 6h\n" + kOfferTurn + "done\nshow\n" + kOfferTurn + "done\nshow\n");
    EXPECT_EQ(askAndAnswer(no), (std::vector<std::string>{"ask: " + kOunceOffer, "answer: no"}));
    EXPECT_EQ(no.state()["budget"], "200.00");
    EXPECT_EQ(no.state()["stashRows"][5]["oz"], 0);
    EXPECT_EQ(no.state()["friends"][3], true);
    EXPECT_EQ(no.tagged("error"), std::vector<std::string>{});
}

TEST(ProgressAdvice, TheTopTitleOpensTheCongratulationsScreenAClickCloses) {
    Output r = runScript(kGame +
                         "click frmSplash1\n"
                         "set title \"Supreme Grower\"\n"
                         "set cash 50000\n"            // a change of cash at the goal promotes
                         "show\n"
                         "click frmSplash1\n"
                         "show\n");
    EXPECT_EQ(r.lines[0], "error: the window frmSplash1 is not showing");
    EXPECT_EQ(r.lines[1], "box: You have been promoted to Supreme Grower.");
    EXPECT_EQ(r.lines[2], "open: frmSplash1");
    auto states = r.states();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["title"], "Ultimate Canopia Grower");
    EXPECT_EQ(states[0]["tasks"]["Check8"], true);
    EXPECT_EQ(states[0]["open"], Json::array({"frmSplash1"}));
    EXPECT_EQ(states[0]["titles"], Json(std::vector<bool>(10, true)));
    EXPECT_EQ(states[1]["open"], Json::array());
    EXPECT_EQ(r.tagged("error").size(), 1u);
}

TEST(ProgressAdvice, ClickRefusesOtherNames) {
    Output r = runScript(kGame + "click Form8\nclick\n");
    EXPECT_EQ(r.tagged("error"), (std::vector<std::string>{"no window to click: Form8", "usage: click NAME"}));
}

} // namespace
} // namespace canopia::cli::test
