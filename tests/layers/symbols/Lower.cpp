// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lower layer calling a function of a higher one, declared by hand: it links, because the
// programs link every layer, so only the symbol check can refuse it. A weak declaration links
// even without the higher layer, and is refused all the same.
int higherLayerAnswer();
[[gnu::weak]] int higherLayerWeakAnswer();
int lowerLayerAsks();

int lowerLayerAsks() { return higherLayerAnswer() + (higherLayerWeakAnswer ? higherLayerWeakAnswer() : 0) + 1; }
