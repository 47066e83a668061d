// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded player that types random console lines, sensible and not, and presses Done often,
// all in this process through the console's own command layer. After every press of Done it
// checks what must always hold:
//   - the clock and the quarter of the day agree (the hour is six times `dayref`);
//   - the stash is the sum of its rows;
//   - no number of the record or the chart samples is NaN or infinite;
//   - no stock (seeds, compost, pots, stash) is negative;
//   - a snapshot of the game, read back into a fresh game, shows the same `show` and writes
//     the same snapshot again.
// Every so often the console ends (as at the end of its input) and a new one continues the
// game from its snapshot file, as a player quitting and coming back would.
//
//   canopia_soak [--actions N] [--seed S] [--dir FOLDER]
//
// Exit status 0 when every check held; 1 with the first failure, its action number and the
// last lines typed.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "cli/Console.h"
#include "cli/StateFields.h"
#include "economy/Shops.h"
#include "engine/Game.h"
#include "savegame/Snapshot.h"
#include "state/Fields.h"

namespace {

using canopia::Game;
namespace fs = std::filesystem;

class Player {
public:
    explicit Player(std::uint64_t seed) : gen_(seed) {}

    // One line a player (or a careless script) might type.
    std::string line() {
        // Half the lines follow a grow as a player plays it, so the game gets far: plants
        // potted, lit, watered, flowered, harvested and sold.
        if (below(2) == 0) {
            static const char* const grow[] = {
                "new 300 1.1 novice", "buy seeds \"Master Kush\"", "buy compost \"Multipurpose compost\"",
                "buy compost \"3.5 inch pots (Ten pack)\"", "buy lights \"250w HPS\"", "germinate 1",
                "germinate 1", "step day", "done", "done", "select 1 on", "select 2 on", "pot bag=1 size=3.5",
                "done", "light 1", "light 1", "cycle 1 18/6", "cycle 2 18/6", "distance 1 12", "distance 2 12",
                "step 6h", "water watering A=3 B=3", "done", "done", "done", "done", "water soak A=2", "done",
                "done", "done", "done", "step day", "done", "done", "water watering", "done", "done",
                "cycle 1 12/12", "cycle 2 12/12", "done", "water watering B=4 C=2", "done", "done", "done",
                "done", "done", "water watering", "done", "done", "done", "done", "done", "water soak", "done",
                "done", "done", "done", "done", "water watering", "done", "done", "done", "harvest 1",
                "harvest 2", "sell 1 2", "market 2", "done"};
            const std::string next = grow[step_];
            step_ = (step_ + 1) % std::size(grow);
            return next;
        }
        const int kind = below(100);
        if (kind < 30) return "done";
        if (kind < 34) return pick({"step day", "step 6h", "step week", "step"});
        if (kind < 37) return "new " + pick({"200", "300", "50", "0", "-5", "abc", "1e9"}) + " " +
                              pick({"2", "1.1", "0", "x"}) + " " + pick({"novice", "intermediate", "expert", "guru"});
        if (kind < 45) return buyLine();
        if (kind < 49) return "germinate" + maybe(" " + std::to_string(below(12)));
        if (kind < 53) return "pot" + maybe(" bag=" + std::to_string(below(7))) +
                              maybe(" size=" + pick({"3.5", "5.0", "1gal", "3gal", "9gal"})) +
                              maybe(" vermiculite=" + pick({"on", "off"})) + maybe(" perlite=" + pick({"on", "off", "?"}));
        if (kind < 56) return "light" + maybe(" " + std::to_string(below(7)));
        if (kind < 61) return "water" + maybe(" " + pick({"spray", "watering", "soak", "none", "flood"})) +
                              maybe(" A=" + std::to_string(below(12))) + maybe(" B=" + std::to_string(below(12))) +
                              maybe(" C=" + std::to_string(below(11))) + maybe(" D=" + std::to_string(below(11)));
        if (kind < 64) return "select " + std::to_string(below(7)) + " " + pick({"on", "off", "maybe"});
        if (kind < 67) return "cycle " + std::to_string(below(7)) + " " + pick({"12/12", "18/6", "24/0", "\"\"", "6/18", "x"});
        if (kind < 70) return "distance " + std::to_string(below(7)) + " " + std::to_string(below(30) - 2);
        if (kind < 72) return "humidity " + std::to_string(below(110) - 5);
        if (kind < 75) return "menu " + pick({"humidifier", "fan", "heater", "lamp"}) + " " +
                              pick({"on", "off", "fast", "normal", "slow", "high", "low"});
        if (kind < 78) return "harvest" + maybe(" " + std::to_string(below(7)));
        if (kind < 80) return "sell" + maybe(" " + std::to_string(below(8))) + maybe(" " + std::to_string(below(8)));
        if (kind < 82) return "market" + maybe(" " + pick({"1", "5", "12", "1000", "-1", "x"}));
        if (kind < 84) return pick({"click frmSplash1", "click frmSplash2", "click Form1"});
        if (kind < 86) return "level " + pick({"novice", "intermediate", "expert", "hard"});
        if (kind < 88) return pick({"answer yes", "answer no", "answer yes no", "answer maybe"});
        if (kind < 89) return pick({"cheat abc", "cheat activate", "cheat \"\""});
        if (kind < 90) return pick({"history clear", "tip", "saveload", "save", "load"});
        if (kind < 92) return pick({"newgame", "settings ok", "settings cancel", "settings default",
                                    "settings budget 150", "settings personal 3", "settings level expert"});
        if (kind < 94) return setLine();
        if (kind < 95) return "continue";
        if (kind < 96) return "show";
        if (kind < 97) return "rng " + pick({"0.5", "0.99", "0", "1", "-0.1", "x"});
        return pick({"fly", "done now", "buy", "pot bag", "water A=", "set", "set level", "\"unclosed", "sell x",
                     "germinate 1 2", "#comment", "", "distance 1", "harvest 1 2", "quit"});
    }

private:
    int below(int n) { return static_cast<int>(gen_() % static_cast<std::uint64_t>(n)); }
    std::string pick(std::initializer_list<const char*> words) {
        auto it = words.begin();
        std::advance(it, below(static_cast<int>(words.size())));
        return *it;
    }
    std::string maybe(const std::string& text) { return below(2) ? text : ""; }

