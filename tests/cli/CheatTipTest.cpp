// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "Harness.h"
#include "progress/Tips.h"

namespace canopia::cli::test {
namespace {

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // The old value is kept before it is overwritten so the destructor can put it back; old_ stays
    // empty when the variable was unset.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // Restores the earlier value, or removes the variable when there was none, so later tests
        // in the same process see the environment as it was.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CheatConsole, TypeAndActivate) {
    Output r = runScript(kGame + "cheat gift2525\ncheat activate\nshow\n");
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{});
    Json s = r.state();
    EXPECT_EQ(s["budget"], "1,000.00");
    EXPECT_EQ(s["open"], Json::array({"Dialog12"}));

    // The button is unusable again until a code is typed.
    Output again = runScript(kGame + "cheat toppricey\ncheat activate\ncheat activate\nshow\n");
    // An activation uses up the typed code: the first one takes effect, leaving p1 at 199, and the
    // second, with no new code typed in between, is refused.
    EXPECT_EQ(again.tagged("error"), std::vector<std::string>{"the \"Activate Cheat\" button is unusable"});
    EXPECT_EQ(again.state()["p1"], 199);
}

TEST(CheatConsole, NoCodeNoEffectAndCaseMatters) {
    Output r = runScript(kGame + "show\ncheat GIFT2525\ncheat activate\ncheat gift2525x\nshow\n");
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{"the \"Activate Cheat\" button is unusable"});
    // The upper-case code leaves the button unusable, which gives the one error; gift2525x is
    // typed but never activated, and the budget at the last show equals the one at the first.
    EXPECT_EQ(r.states().front()["budget"], r.state()["budget"]);
}

TEST(CheatConsole, AdminCheatOpensTheStatisticsWindow) {
    Output r = runScript(kGame + "cheat DuskR\ncheat activate\nshow\n");
    // The game reports the window it opens with an open line, and that window then sits in the
    // open list beside Dialog12.
    EXPECT_EQ(r.tagged("open"), std::vector<std::string>{"Form4"});
    EXPECT_EQ(r.state()["open"], Json::array({"Dialog12", "Form4"}));
}

// The cheat window opens from the View menu, which a New Game hides with the main window.
TEST(CheatConsole, RefusedWhileTheMainWindowIsHidden) {
    // Without kGame the script begins with New Game, which hides the main window; with --strict
    // the refused cheat makes the run exit with status 2.
    Output r = runScript("newgame\ncheat gift2525\n", {"--seed", "7", "--strict"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{"the main window is hidden"});
}

TEST(CheatConsole, CodesFromTheEnvironment) {
    // With CANOPIA_CHEAT_CODE_8 set, exactly one of the two activations is refused, and the budget
    // ends at the same 1,000.00 that a single gift gives.
    ScopedEnv code("CANOPIA_CHEAT_CODE_8", "morecash");
    Output r = runScript(kGame + "cheat gift2525\ncheat activate\ncheat morecash\ncheat activate\nshow\n");
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{"the \"Activate Cheat\" button is unusable"});
    EXPECT_EQ(r.state()["budget"], "1,000.00");
}

TEST(TipConsole, DrawsFromTheTipFile) {
    const TipFile tips = loadTips();
    ASSERT_TRUE(tips.found);
    ASSERT_GE(tips.tips.size(), 2u);
    // Draws of 0 and 0.9999 pick the first and the last tip of the file the test loaded itself, so
    // the expectation follows whatever that file holds.
    Output r = runScript("rng 0 0.9999\ntip\ntip\n");
    EXPECT_EQ(r.tagged("tip"), (std::vector<std::string>{tips.tips.front(), tips.tips.back()}));
}

TEST(TipConsole, SettingZeroShowsNoTip) {
    ScopedEnv off("CANOPIA_SHOW_TIPS_AT_STARTUP", "0");
    Output r = runScript("tip\nshow\n");
    EXPECT_EQ(r.tagged("tip"), std::vector<std::string>{});
    EXPECT_EQ(r.tagged("error"), std::vector<std::string>{});
    EXPECT_EQ(r.state()["open"], Json::array());

    // Nor does the picture screen after a lost game open one.
    Output lost = runScript(kGame + "set cash -5\nstep 6h\nrng always 0\ndone\nset gameover 55\ndone\ndone\nclick frmSplash2\nshow\n");
    // The lost game still opens frmSplash2, and clicking it leaves no window open, so no tip
    // window follows it either.
    EXPECT_EQ(lost.tagged("open"), std::vector<std::string>{"frmSplash2"});
    EXPECT_EQ(lost.state()["open"], Json::array());
}

} // namespace
} // namespace canopia::cli::test
