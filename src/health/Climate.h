#pragma once
// Climate equipment. Ownership and settings are read off the Options menu entries, with the
// record (humidifierSetting, fanSetting, heaterSetting in state/GameState.h).

#include "state/GameState.h"
