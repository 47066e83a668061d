// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/Console.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return canopia::cli::runConsole(std::cin, std::cout, argc, argv);
}
