// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Form7", "Canopia Help Section": the help topics and the text of the one chosen.

#include "ui/GameDialog.h"

class QButtonGroup;
class QTextBrowser;

class HelpWindow : public GameDialog {
    Q_OBJECT
public:
    HelpWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override {}

private:
    void showTopic(int index);

    QButtonGroup* topics_ = nullptr;
    QTextBrowser* rich_ = nullptr;
};
