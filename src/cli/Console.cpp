// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Console.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ChartCsv.h"
#include "cli/ConsoleFrontend.h"
#include "cli/Line.h"
#include "cli/StateFields.h"
#include "economy/Harvest.h"
#include "economy/Market.h"
#include "economy/Shops.h"
#include "engine/CommandGate.h"
#include "engine/Commands.h"
#include "turn/Startup.h"
#include "turn/Turn.h"
#include "turn/RunUntilNeeded.h"
#include "savegame/HallOfFame.h"
#include "engine/Windows.h"
#include "health/Climate.h"
#include "health/LightStress.h"
#include "health/Watering.h"
#include "state/Fields.h"
#include "lifecycle/Germination.h"
#include "lifecycle/LightCycle.h"
#include "lifecycle/Lighting.h"
#include "lifecycle/Potting.h"
#include "progress/NewGame.h"
#include "progress/Objectives.h"
#include "progress/Cheats.h"
#include "progress/Tips.h"
#include "savegame/FolderLock.h"
#include "savegame/SaveWindows.h"
#include "savegame/Snapshot.h"

namespace canopia::cli {

namespace {

using Args = std::vector<std::string>;

// Filled by parseOptions and copied into the Console, which reads it for the game folder, the seed
// and the strict rule.
struct Options {
    // The clock's tick count unless --seed gives one, so only a run with --seed replays the same
    // game.
    std::uint64_t seed = 0;
    std::optional<std::string> gameDir;   // where the saved game lives; unset: the window program's folder
    // With --strict, runLine answers Fail at the first refused line and runConsole ends with
    // status 2.
    bool strict = false;
    bool help = false;      // --help: print the usage and end
    bool version = false;   // --version: print the version and end
};

// Shown at the top of --help and inside the unknown-option error.
constexpr const char* kUsage = "usage: canopia-cli [--seed N] [--game-dir DIR] [--strict]";

// What --help prints: the usage and every option, as the manual page has them.
std::string helpText() {
    // The literal pieces are joined onto the usage string by adjacent-literal concatenation, so
    // the whole text is one append.
    return std::string(kUsage) +
           "\n       canopia-cli --help | --version\n"
           "\n"
           "Plays Canopia from commands read on standard input, one per line, and answers each\n"
           "with tagged lines on standard output (box:, ask:, open:, error:, state:, ...).\n"
           "The commands are listed in the manual page, canopia-cli(6).\n"
           "\n"
           "Options:\n"
           "  --seed N        seed the random generator with the whole number N, so that the\n"
           "                  same input plays the same game (default: seeded from the clock)\n"
           "  --game-dir DIR  the folder of the saved game (tavo.txt) and of the kept game\n"
           "                  (continue.json); default: the window program's, usually\n"
           "                  ~/.local/share/Canopia/canopia\n"
           "  --strict        end the run at the first error: line, with exit status 2\n"
           "  -h, --help      print this help and exit\n"
           "  --version       print the version and exit\n";
}

// Walks argv from index 1, so index 0 must hold a program name. A repeated option simply overrides
// the earlier one, and --help or --version does not stop the walk, so a later unknown option still
// fails. On failure `error` gets the reason and nothing is returned.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // The epoch tick count is cast to unsigned 64 bits; its unit depends on the library's
    // system_clock.
    auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    o.seed = static_cast<std::uint64_t>(clock);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Lets a trailing "--seed" or "--game-dir" with nothing after it reach the "needs a value"
        // branch instead of reading past argv.
        bool hasValue = i + 1 < argc;
        if (arg == "--strict") {
            o.strict = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--seed" && hasValue) {
            std::string v = argv[++i];
            // For an unsigned target from_chars takes no sign, so "-1" is refused, as are "12x"
            // (trailing text) and values beyond 64 bits (out of range).
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (v.empty() || ec != std::errc() || p != v.data() + v.size()) {
                error = "--seed needs a whole number, not: " + v;
                return std::nullopt;
            }
        } else if (arg == "--game-dir" && hasValue) {
            // An empty value is taken as given; gameFolder then yields an empty path and
            // noFolderReason explains it.
            o.gameDir = argv[++i];
        } else if (arg == "--seed" || arg == "--game-dir") {
            error = arg + " needs a value";
            return std::nullopt;
        } else {
            error = "unknown option: " + arg + " (" + kUsage + ")";
            return std::nullopt;
        }
    }
    return o;
}

// ---- argument words ---------------------------------------------------------------------

std::string arity(const Args& a, size_t lo, size_t hi, const char* usage) {
    // Each handler begins with this check; a count outside [lo, hi] gives "usage: ..." as the
    // refusal, and "" means the count fits.
    if (a.size() < lo || a.size() > hi) return std::string("usage: ") + usage;
    return "";
}

// A position such as a slot or a row, written as a number within its range. Returns why it is
// refused, or "".
// A slider position or other whole value within [lo, hi].
std::string readValue(const std::string& text, int lo, int hi, const char* what, int& out) {
    // The whole text must be a number: "5x" and "" are refused as not numbers, and with lo 0, hi
    // 10 the text "12" gives "humidity 12 is out of range (0 to 10)". `out` may already hold the
    // parsed value when the range check refuses it.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size())
        return std::string(what) + " must be a number: " + text;
    if (out < lo || out > hi)
        return std::string(what) + " " + text + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
    return "";
}

// Parsed like readValue, but the allowed range and its wording come from outOfRange for the given
// kind of position.
std::string readIndex(const std::string& text, Position position, const char* what, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size())
        return std::string(what) + " must be a number: " + text;
    return outOfRange(position, out);
}

// 1 novice, 2 intermediate, 3 expert; 0 for any other word.
int levelNumber(const std::string& word) {
    // Callers treat 0 as the refusal, before any gate is consulted.
    if (word == "novice") return 1;
    if (word == "intermediate") return 2;
    if (word == "expert") return 3;
    return 0;
}

// Anything but the exact words gives no value, which each caller turns into its own refusal.
std::optional<bool> onOff(const std::string& word) {
    if (word == "on") return true;
    if (word == "off") return false;
    return std::nullopt;
}

// Exact, lower-case words only; no value for any other word.
std::optional<ShopId> shopNamed(const std::string& word) {
    if (word == "seeds") return ShopId::Seeds;
    if (word == "compost") return ShopId::Compost;
    if (word == "lights") return ShopId::Lights;
    if (word == "equipment") return ShopId::Equipment;
    return std::nullopt;
}

