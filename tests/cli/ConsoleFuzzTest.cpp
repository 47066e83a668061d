// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input for the console program: seeded random command lines, valid and invalid, each
// followed by `show`. After every command the program must still answer (every line tagged,
// one state per `show`, no crash, no hang, exit status 0 at the end) and the record must keep
// its ranges. The same seed drives the generator and the game, so a failure repeats exactly;
// the failing script is written out with the command line that replays it.
//
// Run alone: ctest --test-dir build -L fuzz   (or build/tests/canopia_cli_fuzz)

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/Fields.h"

// posix_spawn is handed the test's own environment, so variables set around a run, such as the
// CANOPIA_ ones, reach the program too.
extern char** environ;

namespace {

using Json = nlohmann::json;

// ---- running the program ----------------------------------------------------------------

struct CliRun {
    // Everything the program wrote to standard output, in order.
    std::string out;
    // The text of the standard error file, or a message when the pipe or the spawn failed.
    std::string err;
    // Set when the idle limit passed with no output and the program was killed.
    bool hung = false;
    bool exited = false;
    int status = -1;  // exit status when exited, else the signal
};

// Runs canopia-cli with `args`, standard input from `inputPath`. A program that prints nothing
// for `idle` is taken to hang and killed: the limit is on silence, not on the whole run, so a
// slow (sanitizer) build is not mistaken for a hang.
CliRun runCli(const std::string& inputPath, const std::string& errPath, const std::vector<std::string>& args,
           std::chrono::milliseconds idle) {
    CliRun r;
    int pipeFds[2];
    // On failure r keeps exited false and status -1, which the test then reports as an end by
    // signal.
    if (pipe(pipeFds) != 0) {
        r.err = "pipe failed";
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard input comes from the script file and standard output goes to the
    // pipe's write end; standard error goes to a file that is truncated on each run.
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // After the dup the child closes both original pipe descriptors, so only its fd 1 still holds
    // the write end.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // argv[0] is the program path, followed by the caller's arguments; the char pointers point
    // into argStore, which must outlive the spawn call.
    std::vector<std::string> argStore{CANOPIA_CLI_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, CANOPIA_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its copy of the write end at once; otherwise read would never see end of
    // file after the child exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        r.err = "could not start " CANOPIA_CLI_PATH;
        return r;
    }
    char buf[65536];
    for (;;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        // poll waits at most idle for output: 0 means the program was silent that long, so it is
        // killed and marked hung, and a negative result (an interrupted call) simply waits again.
        int ready = poll(&p, 1, static_cast<int>(idle.count()));
        if (ready == 0) {
            r.hung = true;
            kill(pid, SIGKILL);
            break;
        }
        if (ready < 0) continue;  // interrupted
        // A read of 0 bytes is end of file, meaning the program closed standard output; a read
        // error also ends the loop.
        ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        r.out.append(buf, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int wstatus = 0;
    // waitpid reaps the child, the killed one included, and its status becomes either the exit
    // code or the number of the signal that ended it.
    waitpid(pid, &wstatus, 0);
    r.exited = WIFEXITED(wstatus);
    r.status = r.exited ? WEXITSTATUS(wstatus) : (WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : -1);
    // Standard error is read only after the child has ended, from the file it wrote.
    std::ifstream errIn(errPath);
    std::ostringstream errText;
    errText << errIn.rdbuf();
    r.err = errText.str();
    return r;
}

// ---- the generator ----------------------------------------------------------------------

// Plain modulo over a 64-bit Mersenne Twister, so a seed makes the same script everywhere.
class Gen {
public:
    explicit Gen(std::uint64_t seed) : rng_(seed) {}
    // Reduces the 64-bit draw modulo n, giving 0 to n - 1; n must not be 0, and the slight lean
    // towards low values is accepted.
    size_t below(size_t n) { return static_cast<size_t>(rng_() % n); }
    // chance(25) is true for 25 of the 100 values below(100) can give.
    bool chance(int percent) { return below(100) < static_cast<size_t>(percent); }
    template <class T>
    const T& pick(const std::vector<T>& from) { return from[below(from.size())]; }
    // Both ends are included: between(1, 5) draws below(5) and adds 1, giving 1 to 5.
    int between(int lo, int hi) { return lo + static_cast<int>(below(static_cast<size_t>(hi - lo + 1))); }

    // Numbers a player or a script might type, and the ones that break naive parsing.
    std::string number() {
        // 55% a whole number from -3 to 30; then 20% of the rest (9% in all) a decimal such as
        // "12.5" or "12.50", since the fraction is not zero-padded; the remaining 36% come from
        // the odd list.
        if (chance(55)) return std::to_string(between(-3, 30));
        if (chance(20)) return std::to_string(between(0, 400)) + "." + std::to_string(between(0, 99));
        return oddNumber();
    }

    std::string oddNumber() {
        // Bounds the game's ranges touch, values too large for an int or a double, texts that
        // parse to infinity or NaN, hexadecimal, grouped and signed forms, empty and half-typed
        // numbers, and 400-digit texts.
        static const std::vector<std::string> odd{
            "0", "-0", "1", "-1", "0.5", "1.1", "2.5", "4.9999999", "23", "24", "25", "26", "59", "60",
            "99", "100", "101", "300", "1000", "99999", "1e15", "1e17", "-1e17", "99999999999999999",
            "9.3e18", "1e308", "-1e308", "1e400", "-1e400", "1e-400", "nan", "inf", "-inf", "0x1A",
            "1,000", "12abc", "+3", "00", "06", "", ".", "-", "1e", "3.", std::string(1, '1') + std::string(400, '0'),
            "-" + std::string(400, '9'), "0." + std::string(400, '0') + "1"};
        return pick(odd);
    }

    std::string word() {
        // Game words used out of their context, case variants, texts a parser might split on,
        // escapes and raw bytes.
        static const std::vector<std::string> words{
            "on", "off", "yes", "no", "true", "false", "novice", "intermediate", "expert", "day", "6h",
            "D", "G", "L", "LD", "W", "soil", "none", "On", "Off", "Fast", "Normal", "Slow", "High", "Low",
            "Germinating", "Germinated", "Planted", "Vegetating", "Flowering", "Dead", "3.5", "5.0",
            "1 Gallon", "3 Gallon", "1gal", "3gal", "Full", "Plenty Left", "Nearly Empty", "N/A", "M", "F",
            "basement", "spareroom", "1day", "6hours", "spray", "watering", "soak", "Master Kush",
            "Northern Bright", "Multipurpose compost", "Seed Compost", "150w HPS", "70w MH", "Humidifier",
            "Clueless", "Supreme Grower", "frmSplash1", "frmSplash2", "Dialog3", "xyzzy", "ÄÖ", "\t",
            "a=b", "bag=", "=", "#", "\\", "\\\"", "\xff\xfe"};
        return pick(words);
    }

    // Numbers come slightly more often than words.
    std::string value() { return chance(55) ? number() : word(); }

    // An argument as typed: mostly plain, sometimes quoted, sometimes with a stray quote.
    std::string arg(const std::string& text) {
        // 10% wrapped in quotes, then 2% each with only an opening or only a closing quote; a text
        // with a space that got none of these is quoted 80% of the time and otherwise typed bare.
        if (chance(10)) return "\"" + text + "\"";
        if (chance(2)) return "\"" + text;
        if (chance(2)) return text + "\"";
        if (text.find(' ') != std::string::npos && chance(80)) return "\"" + text + "\"";
        return text;
    }

    // The next command: mostly one drawn alone, sometimes the next of a plan a player would
    // follow (start a game, stock the room, grow a plant, let turns pass), so that random
    // commands also meet growing plants and a running clock, not only menus.
    std::string command() {
        // A new plan starts only when none is pending, a quarter of the time; while one is pending
        // its steps come out front first, with a 10% chance each time of a single command in
        // between.
        if (plan_.empty() && chance(25)) plan_ = plan();
        if (!plan_.empty() && chance(90)) {
            std::string c = plan_.front();
            plan_.erase(plan_.begin());
            return c;
        }
        return single();
    }

private:
    std::string single();
    std::vector<std::string> plan();

    std::mt19937_64 rng_;
    // The steps of the current plan still to be given.
    std::vector<std::string> plan_;
};

const std::vector<std::string> kShops{"seeds", "compost", "lights", "equipment"};
// The shop and the entry are drawn apart, so an entry is often paired with a shop other than its
// own.
const std::vector<std::string> kEntries{
    "Master Kush", "Afghan", "Northern Lights", "White Widow", "TOP 44", "Northern Bright", "Kaya",
    "------Normal Indoor Seeds------", "Multipurpose compost", "Seed Compost", "Propagation Compost",
    "3.5 inch pots (Ten pack)", "5.0 inch pots (Ten pack)", "1 gallon container", "3 gallon container",
    "Vermiculite", "Perlite", "70w HPS", "150w HPS", "1000w HPS", "70w MH", "1000w MH", "Humidifier", "Fan",
    "Mini Heater", "pH Tester", "Nothing Such"};
// The keys `set` takes, from the field table: a plant's with the slot left out ("strain"), every
// other one with each list position a '#' ("seedStock.#.strain"), and a few that name no single
// field.
std::vector<std::string> tableKeys(bool plant) {
    // For each shown field of the chosen kind (a plant's fields have a nonzero slot) the key is
    // rebuilt segment by segment: "slots.2.height" becomes "height" for a plant, and
    // "stashRows.6.oz" becomes "stashRows.#.oz" otherwise; keys already present are not added
    // again.
    std::vector<std::string> out;
    for (const canopia::Field& f : canopia::fields()) {
        if (!f.shown || (f.slot != 0) != plant) continue;
        std::string key;
        std::stringstream parts(f.key);
        for (std::string part; std::getline(parts, part, '.');) {
            // Only a leading "slots" is skipped, together with the slot number read right after
            // it.
            if (plant && key.empty() && part == "slots") {
                std::getline(parts, part, '.');   // the slot
                continue;
            }
            // A segment made only of digits is a list position and becomes '#'; an empty segment
            // is not counted as one.
            const bool position = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
            key += (key.empty() ? "" : ".") + (position ? std::string("#") : part);
        }
        if (std::find(out.begin(), out.end(), key) == out.end()) out.push_back(key);
    }
    if (!plant)
        for (const char* odd : {"tasks.Check5", "draws", "nosuch", "slots", "slots.#", "slots.#.nosuch"}) out.push_back(odd);
    return out;
}
// Built at start-up from the field table, so the generator follows fields added to it.
const std::vector<std::string> kSetPaths = tableKeys(false);
const std::vector<std::string> kSlotFields = tableKeys(true);

std::vector<std::string> Gen::plan() {
    // One slot is drawn up front and used by every step of the select, cycle and distance plan.
    const std::string slot = std::to_string(between(1, 5));
    // Five plans chosen evenly: set up a new game, stock the room from every shop, germinate, pot
    // and light a plant, let 3 to 15 turns pass, or select a slot, set its cycle and light
    // distance and take a turn.
    switch (below(5)) {
    case 0:
        return {"newgame", "settings level " + pick(std::vector<std::string>{"novice", "intermediate", "expert"}),
                "settings budget " + std::to_string(between(50, 300)),
                "settings personal " + std::to_string(between(2, 20)), "settings ok"};
    case 1:
        return {"buy seeds \"" + pick(std::vector<std::string>{"Master Kush", "Afghan", "TOP 44", "Northern Bright"}) + "\"",
                "buy compost \"" + pick(std::vector<std::string>{"Multipurpose compost", "Seed Compost", "Potting Compost"}) + "\"",
                "buy compost \"" + pick(std::vector<std::string>{"3.5 inch pots (Ten pack)", "5.0 inch pots (Ten pack)",
                                                                  "1 gallon container", "3 gallon container"}) + "\"",
                "buy lights \"" + pick(std::vector<std::string>{"250w HPS", "400w MH", "70w HPS"}) + "\"",
                "buy equipment \"" + pick(std::vector<std::string>{"Humidifier", "Fan", "Mini Heater", "pH Tester"}) + "\""};
    case 2:
        // After germinating, a day step and four turns pass before the plant is potted from bag 1
        // into a 3.5 pot and lit, followed by four 6-hour turns.
        return {"germinate " + std::to_string(between(1, 2)), "step day", "done", "done", "done", "done",
                "pot bag=1 size=3.5", "light 1", "step 6h", "done", "done", "done", "done"};
    case 3: {
        // The step size is chosen first, then 3 to 15 done lines run the turns.
        std::vector<std::string> turns{chance(50) ? "step day" : "step 6h"};
        for (int i = between(3, 15); i > 0; --i) turns.push_back("done");
        return turns;
    }
    default:
        return {"select " + slot + " on", "cycle " + slot + " " + std::to_string(between(6, 24)),
                "distance " + slot + " " + std::to_string(between(0, 25)), "light 1", "done"};
    }
}

std::string Gen::single() {
    // Slot numbers are 1 to 5 and row numbers 1 to 10, each 85% of the time; the rest come from
    // number(), so out-of-range and malformed numbers are also tried.
    auto n = [this] { return chance(85) ? std::to_string(between(1, 5)) : number(); };
    auto row = [this] { return chance(85) ? std::to_string(between(1, 10)) : number(); };
    auto level = [this] {
        static const std::vector<std::string> levels{"novice", "intermediate", "expert"};
        return chance(85) ? pick(levels) : arg(word());
    };
    // Each of the 44 labels is a 1-in-44 draw, so a kind with more labels comes more often: 4 for
    // step, 3 each for done, buy, set and the hot fields, and 2 each for new, germinate, pot and
    // the spoiled valid commands.
    switch (below(44)) {
    case 0:
    case 1:
        // Half the time a well-formed new, with a budget of 50 to 300 and personal use of 2 to 20;
        // otherwise any argument may be out of range or not a number at all.
        if (chance(50)) return "new " + std::to_string(between(50, 300)) + " " + std::to_string(between(2, 20)) + " " + level();
        return "new " + arg(chance(70) ? std::to_string(between(0, 2000)) : number()) + " " +
               arg(chance(70) ? std::to_string(between(0, 30)) : number()) + " " + level();
    case 2: return chance(30) ? "newgame" : "settings ok";
    case 3: {
        static const std::vector<std::string> what{"default", "ok", "cancel", "level", "budget", "personal", "other"};
        std::string w = pick(what);
        if (w == "level") return "settings level " + level();
        if (w == "budget" || w == "personal") return "settings " + w + " " + arg(value());
        return "settings " + w;
    }
    case 4: return "level " + level();
    case 5:
    case 6:
    case 7:
    case 8: return chance(50) ? "step day" : "step 6h";
    case 9:
    case 10:
    case 11: return "done";
    case 12: return "select " + n() + " " + (chance(50) ? "on" : "off");
    case 13: return "cycle " + n() + " " + arg(chance(50) ? std::to_string(between(0, 24)) : value());
    case 14: return "distance " + n() + " " + (chance(80) ? std::to_string(between(-1, 26)) : number());
    case 15: return "humidity " + (chance(80) ? std::to_string(between(-1, 101)) : number());
    case 16: {
        static const std::vector<std::string> menus{
            "menu humidifier on", "menu humidifier off", "menu fan fast", "menu fan normal", "menu fan slow",
            "menu fan off", "menu heater high", "menu heater low", "menu heater off", "menu fan loud", "menu"};
        return pick(menus);
    }
    case 17:
    case 18:
    case 19: return "buy " + (chance(90) ? pick(kShops) : word()) + (chance(85) ? " " + arg(pick(kEntries)) : "");
    case 20:
    case 21: return "germinate" + (chance(70) ? " " + row() : "");
    case 22:
    case 23: {
        static const std::vector<std::string> sizes{"3.5", "5.0", "1gal", "3gal", "7gal"};
        std::string c = "pot";
        if (chance(60)) c += " bag=" + (chance(85) ? std::to_string(between(1, 5)) : number());
        if (chance(60)) c += " size=" + pick(sizes);
        if (chance(30)) c += std::string(" vermiculite=") + (chance(50) ? "on" : "off");
        if (chance(30)) c += std::string(" perlite=") + (chance(50) ? "on" : "off");
        if (chance(5)) c += " " + word();
        return c;
    }
    case 24: return "discard " + n();
    case 25: return "light" + (chance(70) ? " " + n() : "");
    case 26: {
        static const std::vector<std::string> methods{"spray", "watering", "soak", "none", "flood"};
        std::string c = "water";
        if (chance(70)) c += " " + pick(methods);
        for (const char* k : {"A", "B", "C", "D"})
            if (chance(30)) c += std::string(" ") + k + "=" + (chance(80) ? std::to_string(between(-1, 11)) : number());
        return c;
    }
    case 27: return "harvest" + (chance(70) ? " " + n() : "");
    case 28: {
        std::string c = "sell";
        for (int i = between(0, 3); i > 0; --i) c += " " + (chance(85) ? std::to_string(between(1, 6)) : number());
        return c;
    }
    case 29: return "market" + (chance(80) ? " " + arg(value()) : "");
    case 30: return chance(50) ? "history clear" : "history " + word();
    case 31: return chance(50) ? "cheat activate" : "cheat " + arg(value());
    case 32: {
        static const std::vector<std::string> misc{"saveload", "save", "load", "tip", "click frmSplash1",
                                                   "click frmSplash2", "click Form1", "click"};
        return pick(misc);
    }
    case 33: {
        std::string c = "answer";
        for (int i = between(0, 3); i > 0; --i) c += chance(90) ? (chance(50) ? " yes" : " no") : " " + word();
        return c;
    }
    case 34: {
        if (chance(20)) return chance(50) ? "rng seeded" : "rng always " + (chance(70) ? "0." + std::to_string(between(0, 999)) : number());
        std::string c = "rng";
        for (int i = between(0, 4); i > 0; --i)
            c += " " + (chance(85) ? "0." + std::to_string(between(0, 999)) : number());
        return c;
    }
    case 35:
    case 36:
    case 37: {
        std::string path = chance(40) ? "slots.#." + pick(kSlotFields) : pick(kSetPaths);
        // Each '#' is replaced in turn, 90% of the time by a position from 1 to 10 and otherwise
        // by one from -1 to 12, which can fall outside the list.
        for (size_t at; (at = path.find('#')) != std::string::npos;)
            path.replace(at, 1, chance(90) ? std::to_string(between(1, 10)) : std::to_string(between(-1, 12)));
        // 5% of set lines carry no value at all.
        return "set " + path + (chance(95) ? " " + arg(value()) : "");
    }
    case 39:
    case 40:
    case 41: {
        // The fields that money, the clock and the turn loop read back each turn.
        static const std::vector<std::string> hot{"cash", "budget", "stash", "p1", "time", "minutes", "dayref",
                                                  "ref", "level", "personal", "stashRows.1.oz", "stashRows.3.oz", "stashRows.6.value",
                                                  "count7", "gameover"};
        // Half the time the value comes from the odd list, so the turn reads back overflowing,
        // non-finite and malformed values from these fields.
        std::string path = pick(hot);
        return "set " + path + " " + arg(chance(50) ? oddNumber() : number());
    }
    case 38: {
        // Words that are no command, and lines the reader must take apart.
        static const std::vector<std::string> junk{
            "xyzzy", "SHOW", "Step day", "step", "step week", "buy", "buy garden", "\"", "\"\"", "\" \"", "\"new\"",
            "# a comment", "", "   ", "\t", "set", "set time", "new", "new 1 2", "new 1 2 3 4", "quit now",
            "done done", "distance", "cycle 1", "sell x", "germinate 1 2", "\xff\xfe\xfd", "bü y seeds"};
        return pick(junk);
    }
    default: {
        // A valid command with one argument replaced by a random word or number.
        std::string c = pick(std::vector<std::string>{"select", "distance", "discard", "light", "harvest", "germinate"});
        // Used by labels 42 and 43, the ones no case names.
        return c + " " + arg(value()) + (chance(50) ? " " + arg(value()) : "");
    }
    }
}

// ---- the ranges the record keeps --------------------------------------------------------

using Check = std::function<std::string(const Json&)>;

// Whole means an integer, or a finite float with no fraction: 3 and 3.0 pass, while 3.5, NaN and
// infinity fail.
bool isWhole(const Json& v) {
    return v.is_number_integer() || (v.is_number_float() && std::isfinite(v.get<double>()) &&
                                     v.get<double>() == std::trunc(v.get<double>()));
}

// Every Check returns "" for a passing value and the reason otherwise: whole(0, 4) rejects 5 as
// outside its bounds and 2.5 as not a whole number.
Check whole(double lo, double hi) {
    return [lo, hi](const Json& v) -> std::string {
        if (!isWhole(v)) return "not a whole number";
        double d = v.get<double>();
        return d < lo || d > hi ? "outside " + Json(lo).dump() + ".." + Json(hi).dump() : "";
    };
}
// No upper bound.
Check atLeast(double lo) { return whole(lo, INFINITY); }
// Any finite number passes, whole or not; a string or a boolean fails.
Check number() {
    return [](const Json& v) -> std::string {
        return v.is_number() && std::isfinite(v.get<double>()) ? "" : "not a finite number";
    };
}
Check numberFrom(double lo) {
    return [lo](const Json& v) -> std::string {
        if (!v.is_number() || !std::isfinite(v.get<double>())) return "not a finite number";
        return v.get<double>() < lo ? "below " + Json(lo).dump() : "";
    };
}
// Only a string equal to one of the words passes; a number never does, even when its text would
// match.
Check oneOf(std::vector<std::string> words) {
    return [words](const Json& v) -> std::string {
        if (v.is_string())
            for (const auto& w : words)
                if (v.get<std::string>() == w) return "";
        return "not one of the allowed words";
    };
}
Check text() { return [](const Json& v) { return v.is_string() ? "" : std::string("not a string"); }; }
Check flag() { return [](const Json& v) { return v.is_boolean() ? "" : std::string("not a boolean"); }; }
// A placeholder word until set, then a number the check accepts.
Check unsetOr(std::string word, Check set) {
    return [word, set](const Json& v) {
        return v.is_string() && v.get<std::string>() == word ? std::string() : set(v);
    };
}
// A string passes only as "" or "never"; anything else goes to number(), so a finite number passes
// and a boolean fails.
Check hours() {
    return [](const Json& v) {
        if (v.is_string()) return v == "" || v == "never" ? std::string() : std::string("not \"\", \"never\" or a number");
        return number()(v);
    };
}
// The length must be exact, and only the first failing item is reported, counted from 1: friends
// holding a string in third place gives "item 3: not a boolean".
Check listOf(size_t count, Check each) {
    return [count, each](const Json& v) -> std::string {
        if (!v.is_array()) return "not a list";
        if (v.size() != count) return "not " + std::to_string(count) + " long";
        for (size_t i = 0; i < v.size(); ++i)
            if (auto why = each(v[i]); !why.empty()) return "item " + std::to_string(i + 1) + ": " + why;
        return "";
    };
}
// Exactly two ASCII digits no higher than highest: for minutes "07" and "59" pass, while "7" and
// "60" do not.
Check twoDigits(int highest) {
    return [highest](const Json& v) -> std::string {
        if (!v.is_string()) return "not a string";
        const std::string s = v.get<std::string>();
        if (s.size() != 2 || !isdigit(static_cast<unsigned char>(s[0])) || !isdigit(static_cast<unsigned char>(s[1])))
            return "not two digits";
        return std::stoi(s) > highest ? "above " + std::to_string(highest) : "";
    };
}
// The cash as the main window shows it: a number text ("0" before a game, "1,234.50" once the
// game writes it: commas between thousands, if any, and digits after the point, if any). That it
// is the same amount as `cash` is checked apart.
Check cashText() {
    // Trace "1,234.50": start 0, dot 5, the decimals are digits, and a comma before the point
    // makes it grouped, so every place where dot - k is 4, 8 and so on must be a comma, here k =
    // 1. "-12" has start 1 and dot at its end, so only digits are checked. "12,34.0" fails its k =
    // 1 check, ",123" and "012" are badly grouped, and "0" and "0.5" pass.
    return [](const Json& v) -> std::string {
        if (!v.is_string()) return "not a string";
        const std::string s = v.get<std::string>();
        const size_t start = s.rfind('-', 0) == 0 ? 1 : 0;
        const size_t dot = std::min(s.find('.'), s.size());
        if (dot == start) return "no digits before the point";
        for (size_t k = dot + 1; k < s.size(); ++k)
            if (!isdigit(static_cast<unsigned char>(s[k]))) return "not a number text";
        if (dot + 1 == s.size()) return "a point without decimals";
        const bool grouped = s.find(',', start) < dot;
        for (size_t k = start; k < dot; ++k) {
            const bool commaHere = grouped && (dot - k) % 4 == 0;
            if (commaHere ? s[k] != ',' : !isdigit(static_cast<unsigned char>(s[k])))
                return grouped ? "commas not between thousands" : "not a number text";
        }
        if (s[start] == ',' || (dot - start > 1 && s[start] == '0')) return "badly grouped";
        return "";
    };
}

struct Rule {
    std::string path;  // keys joined by '.', '*' for every item of a list or object
    Check check;
};

// Built once, on the first call; the coverage test below fails for any shown field that has no
// entry here.
const std::vector<Rule>& rules() {
    static const std::vector<std::string> statuses{"", "Germinating", "Germinated", "Planted", "Vegetating", "Flowering"};
    static const std::vector<Rule> table{
        {"time", oneOf({"00", "06", "12", "18", "24"})},
        {"minutes", twoDigits(59)},
        {"ref", atLeast(0)},
        {"dayref", whole(0, 4)},
        {"level", whole(0, 3)},
        {"budget", cashText()},
        {"cash", number()},
        {"personal", text()},
        {"stash", number()},
        {"p1", number()},
        {"timestep", oneOf({"", "1day", "6hours"})},
        {"feedback", text()},
        {"isnew", flag()},
        {"history.*", text()},
        {"buttons.*", flag()},
        {"temperature", whole(0, 15)},
        {"humidity", whole(0, 100)},
        {"humidityUsable", flag()},
        {"humidifier", oneOf({"none", "On", "Off"})},
        {"fan", oneOf({"none", "Fast", "Normal", "Slow", "Off"})},
        {"heater", oneOf({"none", "High", "Low", "Off"})},
        {"location", oneOf({"", "basement", "spareroom"})},
        {"sex", oneOf({"", "M", "F"})},
        {"phtester", oneOf({"no", "yes"})},
        {"count7", atLeast(0)},
        {"gameover", number()},
        {"risk", number()},
        {"loca1", whole(0, 1)},
        {"friends", listOf(8, flag())},
        {"slots", listOf(5, [](const Json& v) { return v.is_object() ? "" : std::string("not an object"); })},
        {"slots.*.strain", text()},
        {"slots.*.status", oneOf(statuses)},
        {"slots.*.cycle", text()},
        {"slots.*.cycleEditable", flag()},
        {"slots.*.light", text()},
        {"slots.*.watered", hours()},
        {"slots.*.nutrients", hours()},
        {"slots.*.height", number()},
        {"slots.*.potsize", oneOf({"", "3.5", "5.0", "1 Gallon", "3 Gallon"})},
        {"slots.*.phReading", text()},
        {"slots.*.percent", number()},
        {"slots.*.ounces", number()},
        {"slots.*.days", unsetOr("D", atLeast(0))},
        {"slots.*.dueTurn", unsetOr("G", atLeast(0))},
        {"slots.*.selected", flag()},
        {"slots.*.selectable", flag()},
        {"slots.*.lightDistance", whole(0, 25)},
        {"slots.*.lightDistanceEditable", flag()},
        {"slots.*.bar", whole(0, 100)},
        {"slots.*.health", number()},
        {"slots.*.feeder", number()},
        {"slots.*.sexed", whole(0, 1)},
        {"slots.*.fem", oneOf({"no", "yes"})},
        {"slots.*.ph", number()},
        {"slots.*.soil", text()},
        {"slots.*.V", atLeast(0)},
        {"slots.*.P", atLeast(0)},
        {"slots.*.L", unsetOr("L", whole(1, 5))},
        {"slots.*.LD", unsetOr("LD", atLeast(0))},
        {"slots.*.W", unsetOr("W", whole(1, 3))},
        {"slots.*.wd", number()},
        {"slots.*.temp", number()},
        {"slots.*.H", number()},
        {"slots.*.calcium", number()},
        {"slots.*.nitrogen", number()},
        {"slots.*.Phosphours", number()},
        {"slots.*.Potassium", number()},
        {"slots.*.calciumd", number()},
        {"slots.*.nitrogend", number()},
        {"slots.*.phosphoursd", number()},
        {"slots.*.potassiumd", number()},
        {"slots.*.moisture", number()},
        {"seedStock", listOf(10, [](const Json& v) { return v.is_object() ? "" : std::string("not an object"); })},
        {"seedStock.*.strain", text()},
        {"seedStock.*.quantity", atLeast(0)},
        {"seedStock.*.available", flag()},
        {"seedStock.*.chosen", flag()},
        {"compost", listOf(5, [](const Json& v) { return v.is_object() ? "" : std::string("not an object"); })},
        {"compost.*.type", text()},
        {"compost.*.litres", numberFrom(0)},
        {"compost.*.contents", oneOf({"Full", "Plenty Left", "Nearly Empty", "N/A"})},
        {"pots", listOf(4, atLeast(0))},
        {"vermiculiteOwned", flag()},
        {"perliteOwned", flag()},
        {"lights", listOf(5, text())},
        {"stashRows", listOf(6, [](const Json& v) { return v.is_object() ? "" : std::string("not an object"); })},
        {"stashRows.*.hstrain", text()},
        {"stashRows.*.oz", number()},
        {"stashRows.*.value", number()},
        {"stashRows.*.marked", flag()},
        {"stashRows.*.active", flag()},
        {"title", text()},
        {"tasks.*", flag()},
        {"strainsGrown.*", flag()},
        {"gameOver", flag()},
        {"open.*", text()},
        {"menus.*", flag()},
        {"watering.method", oneOf({"", "spray", "watering", "soak", "none"})},
        {"watering.A", whole(0, 10)},
        {"watering.B", whole(0, 10)},
        {"watering.C", whole(0, 10)},
        {"watering.D", whole(0, 10)},
        {"harvesting.ounces", listOf(5, number())},
        {"harvesting.money", text()},
        {"marketAmount", text()},
        {"titles", listOf(10, flag())},
        {"draws", atLeast(0)},
    };
    return table;
}

// Follows keys from position at: at the end the check runs on the value reached; a '*' visits
// every item of a list (named from 1) or member of an object (named by key); any other key must
// exist in an object. A second slot with bar 120 gives "slots.2.bar = 120: outside ...", and a '*'
// over an empty list checks nothing.
void checkPath(const Json& v, const std::vector<std::string>& keys, size_t at, const std::string& where,
               const Check& check, std::vector<std::string>& faults) {
    if (at == keys.size()) {
        if (auto why = check(v); !why.empty()) faults.push_back(where + " = " + v.dump() + ": " + why);
        return;
    }
    const std::string& key = keys[at];
    const std::string here = where.empty() ? key : where + "." + key;
    if (key == "*") {
        if (!v.is_array() && !v.is_object()) {
            faults.push_back(where + " is not a list or object");
            return;
        }
        size_t i = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++i)
            checkPath(*it, keys, at + 1, where + "." + (v.is_array() ? std::to_string(i + 1) : it.key()), check, faults);
        return;
    }
    // A value that is not an object, or that lacks the key, counts as one fault, and nothing
    // beneath it is checked.
    if (!v.is_object() || !v.contains(key)) {
        faults.push_back(here + " is missing");
        return;
    }
    checkPath(v[key], keys, at + 1, here, check, faults);
}

// Every number anywhere finite: the JSON writer turns infinities and NaN into null.
void checkFinite(const Json& v, const std::string& where, std::vector<std::string>& faults) {
    // Fault names use 1-based list positions, as checkPath's do, and at the root the bare member
    // key.
    if (v.is_null()) faults.push_back(where + " is null (a non-finite number)");
    if (v.is_number_float() && !std::isfinite(v.get<double>())) faults.push_back(where + " is not finite");
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) checkFinite(v[i], where + "." + std::to_string(i + 1), faults);
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) checkFinite(*it, where.empty() ? it.key() : where + "." + it.key(), faults);
    }
}

