// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A rule of the lowest rule folder using a higher one's header: the layer check must refuse it.
#include "economy/Shops.h"
#include "engine/Game.h"