// The pot window's size options, in its order.
int potSizeNamed(const std::string& word) {
    // Returns the 1-based option, so "1gal" gives 3; the match is exact, so "5" is not taken for
    // "5.0", and an unknown word gives 0.
    static const char* const words[] = {"3.5", "5.0", "1gal", "3gal"};
    for (int i = 0; i < 4; ++i)
        if (word == words[i]) return i + 1;
    return 0;
}

// The console's settings come from its environment, where the window program reads its own
// from QSettings: CANOPIA_CHEAT_CODE_1 to CANOPIA_CHEAT_CODE_11 replace the cheat codes (an
// empty one is ignored) and CANOPIA_SHOW_TIPS_AT_STARTUP (a whole number; 0 hides the tip
// window) stands for "Show Tips at Startup". Unset, the defaults hold.
void readEnvironmentSettings(Settings& settings) {
    // Builds each variable name from n, so codes 1 to kCheatCodes are looked up; each variable
    // that is set is passed on as it stands.
    for (int n = 1; n <= kCheatCodes; ++n)
        if (const char* code = std::getenv(("CANOPIA_CHEAT_CODE_" + std::to_string(n)).c_str()))
            settings.setCheatCode(n, code);
    if (const char* show = std::getenv("CANOPIA_SHOW_TIPS_AT_STARTUP")) {
        const std::string text = show;
        // Only a text that parses whole replaces the setting; a malformed value leaves the default
        // in place.
        int value = 1;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!text.empty() && ec == std::errc() && p == text.data() + text.size()) settings.showTipsAtStartup = value;
    }
}

// The saved game's folder: --game-dir, else the window program's. Empty (nowhere to save) when
// --game-dir is empty or the environment names no folder.
std::filesystem::path gameFolder(const Options& o) {
    // A given --game-dir wins even when empty, which gives an empty path.
    return o.gameDir ? std::filesystem::path(*o.gameDir) : defaultGameFolder();
}

// Why there is no game folder, when there is none: the real cause, for the saved game and the
// kept one alike.
std::string noFolderReason(const Options& o) {
    // Matches gameFolder's choice, so the reason names --game-dir only when it is what left the
    // folder empty.
    return o.gameDir ? "there is no folder to keep it in: --game-dir is empty" : kNoGameFolder;
}

// ---- the console --------------------------------------------------------------------------

class Console {
public:
    // Members are initialised in their declared order, not this list's: ui_ is built before g_,
    // which is handed its address, and store_ and options_ before the snapshot_ and hall_
    // initialisers that read them.
    Console(std::ostream& out, const Options& options)
        : out_(out), ui_(out), g_(&ui_, options.seed), options_(options),
          store_(gameFolder(options), systemFileCalls(), noFolderReason(options)),
          cipherKey_(cipherKeySetting()) {
        // The environment's settings go in before startProgram, so startup already runs with them.
        readEnvironmentSettings(g_.settings);
        startProgram(g_);
        // The folder lock is taken before the hall is loaded and before any save or snapshot can
        // write there.
        holdGameFolder();
        // Whatever the hall reports on loading is shown as a note, not an error.
        if (std::string word = hall_.load(); !word.empty()) ui_.print("note", word);
    }

    enum class Outcome { Go, Quit, Fail };

    // Handles one input line: split it, run its command, let the hall take a finished game, then
    // report either the error or the notes. Only a line without error has its gated commands
    // counted as the player's actions.
    Outcome runLine(const std::string& line) {
        // Such lines are answered with Go and print nothing.
        if (isSkippedLine(line)) return Outcome::Go;
        std::string why;
        // No value with `why` filled when the line cannot be split.
        auto args = splitArguments(line, why);
        // No box of the game takes a longer text, and no field holds one.
        if (args)
            for (const std::string& arg : *args)
                if (arg.size() > kMaxTextLength) {
                    why = "an argument is longer than " + std::to_string(kMaxTextLength) + " characters";
                    // Dropping the arguments skips run, so the length reason is what gets
                    // reported.
                    args.reset();
                    break;
                }
        // Cleared for each line, so only this line's passed gates are counted.
        gated_.clear();
        try {
            if (args) why = run(*args);
            // A game that has just ended, by money or at the top title, goes to the hall.
            if (std::string word = keepFinishedGame(g_, hall_); !word.empty()) ui_.print("note", word);
        } catch (const std::exception& e) {
            // Nothing typed may bring the console down; the fault is reported like an error.
            why = std::string("internal error: ") + e.what();
        }
        out_.flush();
        // The lock is checked after every line; once this copy holds it, the note is printed a
        // single time and the flag cleared.
        if (folderHeldElsewhere_ && folderLock(store_.folder()).held()) {
            folderHeldElsewhere_ = false;
            ui_.print("note", "the other copy has ended: this one saves and keeps its game in " +
                                  store_.folder().string() + " again");
        }
        // On an error the gated commands are not counted, but queued notes are still printed after
        // the error line.
        if (!why.empty()) {
            out_.flush();
            ui_.print("error", why);
            printNotes();
            out_.flush();
            // Without --strict a refused line only reports and input goes on.
            return options_.strict ? Outcome::Fail : Outcome::Go;
        }
        // Counted only now, once the line has run without an error.
        for (Command c : gated_) noteCommand(g_, c);
        printNotes();
        out_.flush();
        return quit_ ? Outcome::Quit : Outcome::Go;
    }

private:
    using Handler = std::string (Console::*)(const Args&);

