// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An engine file that reaches the rules above it while naming only its own folder: the include
// folders let both through, the compiler reads the money and death rules' headers, and only
// the check of what it read refuses them.
#include <engine/../economy/Money.h>

#define CANOPIA_ABOVE(file) <engine/../lifecycle/file>
#include CANOPIA_ABOVE(Death.h)

int climbingEngineFile() { return 0; }
