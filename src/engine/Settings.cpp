// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Settings.h"

namespace canopia {

// The codes are returned in the order of cheatCodes, so code n of setCheatCode is element n - 1
// here.
std::array<std::string, kCheatCodes> Settings::defaultCheatCodes() {
    return {"DuskR",    "rescue",         "vkd7",     "sowmarigoldpatches", "sowpickle", "sowtulip",
            "bonuswetsprays", "gift2525", "toppricey", "opendoors",          "ladies"};
}

bool Settings::setCheatCode(int n, const std::string& code) {
    // For example n = 1 replaces element 0 and n = 11 element 10; a refused call changes nothing.
    if (n < 1 || n > kCheatCodes || code.empty()) return false;
    cheatCodes[static_cast<size_t>(n - 1)] = code;
    return true;
}

} // namespace canopia