std::vector<std::string> rangeFaults(const Json& state) {
    std::vector<std::string> faults;
    // Finiteness is checked once over the whole state; then each rule's path, split on '.', is
    // walked from the root.
    checkFinite(state, "", faults);
    for (const Rule& r : rules()) {
        std::vector<std::string> keys;
        std::stringstream path(r.path);
        for (std::string k; std::getline(path, k, '.');) keys.push_back(k);
        checkPath(state, keys, 0, "", r.check, faults);
    }
    // The shown cash is the stored one, to the cent.
    if (state.contains("budget") && state["budget"].is_string() && state.contains("cash") && state["cash"].is_number()) {
        std::string shown;
        for (char c : state["budget"].get<std::string>())
            if (c != ',') shown += c;
        double cash = state["cash"].get<double>();
        double read = std::strtod(shown.c_str(), nullptr);
        // Commas are stripped before strtod reads the shown amount, and the two must agree within
        // half a cent plus a relative 1e-12: "1,234.50" passes with cash 1234.504 and fails with
        // 1234.51. The negated form also counts a NaN difference as a fault.
        if (!(std::fabs(read - cash) <= 0.005 + 1e-12 * std::fabs(cash)))
            faults.push_back("budget " + state["budget"].dump() + " is not cash " + state["cash"].dump());
    }
    return faults;
}