    std::string run(const Args& line) {
        // Built once; the first word picks the handler and the other words become its arguments.
        static const std::map<std::string, Handler> commands{
            {"newgame", &Console::newGame},   {"settings", &Console::settings},
            {"new", &Console::newShorthand},  {"level", &Console::level},
            {"step", &Console::step},         {"done", &Console::done},
            {"select", &Console::select},     {"history", &Console::history},
            {"answer", &Console::answer},     {"rng", &Console::rng},
            {"set", &Console::set},           {"show", &Console::show},
            {"quit", &Console::quit},         {"buy", &Console::buyItem},
            {"germinate", &Console::germinateSeed}, {"pot", &Console::pot},
            {"discard", &Console::discard},   {"light", &Console::light},
            {"menu", &Console::menu},         {"humidity", &Console::humidity},
            {"distance", &Console::distance}, {"water", &Console::water},
            {"cycle", &Console::cycle},       {"harvest", &Console::harvest},
            {"sell", &Console::sell},         {"market", &Console::market},
            {"click", &Console::click},       {"cheat", &Console::cheat},
            {"tip", &Console::tip},           {"saveload", &Console::saveLoad},
            {"save", &Console::save},         {"load", &Console::load},
            {"continue", &Console::continueGame},
            {"chart", &Console::chart},
            {"run", &Console::runCommand},    {"fame", &Console::fame},
        };
        // A line that splits into no words is not an error.
        if (line.empty()) return "";
        auto it = commands.find(line.front());
        if (it == commands.end()) return "unknown command: " + line.front();
        // Calls the member handler with the words after the command, e.g. "buy seeds X" runs
        // buyItem with {"seeds", "X"}.
        return (this->*it->second)(Args(line.begin() + 1, line.end()));
    }

    // Every command that passes is remembered: once the line has run without an error, each
    // counts as the player's action (noteCommand).
    std::string gate(Command c, int index = 0) {
        // The index carries the slot, row or menu entry the command acts on, so the gate can
        // refuse one target and allow another.
        std::string why = whyNot(g_.s, c, index);
        if (why.empty()) gated_.push_back(c);
        return why;
    }

    // A command of a secondary window works while the window shows; otherwise it is opened the
    // way the player would open it, when the player can.
    std::string reach(const char* window, void (*open)(Game&)) {
        // A window that cannot be reached returns its reason before anything is opened.
        if (auto why = whyNotReachable(g_.s, window); !why.empty()) return why;
        if (!g_.s.isOpen(window)) open(g_);
        return "";
    }

    // Runs a command whose checks may fail after it has opened a window or clicked an option:
    // a refusal puts the whole record back as it was.
    template <class Action>
    std::string atomically(Action action) {
        // Only the game state is copied and put back; output already printed, gated_ entries and
        // other Game members stay as they are, and the gated_ entries are never counted because
        // the line ends with an error.
        GameState before = g_.s;
        std::string why = action();
        if (!why.empty()) g_.s = before;
        return why;
    }

    // ---- main window and settings --------------------------------------------------------

    // File > New Game leaves the running game: the hall keeps it when it ran a week.
    void leaveGame() {
        // The hall's decision is reported as a note.
        if (std::string word = keepLeftGame(g_, hall_); !word.empty()) ui_.print("note", word);
    }

    std::string fame(const Args& a) {
        if (auto why = arity(a, 0, 0, "fame"); !why.empty()) return why;
        // Each hall line is printed under the fame: tag.
        for (const std::string& line : fameLines(hall_)) ui_.print("fame", line);
        return "";
    }

    std::string newGame(const Args& a) {
        if (auto why = arity(a, 0, 0, "newgame"); !why.empty()) return why;
        // The gate comes before leaveGame, so a refused newgame leaves the running game and the
        // hall untouched.
        if (auto why = gate(Command::NewGame); !why.empty()) return why;
        leaveGame();
        newGameCommand(g_);
        return "";
    }

    std::string settings(const Args& a) {
        // Shown whenever the first word is missing or the word count is wrong.
        const char* usage = "settings level novice|intermediate|expert | budget TEXT | personal TEXT | default | ok | cancel";
        if (a.empty()) return std::string("usage: ") + usage;
        const std::string& what = a[0];
        bool typed = what == "budget" || what == "personal";
        bool pressed = what == "default" || what == "ok" || what == "cancel";
        if (!typed && !pressed && what != "level") return "unknown settings command: " + what;
        // Buttons take only their own word, while level and the text boxes take one more:
        // "settings ok" has 1 word, "settings budget 500" has 2.
        if (auto why = arity(a, pressed ? 1 : 2, pressed ? 1 : 2, usage); !why.empty()) return why;
        int option = what == "level" ? levelNumber(a[1]) : 0;
        if (what == "level" && option == 0) return "unknown level: " + a[1];
        // Words are checked before the gate, so a bad word is refused with its own reason whether
        // or not the window is open.
        if (auto why = gate(Command::SettingsWindow); !why.empty()) return why;

        if (what == "level") settingsChooseLevel(g_, option);
        else if (what == "budget") settingsType(g_, SettingsBox::Budget, a[1]);
        else if (what == "personal") settingsType(g_, SettingsBox::Personal, a[1]);
        else if (what == "default") settingsDefault(g_);
        else if (what == "ok") settingsOk(g_);
        else settingsCancel(g_);
        return "";
    }

    std::string newShorthand(const Args& a) {
        // Runs the whole New Game flow at once: leave, open, choose the level, type both boxes and
        // press OK; only the NewGame gate is consulted.
        if (auto why = arity(a, 3, 3, "new BUDGET PERSONAL novice|intermediate|expert"); !why.empty()) return why;
        int option = levelNumber(a[2]);
        if (option == 0) return "unknown level: " + a[2];
        if (auto why = gate(Command::NewGame); !why.empty()) return why;
        leaveGame();
        newGameCommand(g_);
        settingsChooseLevel(g_, option);
        settingsType(g_, SettingsBox::Budget, a[0]);
        settingsType(g_, SettingsBox::Personal, a[1]);
        settingsOk(g_);
        return "";
    }

    std::string level(const Args& a) {
        if (auto why = arity(a, 1, 1, "level novice|intermediate|expert"); !why.empty()) return why;
        int option = levelNumber(a[0]);
        if (option == 0) return "unknown level: " + a[0];
        if (auto why = gate(Command::LevelMenu); !why.empty()) return why;
        // Opens the level window, picks the option and presses OK, as a player would.
        openLevelWindow(g_);
        levelChoose(g_, option);
        levelOk(g_);
        return "";
    }

    std::string step(const Args& a) {
        if (auto why = arity(a, 1, 1, "step day|6h"); !why.empty()) return why;
        if (a[0] != "day" && a[0] != "6h") return "unknown time step: " + a[0];
        if (auto why = gate(Command::TimeStep); !why.empty()) return why;
        // Any word but "day" has already been refused, so the other branch is always "6h".
        chooseTimeStep(g_, a[0] == "day" ? TimeStep::Day : TimeStep::SixHours);
        return "";
    }

