// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "cli/ConsoleFrontend.h"

namespace canopia::cli {
namespace {

TEST(ConsoleFrontend, QuestionsTakeTheQueuedAnswersThenNo) {
    std::ostringstream out;
    ConsoleFrontend ui(out);
    // Queued answers are used front first, and once they run out every question is answered no;
    // each question and its answer are echoed on their own tagged lines.
    ui.answers = {true, false, true};
    EXPECT_TRUE(ui.askYesNo("First?"));
    EXPECT_FALSE(ui.askYesNo("Second?"));
    EXPECT_TRUE(ui.askYesNo("Third?"));
    EXPECT_FALSE(ui.askYesNo("Fourth?"));   // the queue is empty
    EXPECT_EQ(out.str(),
              "ask: First?\nanswer: yes\nask: Second?\nanswer: no\nask: Third?\nanswer: yes\n"
              "ask: Fourth?\nanswer: no\n");
}

TEST(ConsoleFrontend, BoxesAndWindowsAreOneLineEach) {
    std::ostringstream out;
    ConsoleFrontend ui(out);
    ui.messageBox("Line one.\r\nLine two.");
    ui.openedByGame("Dialog8");
    // The box's CR LF break is written as a literal backslash-n, so every box stays on one output
    // line.
    EXPECT_EQ(out.str(), "box: Line one.\\nLine two.\nopen: Dialog8\n");
}

} // namespace
} // namespace canopia::cli
