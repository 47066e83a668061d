// A lower layer calling a function of a higher one, declared by hand: it links, because the
// programs link every layer, so only the symbol check can refuse it.
int higherLayerAnswer();
int lowerLayerAsks();

int lowerLayerAsks() { return higherLayerAnswer() + 1; }
