// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaches a rule from the record by a relative path: the layer check must refuse it.
#include "../health/PlantWords.h"