    std::string buyLine() {
        static const char* const shops[] = {"seeds", "compost", "lights", "equipment"};
        const int shop = below(4);
        const auto& entries = canopia::catalogue(static_cast<canopia::ShopId>(shop));
        std::string line = std::string("buy ") + shops[shop];
        if (below(5) == 0) return line;
        if (below(10) == 0) return line + " \"No such thing\"";
        return line + " \"" + entries[static_cast<size_t>(below(static_cast<int>(entries.size())))].text + "\"";
    }

    // `set` on fields a player's admin window could write, within and outside their ranges. The
    // clock and the stocks are left alone: a clock set by hand need not agree with the quarter,
    // and a stock set below zero is the script's doing.
    std::string setLine() {
        const int slot = below(6) + 1;
        switch (below(8)) {
        case 0: return "set slots." + std::to_string(slot) + ".health " + pick({"50", "0", "100", "-3", "x"});
        case 1: return "set p1 " + pick({"160", "1", "1000", "0", "nan", "1e400"});
        case 2: return "set cash " + pick({"100", "0", "-50", "5000", "inf"});
        case 3: return "set slots." + std::to_string(slot) + ".bar " + pick({"50", "101", "-1"});
        case 4: return "set level " + pick({"1", "2", "3", "4"});
        case 5: return "set slots." + std::to_string(slot) + ".days " + pick({"3", "D", "-2"});
        case 6: return "set temperature " + pick({"5", "15", "16"});
        default: return "set nosuchfield 1";
        }
    }