// A turn recomputes the stash from its six rows and personal use only takes from it: after a
// turn ("done" or "step" moved the clock on), with no row below zero, the total lies between 0
// and the rows' sum.
std::string stashAfterATurn(const std::string& command, const Json& before, const Json& after) {
    // Non-numbers become NaN and every comparison with NaN is false, so the check is skipped when
    // either ref is missing and when before is still the null it starts as.
    auto number = [](const Json& v) { return v.is_number() ? v.get<double>() : NAN; };
    // rfind(x, 0) == 0 is a prefix test, so any line beginning with done or step counts, "done
    // done" and "step week" included; the ref must also have risen, so a refused line is left out.
    const bool turnCommand = command.rfind("done", 0) == 0 || command.rfind("step", 0) == 0;
    if (!turnCommand || !before.is_object() || !(number(after["ref"]) > number(before["ref"]))) return "";
    double sum = 0;
    for (const Json& row : after["stashRows"]) {
        double oz = number(row["oz"]);
        // A negative or non-numeric row gives no bound, so the check is dropped for that state.
        if (!(oz >= 0)) return "";
        sum += oz;
    }
    double stash = number(after["stash"]);
    // The total may not be negative, nor exceed the rows' sum by more than 0.001 plus a relative
    // 1e-9.
    if (stash >= 0 && stash <= sum + 1e-3 + 1e-9 * sum) return "";
    return "stash " + after["stash"].dump() + " after a turn, with its rows summing to " + Json(sum).dump();
}