    std::string done(const Args& a) {
        if (auto why = arity(a, 0, 0, "done"); !why.empty()) return why;
        if (auto why = gate(Command::Done); !why.empty()) return why;
        // The snapshot for `continue` is written after each turn.
        pressDone(g_);
        writeSnapshot();
        return "";
    }

    // Presses "Done" until something needs the player; the snapshot is written once, after.
    std::string runCommand(const Args& a) {
        if (auto why = arity(a, 0, 1, "run [DAYS]  (DAYS: a whole number from 1 to 365; 7 when not given)"); !why.empty())
            return why;
        // Without an argument the run lasts the default number of days; a given one is checked by
        // runDaysRefusal.
        int days = kRunDaysDefault;
        if (!a.empty())
            if (auto why = runDaysRefusal(a[0], days); !why.empty()) return why;
        if (auto why = gate(Command::Run); !why.empty()) return why;
        // Writes how many turns ran and why it stopped, after a single snapshot.
        const RunResult r = runUntilNeeded(g_, days);
        writeSnapshot();
        ui_.print("run", std::to_string(r.turns) + " turns, stopped: " + r.reason);
        return "";
    }

    std::string select(const Args& a) {
        if (auto why = arity(a, 2, 2, "select N on|off"); !why.empty()) return why;
        int n = 0;
        // The plant number is checked against the plant range before the on/off word.
        if (auto why = readIndex(a[0], Position::Plant, "plant", n); !why.empty()) return why;
        auto on = onOff(a[1]);
        if (!on) return "select takes on or off, not: " + a[1];
        if (auto why = gate(Command::SelectBox, n); !why.empty()) return why;
        selectPlant(g_, n, *on);
        return "";
    }

    std::string history(const Args& a) {
        if (auto why = arity(a, 1, 1, "history clear"); !why.empty()) return why;
        if (a[0] != "clear") return "unknown history command: " + a[0];
        // Opens the history window when it is not showing and it can be opened.
        if (auto why = reach(win::History, &openHistory); !why.empty()) return why;
        clearHistory(g_);
        return "";
    }

    // ---- climate and light distance ------------------------------------------------------

    std::string menu(const Args& a) {
        // The console's words for the Options menu's entries; the gate words the refusals.
        struct Entry { const char* device; const char* setting; ClimateEntry entry; };
        // One table for all three menus lets one loop tell an unknown device from an unknown
        // setting: "menu fan medium" finds the device but no entry, giving "no entry medium in the
        // fan menu".
        static const Entry entries[] = {
            {"humidifier", "on", ClimateEntry::HumidifierOn}, {"humidifier", "off", ClimateEntry::HumidifierOff},
            {"fan", "fast", ClimateEntry::FanFast},           {"fan", "normal", ClimateEntry::FanNormal},
            {"fan", "slow", ClimateEntry::FanSlow},           {"fan", "off", ClimateEntry::FanOff},
            {"heater", "high", ClimateEntry::HeaterHigh},     {"heater", "low", ClimateEntry::HeaterLow},
            {"heater", "off", ClimateEntry::HeaterOff},
        };
        const char* usage = "menu humidifier on|off | menu fan fast|normal|slow|off | menu heater high|low|off";
        if (auto why = arity(a, 2, 2, usage); !why.empty()) return why;
        const Entry* chosen = nullptr;
        bool knownDevice = false;
        for (const Entry& e : entries) {
            if (a[0] != e.device) continue;
            knownDevice = true;
            if (a[1] == e.setting) chosen = &e;
        }
        if (!knownDevice) return "unknown menu: " + a[0] + " (usage: " + usage + ")";
        if (!chosen) return "no entry " + a[1] + " in the " + a[0] + " menu";
        // The gate is asked about the chosen entry's own index, so it can refuse one entry and
        // allow another.
        if (auto why = gate(Command::ClimateMenu, menuIndex(chosen->entry)); !why.empty()) return why;
        chooseClimateEntry(g_, chosen->entry);
        return "";
    }

    std::string humidity(const Args& a) {
        if (auto why = arity(a, 1, 1, "humidity V"); !why.empty()) return why;
        int v = 0;
        // 0 to kHumidityMax inclusive.
        if (auto why = readValue(a[0], 0, kHumidityMax, "humidity", v); !why.empty()) return why;
        if (auto why = gate(Command::HumiditySlider); !why.empty()) return why;
        moveHumidity(g_, v);
        return "";
    }

    std::string distance(const Args& a) {
        if (auto why = arity(a, 2, 2, "distance N POS"); !why.empty()) return why;
        int n = 0, pos = 0;
        if (auto why = readIndex(a[0], Position::Plant, "plant", n); !why.empty()) return why;
        // The slot number is checked before the position, so a bad slot is reported first.
        if (auto why = readValue(a[1], 0, kLightDistanceMax, "light distance", pos); !why.empty()) return why;
        if (auto why = gate(Command::LightDistance, n); !why.empty()) return why;
        clickLightDistance(g_, n, pos);
        return "";
    }

    // ---- the console's own controls --------------------------------------------------------

    std::string answer(const Args& a) {
        // Needs at least one word.
        if (a.empty()) return "usage: answer yes|no ...";
        for (const auto& w : a)
            if (w != "yes" && w != "no") return "answer takes yes or no, not: " + w;
        // Every word is checked before any is queued, so a bad word anywhere queues none.
        for (const auto& w : a) ui_.answers.push_back(w == "yes");
        return "";
    }

    // Three forms: "seeded" drops a constant value, "always U" makes every draw U, and a list of
    // numbers is pushed one by one in the order given.
    std::string rng(const Args& a) {
        const char* usage = "rng U ... | rng always U | rng seeded";
        if (a.empty()) return std::string("usage: ") + usage;
        if (a[0] == "seeded") {
            if (auto why = arity(a, 1, 1, usage); !why.empty()) return why;
            g_.rng.setConstant(std::nullopt);
            return "";
        }
        bool always = a[0] == "always";
        if (always)
            if (auto why = arity(a, 2, 2, usage); !why.empty()) return why;
        std::vector<double> numbers;
        for (size_t i = always ? 1 : 0; i < a.size(); ++i) {
            auto u = parseFullNumber(a[i]);
            // Each value must lie in [0, 1); "rng 0.5 1" is refused at 1, and because pushing
            // happens after the loop, 0.5 is not pushed either.
            if (!u || *u < 0 || *u >= 1) return "not a number in [0, 1): " + a[i];
            numbers.push_back(*u);
        }
        // With "always", arity has ensured exactly one number.
        if (always) g_.rng.setConstant(numbers.front());
        else
            for (double u : numbers) g_.rng.push(u);
        return "";
    }

