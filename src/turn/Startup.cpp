// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/Startup.h"

namespace canopia {

void startProgram(Game& g) { mainWindowStartup(g); }

} // namespace canopia