// Every field `show` prints has its range check above: a field added to the table without one
// would pass the fuzzing unchecked. A rule covers a key that it matches segment by segment ('*'
// standing for any segment), that is an item of the list it checks ("friends" covers
// "friends.3"), or whose value is the list whose items it checks ("history.*" covers "history").
TEST(ConsoleFuzzRanges, CoverEveryFieldOfTheTable) {
    auto segments = [](const std::string& path) {
        std::vector<std::string> out;
        std::stringstream parts(path);
        for (std::string part; std::getline(parts, part, '.');) out.push_back(part);
        return out;
    };
    for (const canopia::Field& f : canopia::fields()) {
        if (!f.shown) continue;
        const auto key = segments(f.key);
        bool covered = false;
        for (const Rule& r : rules()) {
            const auto rule = segments(r.path);
            // item: the key is one segment longer than the rule and ends in a position; items: the
            // rule is one segment longer and ends in '*'. In either case, or at equal length,
            // every shared leading segment must match, with '*' matching any: "slots.2.bar"
            // matches "slots.*.bar" at equal length.
            const bool item = rule.size() + 1 == key.size() && key.back().find_first_not_of("0123456789") == std::string::npos;
            const bool items = rule.size() == key.size() + 1 && rule.back() == "*";
            bool same = rule.size() == key.size() || item || items;
            for (size_t i = 0; i < std::min(rule.size(), key.size()) && same; ++i)
                same = rule[i] == "*" || rule[i] == key[i];
            covered = covered || same;
        }
        // A field passes once any single rule covers it.
        EXPECT_TRUE(covered) << f.key << " has no range check in rules()";
    }
}

