// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
int higherLayerAnswer();
int higherLayerWeakAnswer();

int higherLayerAnswer() { return 41; }
int higherLayerWeakAnswer() { return 1; }