    std::string set(const Args& a) {
        if (auto why = arity(a, 2, 2, "set PATH VALUE"); !why.empty()) return why;
        // Pushed before the field is set, and counted only when setStateField reports no error.
        gated_.push_back(Command::StatisticsWindow);   // the admin window's boxes, which no gate closes
        return setStateField(g_, a[0], a[1]);
    }

    std::string show(const Args& a) {
        if (auto why = arity(a, 0, 0, "show"); !why.empty()) return why;
        // Written straight to the stream, not through ui_; earlierDraws_ adds the draws a
        // continued game made before it was taken up.
        out_ << "state: " << stateLine(g_, earlierDraws_) << '\n';
        return "";
    }

    std::string chart(const Args& a) {
        if (auto why = arity(a, 0, 0, "chart"); !why.empty()) return why;
        // Every CSV line, header first, is prefixed "csv: ".
        for (const std::string& line : chartCsv(g_.history.samples())) out_ << "csv: " << line << '\n';
        return "";
    }

    std::string quit(const Args& a) {
        if (auto why = arity(a, 0, 0, "quit"); !why.empty()) return why;
        // Read at the end of runLine, which then answers Quit.
        quit_ = true;
        return "";
    }

    // ---- shops, seeds, pots, lamps ---------------------------------------------------------

    std::string buyItem(const Args& a) {
        // The entry name is optional; without it the shop's current selection is bought.
        if (auto why = arity(a, 1, 2, "buy seeds|compost|lights|equipment [ENTRY]"); !why.empty()) return why;
        auto shop = shopNamed(a[0]);
        if (!shop) return "unknown shop: " + a[0];
        int entry = -1;
        if (a.size() == 2) {
            // A negative result means the shop has no entry by that name.
            entry = findShopEntry(*shop, a[1]);
            if (entry < 0) return "no entry \"" + a[1] + "\" in the " + a[0] + " shop";
        }
        // The shop is opened before its gate is asked, so a refusal also closes it again through
        // the restored state.
        return atomically([&] {
            if (auto why = whyNotReachable(g_.s, shopWindowName(*shop)); !why.empty()) return why;
            openShop(g_, *shop);
            if (auto why = gate(Command::Shop, static_cast<int>(*shop)); !why.empty()) return why;
            // A false result from selectShopEntry refuses the line and the state goes back as it
            // was.
            if (entry >= 0 && !selectShopEntry(g_, *shop, entry)) return "\"" + a[1] + "\" cannot be selected";
            buy(g_, *shop);
            return std::string();
        });
    }

    // A window of rows with one button: the seed window's "Germinate", the lighting window's OK.
    struct RowWindow {
        // The row and button commands give the gate targets; window and open reach the window,
        // choose picks a row and press presses the button.
        const char* usage;
        const char* rowName;
        Position position;
        Command row;
        Command button;                  // the window's button that `press` presses
        const char* window;
        void (*open)(Game&);
        bool (*choose)(Game&, int);
        void (*press)(Game&);
    };

    // Without a row argument, row stays 0 and the window's current row is used.
    std::string chooseRowAndPress(const Args& a, const RowWindow& w) {
        if (auto why = arity(a, 0, 1, w.usage); !why.empty()) return why;
        int row = 0;
        if (a.size() == 1)
            if (auto why = readIndex(a[0], w.position, w.rowName, row); !why.empty()) return why;
        // The window may be opened and a row chosen before the button's gate refuses, so all of it
        // runs inside atomically.
        return atomically([&] {
            if (auto why = reach(w.window, w.open); !why.empty()) return why;
            if (row > 0) {
                if (auto why = gate(w.row, row); !why.empty()) return why;
                w.choose(g_, row);
            }
            if (auto why = gate(w.button); !why.empty()) return why;
            w.press(g_);
            return std::string();
        });
    }

    std::string germinateSeed(const Args& a) {
        // The seed window's rows are chosen by chooseSeedRow and its button runs germinate.
        return chooseRowAndPress(a, {"germinate [ROW]", "seed row", Position::SeedRow, Command::SeedRow, Command::SeedWindow, win::Seeds,
                                     &openSeedWindow, &chooseSeedRow, &germinate});
    }

    std::string light(const Args& a) {
        // The lighting window's rows are lamp rows and its button is OK.
        return chooseRowAndPress(a, {"light [ROW]", "lamp row", Position::LampRow, Command::LampRow, Command::LightingWindow, win::Lighting,
                                     &openLightingWindow, &chooseLampRow, &lightingOk});
    }

    std::string pot(const Args& a) {
        // Arguments are KEY=VALUE in any order, each key at most once; they are applied in a fixed
        // order: bag, size, vermiculite, perlite, then OK.
        const char* usage = "pot [bag=K] [size=3.5|5.0|1gal|3gal] [vermiculite=on|off] [perlite=on|off]";
        std::map<std::string, std::string> named;
        for (const auto& arg : a) {
            // Without '=' the key is the whole argument, which the check below refuses.
            size_t eq = arg.find('=');
            std::string key = arg.substr(0, eq);
            if (eq == std::string::npos || (key != "bag" && key != "size" && key != "vermiculite" && key != "perlite"))
                return "unknown pot argument: " + arg + " (usage: " + usage + ")";
            // emplace fails when the key is already present, so "bag=1 bag=2" is refused.
            if (!named.emplace(key, arg.substr(eq + 1)).second) return key + " is given twice";
        }
        int bag = 0, size = 0;
        std::optional<bool> vermiculite, perlite;
        if (named.count("bag"))
            if (auto why = readIndex(named["bag"], Position::CompostBag, "compost bag", bag); !why.empty()) return why;
        // The size is assigned inside the test; an unknown word such as "2gal" gives 0 and is
        // refused.
        if (named.count("size") && (size = potSizeNamed(named["size"])) == 0) return "unknown pot size: " + named["size"];
        if (named.count("vermiculite") && !(vermiculite = onOff(named["vermiculite"])))
            return "vermiculite takes on or off, not: " + named["vermiculite"];
        if (named.count("perlite") && !(perlite = onOff(named["perlite"])))
            return "perlite takes on or off, not: " + named["perlite"];

        // Every choice goes through its own gate after the pot window is reached; a refusal at any
        // step undoes the choices before it.
        return atomically([&] {
            if (auto why = reach(win::Pots, &openPotWindow); !why.empty()) return why;
            if (bag > 0) {
                if (auto why = gate(Command::CompostBag, bag); !why.empty()) return why;
                potChooseBag(g_, bag);
            }
            if (size > 0) {
                if (auto why = gate(Command::PotSize, size); !why.empty()) return why;
                potChooseSize(g_, size);
            }
            if (vermiculite) {
                if (auto why = gate(Command::AddVermiculite); !why.empty()) return why;
                potSetVermiculite(g_, *vermiculite);
            }
            if (perlite) {
                if (auto why = gate(Command::AddPerlite); !why.empty()) return why;
                potSetPerlite(g_, *perlite);
            }
            // Gates the OK button itself.
            if (auto why = gate(Command::PotWindow); !why.empty()) return why;
            potOk(g_);
            return std::string();
        });
    }

