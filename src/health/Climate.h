#pragma once
// Climate equipment. Ownership and settings are read off the Options menu entries.

#include <string>

#include "state/GameState.h"

namespace canopia {

// "none", "On" or "Off".
std::string humidifierSetting(const GameState& s);
// "none", "Fast", "Normal", "Slow" or "Off".
std::string fanSetting(const GameState& s);
// "none", "High", "Low" or "Off".
std::string heaterSetting(const GameState& s);

} // namespace canopia
