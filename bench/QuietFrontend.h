// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window benchmarks' front end: message boxes would wait for a player, so they are
// answered at once.

#include <string>

#include "ui/QtFrontend.h"

class QuietFrontend : public QtFrontend {
public:
    using QtFrontend::QtFrontend;
    void messageBox(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    bool askYesNoDefaultNo(const std::string&) override { return false; }
};