    std::mt19937_64 gen_;
    std::size_t step_ = 0;
};

// Numbers of the record that are stocks: none may be below zero.
bool isStock(const std::string& key) {
    auto ends = [&](const char* tail) {
        const std::string t = tail;
        return key.size() >= t.size() && key.compare(key.size() - t.size(), t.size(), t) == 0;
    };
    return key.rfind("pots.", 0) == 0 || ends(".quantity") || ends(".litres") || ends(".oz") || key == "stash";
}

// "" when every check holds, otherwise the first that failed.
std::string check(const Game& g) {
    const auto& m = g.s.main;
    if (m.time != 6 * m.dayref && !(m.time == 0 && m.dayref == 0))
        return "the clock shows " + std::to_string(m.time) + ":00 in quarter " + std::to_string(m.dayref);
    if (m.Text1 != 0) return "the minutes stand at " + std::to_string(m.Text1) + " between turns";
    double rows = 0;
    for (const auto& row : g.s.harvest.stash) rows += row.oz;
    if (std::fabs(rows - m.stash) > 1e-9 * std::max(1.0, std::fabs(rows)))
        return "the stash is " + std::to_string(m.stash) + " but its rows hold " + std::to_string(rows);
    for (const canopia::Field& f : canopia::fields()) {
        const canopia::FieldValue v = f.read(g.s);
        if (const double* d = std::get_if<double>(&v)) {
            if (!std::isfinite(*d)) return f.key + " is not a finite number";
            if (isStock(f.key) && *d < 0) return f.key + " is negative: " + std::to_string(*d);
        }
    }
    for (const auto& c : g.history.samples()) {
        if (!std::isfinite(c.price) || !std::isfinite(c.cash)) return "a chart sample holds a number that is not finite";
        for (const auto& p : c.plants)
            if (!std::isfinite(p.height) || !std::isfinite(p.bar)) return "a chart sample holds a number that is not finite";
    }

    const std::string text = canopia::snapshotText(g);
    canopia::SnapshotRead r = canopia::parseSnapshot(text);
    if (!r.snapshot) return "the snapshot of the game is refused: " + r.why;
    Game back;
    canopia::applySnapshot(back, std::move(*r.snapshot));
    auto shown = canopia::cli::stateJson(g);
    auto shownBack = canopia::cli::stateJson(back);
    shown.erase("draws");
    shownBack.erase("draws");
    if (shown != shownBack) return "the snapshot read back shows otherwise: " + canopia::cli::Json::diff(shown, shownBack).dump();
    if (canopia::snapshotText(back, g.rng.draws()) != text) return "the snapshot read back writes another snapshot";
    return "";
}

struct Args {
    long actions = 100000;
    std::uint64_t seed = 1;
    fs::path dir;
};

bool parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--actions") a.actions = std::stol(value);
        else if (key == "--seed") a.seed = std::stoull(value);
        else if (key == "--dir") a.dir = value;
        else return false;
    }
    return argc % 2 == 1;
}

} // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parseArgs(argc, argv, a)) {
        std::cerr << "usage: canopia_soak [--actions N] [--seed S] [--dir FOLDER]\n";
        return 2;
    }
    const bool ownDir = a.dir.empty();
    if (ownDir) a.dir = fs::temp_directory_path() / ("canopia-soak-" + std::to_string(::getpid()));
    fs::create_directories(a.dir);

    Player player(a.seed);
    std::ostringstream out;
    std::deque<std::string> recent;
    std::string error;
    const std::vector<std::string> args{"--seed", std::to_string(a.seed), "--game-dir", a.dir.string()};
    auto session = canopia::cli::Session::start(out, args, error);
    if (!session) {
        std::cerr << error << '\n';
        return 2;
    }
    const bool echo = std::getenv("CANOPIA_SOAK_ECHO") != nullptr;   // every line typed, and what it printed
    long turns = 0, sessions = 1;
    int status = 0;
    for (long i = 1; i <= a.actions; ++i) {
        std::string line = player.line();
        // Now and then the player quits and comes back to the same grow.
        const bool restart = line == "quit" || i % 5000 == 0;
        if (restart) {
            session->finish();
            session = canopia::cli::Session::start(out, args, error);
            ++sessions;
            line = "continue";
        }
        if (echo) std::cerr << "> " << line << '\n';
        recent.push_back(line);
        if (recent.size() > 12) recent.pop_front();
        const long before = session->game().s.main.ref;
        session->runLine(line);
        const std::string printed = out.str();
        out.str("");
        if (echo) std::cerr << printed;
        if (printed.find("internal error") != std::string::npos) {
            std::cerr << "action " << i << ": " << printed;
            status = 1;
            break;
        }
        // A press of Done that ran a turn; a new game also moves the turn counter, back to 0.
        if (line == "done" && session->game().s.main.ref > before) {
            ++turns;
            if (std::string why = check(session->game()); !why.empty()) {
                std::cerr << "action " << i << " (" << line << "): " << why << '\n';
                status = 1;
                break;
            }
        }
    }
    if (status != 0) {
        std::cerr << "last lines typed:\n";
        for (const auto& l : recent) std::cerr << "  " << l << '\n';
    }
    session->finish();
    std::cout << "soak: seed " << a.seed << ", " << a.actions << " actions, " << turns << " presses that ran turns, "
              << sessions << " consoles: " << (status == 0 ? "clean" : "FAILED") << '\n';
    if (ownDir) fs::remove_all(a.dir);
    return status;
}
