#pragma once
// Reaches a rule from the record by a relative path: the layer check must refuse it.
#include "../health/PlantWords.h"
