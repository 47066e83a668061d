#pragma once
// Climate equipment. Ownership and settings are read off the Options menu entries.

#include "state/GameState.h"

namespace canopia {

HumidifierSetting humidifierSetting(const GameState& s);
FanSetting fanSetting(const GameState& s);
HeaterSetting heaterSetting(const GameState& s);

} // namespace canopia
