#pragma once
// The player's own settings, read (never written) through QSettings under the program's name:
//   [Options] "Show Tips at Startup"  whole number, default 1; 0 keeps the tip window away
//   [Cheats]  Code1 ... Code11        the cheat codes in their order; unset or empty: the default

namespace canopia {
struct Settings;
}

namespace ui {

void readUserSettings(canopia::Settings& settings);

// [Options] "Quick Clock": true lets a press skip the clock's minute-by-minute animation. The
// window program's own choice, written when the player changes it; default false.
bool readQuickClock();
void writeQuickClock(bool on);

} // namespace ui