    std::string discard(const Args& a) {
        if (auto why = arity(a, 1, 1, "discard K"); !why.empty()) return why;
        int bag = 0;
        // The bag is checked against the compost bag range before the window is touched.
        if (auto why = readIndex(a[0], Position::CompostBag, "compost bag", bag); !why.empty()) return why;
        return atomically([&] {
            if (auto why = reach(win::Pots, &openPotWindow); !why.empty()) return why;
            if (auto why = gate(Command::DiscardBag, bag); !why.empty()) return why;
            discardBag(g_, bag);
            return std::string();
        });
    }

    // ---- watering ----------------------------------------------------------------------------

    std::string water(const Args& a) {
        const char* usage = "water [spray|watering|soak|none] [A=v] [B=v] [C=v] [D=v]";
        // Built once; a bare word picks the method, while KEY=VALUE arguments set sliders.
        static const std::map<std::string, WateringMethod> methods{
            {"spray", WateringMethod::Spray}, {"watering", WateringMethod::Watering},
            {"soak", WateringMethod::Soak}, {"none", WateringMethod::None}};
        std::optional<WateringMethod> method;
        // Keyed by slider number, so duplicates are caught and sliders are applied in ascending
        // order.
        std::map<int, int> sliders;   // slider 1..4 -> position
        for (const auto& arg : a) {
            size_t eq = arg.find('=');
            if (eq == std::string::npos) {
                auto it = methods.find(arg);
                if (it == methods.end()) return "unknown watering method: " + arg + " (usage: " + usage + ")";
                if (method) return "the watering method is given twice";
                method = it->second;
                continue;
            }
            const std::string key = arg.substr(0, eq);
            // A to D map to sliders 1 to 4; e.g. "C=40" sets slider 3 to 40 when 40 is within
            // kSliderMax.
            int slider = key == "A" ? 1 : key == "B" ? 2 : key == "C" ? 3 : key == "D" ? 4 : 0;
            if (slider == 0) return "unknown water argument: " + arg + " (usage: " + usage + ")";
            int position = 0;
            if (auto why = readValue(arg.substr(eq + 1), 0, kSliderMax, ("slider " + key).c_str(), position); !why.empty())
                return why;
            if (!sliders.emplace(slider, position).second) return "slider " + key + " is given twice";
        }
        // No gate is consulted here; every refusal comes from reach or from the argument checks
        // above.
        return atomically([&] {
            if (auto why = reach(win::Watering, &openWateringWindow); !why.empty()) return why;
            if (method) wateringChooseMethod(g_, *method);
            for (auto [slider, position] : sliders) wateringSetSlider(g_, slider, position);
            wateringOk(g_);
            return std::string();
        });
    }

    // ---- cycles, harvest, market, the picture screen ---------------------------------------

    std::string cycle(const Args& a) {
        if (auto why = arity(a, 2, 2, "cycle N TEXT"); !why.empty()) return why;
        int n = 0;
        if (auto why = readIndex(a[0], Position::Plant, "plant", n); !why.empty()) return why;
        if (auto why = gate(Command::CycleBox, n); !why.empty()) return why;
        // The text goes to that plant's cycle box.
        typeCycle(g_, n, a[1]);
        return "";
    }

    // The harvesting window shows, or is opened by the main window's "Harvest" or by the
    // market window's "Sell".
    std::string reachHarvesting() {
        // Order matters: a window already showing is used as it is, the market's Sell button opens
        // it when the market shows, and only then is the main window's route tried.
        if (g_.s.isOpen(win::Harvesting)) return "";
        if (g_.s.isOpen(win::Market)) {
            marketSell(g_);
            return "";
        }
        return reach(win::Harvesting, &openHarvestWindow);
    }

    std::string harvest(const Args& a) {
        if (auto why = arity(a, 0, 1, "harvest [N]"); !why.empty()) return why;
        // Without N the window's current plant is harvested.
        int n = 0;
        if (a.size() == 1)
            if (auto why = readIndex(a[0], Position::Plant, "plant", n); !why.empty()) return why;
        return atomically([&] {
            if (auto why = reachHarvesting(); !why.empty()) return why;
            if (n > 0) {
                if (auto why = gate(Command::HarvestPlant, n); !why.empty()) return why;
                chooseHarvestPlant(g_, n);
            }
            harvestPlant(g_);
            return std::string();
        });
    }

    std::string sell(const Args& a) {
        // Every row is checked before any window is touched; with no rows, whatever is already
        // marked is sold.
        std::vector<int> rows;
        for (const auto& arg : a) {
            int k = 0;
            if (auto why = readIndex(arg, Position::StashRow, "stash row", k); !why.empty()) return why;
            rows.push_back(k);
        }
        return atomically([&] {
            if (auto why = reachHarvesting(); !why.empty()) return why;
            for (int k : rows) {
                // Each row is gated and marked in turn; a refusal at one row undoes the rows
                // marked before it.
                if (auto why = gate(Command::SaleMark, k); !why.empty()) return why;
                markForSale(g_, k, true);
            }
            sellMarked(g_);
            return std::string();
        });
    }

