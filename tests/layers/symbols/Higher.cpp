int higherLayerAnswer();
int higherLayerWeakAnswer();

int higherLayerAnswer() { return 41; }
int higherLayerWeakAnswer() { return 1; }