// ---- the test ---------------------------------------------------------------------------

const std::vector<std::string> kTags{"box", "ask", "answer", "open", "error", "state", "tip", "note"};

// The tag is the text before the first ": ", and only known tags count: "state: {...}" gives
// "state", "note: a: b" gives "note", and "hello" or "foo: x" give "".
std::string tagOf(const std::string& line) {
    size_t colon = line.find(": ");
    if (colon == std::string::npos) return "";
    std::string tag = line.substr(0, colon);
    for (const auto& t : kTags)
        if (t == tag) return tag;
    return "";
}

// The parameter is the seed of one run.
class ConsoleFuzz : public ::testing::TestWithParam<int> {};

TEST_P(ConsoleFuzz, AnswersEveryCommandAndKeepsTheRecordInRange) {
    // The seed drives the generator here and the program through --seed, so a run repeats exactly.
    const int seed = GetParam();
    constexpr int kCommands = 150;
    Gen gen(static_cast<std::uint64_t>(seed));
    // Commands are drawn until there are 150, with the opening new counted among them.
    std::vector<std::string> commands;
    // Most runs start a game, so the turn and the stocks are reached, not only the menus.
    if (gen.chance(80)) commands.push_back("new 300 1.1 novice");
    while (commands.size() < kCommands) commands.push_back(gen.command());
    // quit comes after them 20% of the time; its show is never answered, which the expected count
    // allows for.
    const bool quits = gen.chance(20);
    if (quits) commands.push_back("quit");

    // A folder of its own, emptied, so a game saved by an earlier run is never loaded.
    const std::string dir = ::testing::TempDir() + "canopia_fuzz_" + std::to_string(seed);
    // Removing and recreating gives each seed its own empty folder, which --game-dir hands to the
    // program.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string input = dir + "/input.txt";
    {
        std::ofstream script(input, std::ios::binary);
        // Each command is followed by show, so command i has been answered when the i-th state
        // line arrives.
        for (const auto& c : commands) script << c << "\nshow\n";
    }
    const std::vector<std::string> args{"--seed", std::to_string(seed), "--game-dir", dir};
    // The 10 seconds limit silence, not the whole run.
    CliRun run = runCli(input, dir + "/stderr.txt", args, std::chrono::seconds(10));

    const std::string replay = std::string(CANOPIA_CLI_PATH) + " --seed " + std::to_string(seed) + " --game-dir " +
                               dir + " < " + input;
    // The commands up to the one at `index`, as the failure's context.
    auto context = [&](size_t index) {
        std::string c = "\nreplay: " + replay + "\nlast commands:";
        // The failing command and up to six before it, numbered from 1.
        for (size_t i = index >= 6 ? index - 6 : 0; i <= index && i < commands.size(); ++i)
            c += "\n  " + std::to_string(i + 1) + ": " + commands[i];
        return c;
    };

    std::vector<std::string> lines;
    {
        std::istringstream printed(run.out);
        for (std::string line; std::getline(printed, line);) lines.push_back(line);
    }
    size_t answered = 0;  // commands whose `show` has printed
    Json before;
    for (const auto& line : lines) {
        std::string tag = tagOf(line);
        // answered counts the states seen so far, so answered + 1 is the command whose output this
        // line belongs to.
        ASSERT_FALSE(tag.empty()) << "untagged line after command " << answered + 1 << ": " << line << context(answered);
        if (tag != "state") continue;
        // substr(7) skips "state: "; parsing without exceptions marks bad JSON as discarded
        // instead of throwing.
        Json state = Json::parse(line.substr(7), nullptr, false);
        ASSERT_FALSE(state.is_discarded()) << "state is not JSON: " << line << context(answered);
        auto faults = rangeFaults(state);
        // commands[answered] is the command this state answers, and before holds the state after
        // the previous one (null for the first).
        if (auto why = stashAfterATurn(commands[answered], before, state); !why.empty()) faults.push_back(why);
        before = state;
        if (!faults.empty()) {
            std::string all;
            for (const auto& f : faults) all += "\n  " + f;
            // FAIL returns from the test, so the first faulty state ends it, with all of that
            // state's faults listed.
            FAIL() << "out of range after command " << answered + 1 << ":" << all << context(answered);
        }
        ++answered;
    }
    // With quit last, its show never prints, so one state fewer is expected.
    const size_t expected = quits ? commands.size() - 1 : commands.size();
    // Checked first because a hung run was killed, and its signal would otherwise be reported as a
    // crash.
    ASSERT_FALSE(run.hung) << "no answer for 10 s after command " << answered + 1 << context(answered);
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status << " at command " << answered + 1 << "\n"
                            << run.err << context(answered);
    ASSERT_EQ(run.status, 0) << run.err << context(answered);
    ASSERT_EQ(answered, expected) << "commands went unanswered" << context(answered);
    // EXPECT rather than ASSERT: output on standard error fails the run, but only after everything
    // else has been checked.
    EXPECT_EQ(run.err, "") << "the console wrote to standard error";
}

// Fixed seeds, 1 to 64: the same scripts every run. CANOPIA_FUZZ_SEEDS=N, set when running
// the program by hand, searches seeds 1 to N instead.
int seedCount() {
    const char* text = std::getenv("CANOPIA_FUZZ_SEEDS");
    // atoi gives 0 for a non-number, so an unset, zero, negative or unreadable value all mean 64.
    int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 64;
}
// Range excludes its end, hence the + 1: the seeds run from 1 to seedCount().
INSTANTIATE_TEST_SUITE_P(Seeds, ConsoleFuzz, ::testing::Range(1, seedCount() + 1));

} // namespace