    std::string market(const Args& a) {
        // Without an amount the box keeps its current text.
        if (auto why = arity(a, 0, 1, "market [AMOUNT]"); !why.empty()) return why;
        return atomically([&] {
            if (auto why = reach(win::Market, &openMarketWindow); !why.empty()) return why;
            // editMarketAmount refuses a text longer than the box allows, and the state goes back.
            if (a.size() == 1 && !editMarketAmount(g_, a[0]))
                return "the amount box takes at most " + std::to_string(kMarketAmountLength) + " characters";
            marketBuy(g_);
            return std::string();
        });
    }

    std::string click(const Args& a) {
        if (auto why = arity(a, 1, 1, "click NAME"); !why.empty()) return why;
        // Each click function returns false when its window is not showing.
        static const std::map<std::string, bool (*)(Game&)> clickable{
            {win::LostGame, &pictureScreenClicked},
            {win::Congratulations, &clickCongratulations},
        };
        auto it = clickable.find(a[0]);
        if (it == clickable.end()) return "no window to click: " + a[0];
        if (!it->second(g_)) return "the window " + a[0] + " is not showing";
        return "";
    }

    // ---- cheats and the tip of the day -------------------------------------------------------

    // `cheat activate` presses the button; any other text is typed into the code box afresh.
    std::string cheat(const Args& a) {
        if (auto why = arity(a, 1, 1, "cheat TEXT | cheat activate"); !why.empty()) return why;
        // Both forms first reach the cheat window.
        if (auto why = reach(win::Cheat, &openCheatWindow); !why.empty()) return why;
        if (a[0] == "activate") {
            if (auto why = gate(Command::ActivateCheat); !why.empty()) return why;
            activateCheat(g_);
            return "";
        }
        typeCheatCode(g_, a[0]);
        return "";
    }

    std::string tip(const Args& a) {
        if (auto why = arity(a, 0, 0, "tip"); !why.empty()) return why;
        // The tip text is printed only when openTipWindow reports the window opened.
        if (openTipWindow(g_, tipWindow_)) ui_.print("tip", tipWindow_.text);
        return "";
    }

    // ---- the saved game -------------------------------------------------------------------

    // The cipher key of the saved game: CANOPIA_CIPHER_KEY when set, else the built-in one.
    static std::string cipherKeySetting() {
        // An empty variable counts as unset.
        const char* key = std::getenv("CANOPIA_CIPHER_KEY");
        return key && *key ? std::string(key) : std::string(kDefaultCipherKey);
    }

    // File > "Open and Save": the chooser, whose automatic start of a default game fires at once.
    std::string openChooser() {
        // Gated as the File menu entry.
        if (auto why = gate(Command::SaveLoadMenu); !why.empty()) return why;
        openSaveLoadChooser(g_);
        // The automatic start of a default game fires at once instead of waiting.
        fireAutoStart(g_);
        return "";
    }

    // The chooser, opened from the File menu unless it shows.
    std::string reachChooser() { return g_.s.isOpen(win::SaveLoad) ? "" : openChooser(); }

    std::string saveLoad(const Args& a) {
        if (auto why = arity(a, 0, 0, "saveload"); !why.empty()) return why;
        return openChooser();
    }

    // Each `save` and `load` opens its window afresh from the chooser, as a player closing and
    // reopening it would, so the save takes a fresh copy of the game.
    std::string save(const Args& a) {
        if (auto why = arity(a, 0, 0, "save"); !why.empty()) return why;
        // An open save window is closed first, so the reopened one takes its copy of the game as
        // it stands now.
        if (g_.s.isOpen(win::Save)) closeSaveWindow(g_);
        if (auto why = reachChooser(); !why.empty()) return why;
        if (auto why = gate(Command::SaveLoadChooser); !why.empty()) return why;
        chooserSaveGame(g_);
        // The save window's status text becomes the error.
        if (!pressSave(g_, store_, cipherKey_)) return g_.s.saveLoad.saveStatus;
        return "";
    }

    std::string load(const Args& a) {
        if (auto why = arity(a, 0, 0, "load"); !why.empty()) return why;
        // An open load window is closed first, as for `save`.
        if (g_.s.isOpen(win::Load)) closeLoadWindow(g_);
        if (auto why = reachChooser(); !why.empty()) return why;
        if (auto why = gate(Command::SaveLoadChooser); !why.empty()) return why;
        chooserLoadGame(g_);
        const bool loaded = pressLoad(g_, store_, cipherKey_);
        if (!loaded) return g_.s.saveLoad.loadStatus;
        // The game is loaded whatever the re-save does; a re-save that fails is told.
        if (!fireResave(g_, store_, cipherKey_)) notes_.push_back(g_.s.saveLoad.loadStatus);
        return "";
    }

    // ---- continuing the last game ------------------------------------------------------------

public:
    // The console's end, at `quit`, at the end of its input or at a refused line with
    // --strict: the game is kept for `continue`.
    void finish() {
        // Writes the snapshot, prints what notes are left and flushes, for every way the run ends.
        writeSnapshot();
        printNotes();
        out_.flush();
    }
    const Game& game() const { return g_; }

private:
    std::string continueGame(const Args& a) {
        if (auto why = arity(a, 0, 0, "continue"); !why.empty()) return why;
        if (auto why = gate(Command::NewGame); !why.empty()) return why;
        // Gated like New Game, so it is refused wherever starting a new game would be.
        SnapshotRead r = snapshot_.read();
        const std::string where = snapshot_.file().string();
        if (r.outcome == SnapshotRead::Outcome::Missing) return "there is no game to continue (no " + where + ")";
        if (!r.snapshot) return "the last game cannot be continued: " + r.why + " (" + where + ")";
        if (r.snapshot->lost()) return "the last game was lost; there is no game to continue";
        // Read before the snapshot is moved into takeUp.
        const long draws = r.snapshot->draws;
        snapshot_.takeUp(g_, std::move(*r.snapshot));
        // Keeps the draws made before the snapshot for `show`: e.g. a snapshot of 120 draws and 20
        // counted by the generator after takeUp give 100.
        earlierDraws_ = draws - g_.rng.draws();
        return "";
    }

