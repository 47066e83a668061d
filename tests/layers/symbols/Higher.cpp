int higherLayerAnswer();

int higherLayerAnswer() { return 41; }