    // Only one copy of the game keeps its games in a folder: a later one plays on without
    // saving or keeping its game (each save says why) until the first one ends.
    void holdGameFolder() {
        // With no folder there is nothing to lock.
        if (store_.folder().empty()) return;
        FolderLock& lock = folderLock(store_.folder());
        // The reason take returns is used only when another copy holds the lock.
        const std::string why = lock.take();
        if (!lock.heldElsewhere()) return;
        folderHeldElsewhere_ = true;
        ui_.print("note", why + ": this copy cannot save or keep its game while that one runs");
        out_.flush();
    }

    // A snapshot that cannot be written is told after the command, when it starts failing (or
    // fails for another reason) and when it works again; the game goes on either way.
    void writeSnapshot() {
        // Games not worth keeping leave the last snapshot alone.
        if (!worthKeeping(g_)) return;
        const std::string why = snapshot_.keep(g_, earlierDraws_);
        // Only changes are told: "" then "disk full" gives the cannot-keep note, a second "disk
        // full" nothing, and "" afterwards the kept-again note.
        if (why == snapshotFailure_) return;
        notes_.push_back(why.empty() ? std::string(kKeptAgain) : kCannotKeep + why);
        snapshotFailure_ = why;
    }

    void printNotes() {
        // Notes are cleared after printing, so each is printed once.
        for (const std::string& note : notes_) ui_.print("note", note);
        notes_.clear();
    }

    // Prefixed to the reason when the snapshot starts failing or fails differently.
    static constexpr const char* kCannotKeep = "the game cannot be kept for \"continue\": ";
    static constexpr const char* kKeptAgain = "the game is kept for \"continue\" again";

    std::ostream& out_;
    ConsoleFrontend ui_;
    Game g_;
    Options options_;
    TipWindow tipWindow_;
    FolderStore store_;
    std::string cipherKey_;
    // These default initialisers run after store_ and options_, which are declared above them.
    SnapshotFile snapshot_{store_.folder(), noFolderReason(options_)};
    HallOfFame hall_{store_.folder()};
    long earlierDraws_ = 0;    // draws of the game before a `continue`, for `show`
    bool folderHeldElsewhere_ = false;   // told so at the start; told again when it is free
    std::string snapshotFailure_;        // why the last snapshot could not be written, or ""
    std::vector<std::string> notes_;     // printed as `note:` lines once the command is over
    std::vector<Command> gated_;         // the commands the line's gate let run
    // Set by `quit`; runLine then answers Quit.
    bool quit_ = false;
};

} // namespace

// Parses the options, answers --help or --version, or plays one line at a time until input ends,
// `quit`, a strict failure or a broken output. Statuses: 0 normal end, 1 broken input or output, 2
// bad options or a strict failure.
int runConsole(std::istream& in, std::ostream& out, int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        // Line breaks are escaped so the error stays a single tagged line.
        out << "error: " << escapeLineBreaks(error) << '\n';
        // Bad options end with status 2, the same status as a strict failure.
        return 2;
    }
    if (options->help || options->version) {
        out << (options->help ? helpText() : std::string("canopia-cli " CANOPIA_VERSION "\n"));
        out.flush();
        // Status 1 when the help or version text could not be written.
        return out ? 0 : 1;
    }
    Console console(out, *options);
    // Output that cannot be written or input that cannot be read ends the run with status 1:
    // a script must not take a cut-off answer for a whole one.
    // errno is cleared before each read and each line's output, so the reason told is theirs.
    auto reason = [](int code) { return code ? std::string(": ") + std::strerror(code) : std::string(); };
    // Ends the run through finish, so the game is kept however the run ends; a stream already
    // broken keeps its earlier errno, and a write that breaks during finish supplies its own.
    auto ended = [&](int status) {
        bool broken = !out;
        // Captured before finish can change errno.
        int writeError = errno;
        errno = 0;
        console.finish();
        if (!broken && !out) {
            broken = true;
            writeError = errno;
        }
        if (!broken) return status;
        std::cerr << "canopia-cli: cannot write the output" << reason(writeError) << '\n';
        return 1;
    };
    std::string line;
    for (;;) {
        errno = 0;
        // getline fails at the end of input or on a read error; bad() below tells them apart.
        if (!std::getline(in, line)) break;
        errno = 0;
        switch (console.runLine(line)) {
        case Console::Outcome::Go: break;
        case Console::Outcome::Quit: return ended(0);
        case Console::Outcome::Fail: return ended(2);
        }
        // Checked after each line, so a broken output stops the run instead of playing on unseen.
        if (!out) return ended(1);
    }
    // At a plain end of input bad() is false, and the run ends with status 0.
    if (in.bad()) {
        const int readError = errno;
        // finish still runs first; the read error is told afterwards, and its status 1 holds
        // whatever finish does.
        const int status = ended(1);
        std::cerr << "canopia-cli: cannot read the input" << reason(readError) << '\n';
        return status;
    }
    return ended(0);
}

// options is declared before console, so it is built first and the Console is given an already
// built copy.
struct Session::Impl {
    Options options;
    Console console;
    Impl(std::ostream& out, const Options& o) : options(o), console(out, options) {}
};

// Gives the same options as the program's arguments: a program name is put at index 0 because
// parseOptions starts at index 1, and argv ends with a null pointer as main's does. The char
// pointers point into `args`, which outlives the parse.
std::unique_ptr<Session> Session::start(std::ostream& out, std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "canopia-cli");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto options = parseOptions(static_cast<int>(args.size()), argv.data(), error);
    if (!options) return nullptr;
    if (options->help || options->version) {
        // A session has no place for their text, so both are refused.
        error = "--help and --version are answered by the program, not by a session";
        return nullptr;
    }
    std::unique_ptr<Session> session(new Session);
    session->impl_ = std::make_unique<Impl>(out, *options);
    return session;
}

Session::Session() = default;
Session::~Session() = default;

// Go and Quit map directly; Fail, and any other value, fall through to Fail.
Session::Outcome Session::runLine(const std::string& line) {
    switch (impl_->console.runLine(line)) {
    case Console::Outcome::Go: return Outcome::Go;
    case Console::Outcome::Quit: return Outcome::Quit;
    case Console::Outcome::Fail: break;
    }
    return Outcome::Fail;
}

// Meant to be called once the caller is done, so the game is kept as runConsole's end does.
void Session::finish() { impl_->console.finish(); }
const Game& Session::game() const { return impl_->console.game(); }

} // namespace canopia::cli
