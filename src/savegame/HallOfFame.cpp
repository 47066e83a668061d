// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/HallOfFame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "savegame/AtomicFile.h"
#include "state/GameState.h"
#include "state/Values.h"

namespace canopia {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Each word's position is the GameEnd value it names: readLine casts the index it finds to
// GameEnd, and writing indexes by it, so reordering changes what existing files mean.
constexpr std::array<const char*, 3> kEndWords{"bankrupt", "title", "new game"};
// Indexed by level minus one, so level 1 is "novice".
constexpr std::array<const char*, 3> kLevelWords{"novice", "intermediate", "expert"};
// Upper bounds that readLine checks money and ounce values against; bestCash may also go as low as
// minus kMostMoney.
constexpr double kMostMoney = 1e12;
constexpr double kMostOunces = 1e9;
constexpr int kMostDays = 10'000'000;
constexpr int kStrains = 20;

// The local date as YYYY-MM-DD, the shape isDate accepts; ten characters and the terminator fit
// the 16-byte buffer.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Checks the shape only: ten characters, dashes at 4 and 7, digits elsewhere; the month and day
// are not checked against a calendar.
bool isDate(const std::string& d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i = 0; i < d.size(); ++i)
        if (i != 4 && i != 7 && (d[i] < '0' || d[i] > '9')) return false;
    return true;
}

// A value of the text as far as the checks look at it: its kind, and the number or word.
struct Value {
    // Missing marks a key the game did not give; Other is null, a boolean, an object or a list,
    // which every check refuses.
    enum class Kind { Missing, Integer, Float, String, Other };
    Kind kind = Kind::Missing;
    double number = 0;
    std::int64_t integer = 0;   // as the file's version is read
    std::string text;

    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
};

// The keys of a game, in the order its values are checked.
enum GameKey { Date, Level, Budget, Personal, Days, BestCash, OuncesHarvested, OuncesSold, Strains, Title, End, kGameKeys };
// In GameKey order; HallReader::key maps a game's key to its GameKey by its place here, and
// lineJson writes the same names.
constexpr std::array<std::string_view, kGameKeys> kGameKeyNames{
    "date", "level", "budget", "personal", "days", "bestCash", "ouncesHarvested", "ouncesSold", "strains", "title", "end"};

using GameValues = std::array<Value, kGameKeys>;

// Each value of a line, checked against the range a game can give it.
std::string readLine(const GameValues& v, FameLine& line) {
    // A value that is not a number at all is missing; a number outside [lo, hi], or not integral
    // when whole is asked, is out of range, so level 2.5 and level 4 both fail but a level of 2.0
    // read as a float passes.
    auto number = [&v](GameKey key, double lo, double hi, bool whole, double& out) -> std::string {
        const Value& x = v[key];
        const std::string name(kGameKeyNames[key]);
        if (!x.isNumber()) return "a game's " + name + " is missing";
        const double d = x.number;
        if (!std::isfinite(d) || d < lo || d > hi || (whole && d != std::floor(d))) return "a game's " + name + " is out of range";
        out = d;
        return "";
    };
    // Finds the word's index in the list; an unknown word is quoted only up to 40 characters in
    // the note.
    auto word = [&v](GameKey key, auto& words, int& out) -> std::string {
        const Value& x = v[key];
        const std::string name(kGameKeyNames[key]);
        if (x.kind != Value::Kind::String) return "a game's " + name + " is missing";
        for (size_t i = 0; i < std::size(words); ++i)
            if (x.text == words[i]) {
                out = static_cast<int>(i);
                return "";
            }
        return "a game's " + name + " is unknown: " + x.text.substr(0, 40);
    };
    // The date is checked before the rest, so a game with a bad date and a bad level reports the
    // date.
    if (v[Date].kind != Value::Kind::String || !isDate(v[Date].text)) return "a game's date is not a date";
    line.date = v[Date].text;
    double level = 0, days = 0, strains = 0;
    int title = 0, end = 0;
    // The initializer list runs every check, in key order, before the loop starts; the loop then
    // returns the first reason, so reasons come in GameKey order.
    for (const std::string& why : {
             number(Level, 1, 3, true, level), number(Budget, 0, kMostMoney, false, line.budget),
             number(Personal, 0, kMostMoney, false, line.personal), number(Days, 0, kMostDays, true, days),
             number(BestCash, -kMostMoney, kMostMoney, false, line.bestCash),
             number(OuncesHarvested, 0, kMostOunces, false, line.ouncesHarvested),
             number(OuncesSold, 0, kMostOunces, false, line.ouncesSold),
             number(Strains, 0, kStrains, true, strains), word(Title, titleNames(), title),
             word(End, kEndWords, end)})
        if (!why.empty()) return why;
    // These casts are exact because each value passed a whole-number and range check above.
    line.level = static_cast<int>(level);
    line.days = static_cast<int>(days);
    line.strains = static_cast<int>(strains);
    line.title = title;
    line.end = static_cast<GameEnd>(end);
    return "";
}

// Reads the text as the parser meets it, without building the whole document first: a hall of
// a thousand games costs 24 million instructions so instead of 39 million (callgrind on
// canopia-window-bench), a third of the hall window's first opening.
// Each game is checked as it ends; the file's own words are checked at the end, before any
// game's reason is given, wherever they stand in the text. A key given twice counts with its
// last value, as it does in the document.
class HallReader : public nlohmann::json_sax<Json> {
public:
    // Values of no use to the hall still go through scalar, so a game's key given such a value
    // reads as Other and its check refuses it.
    bool null() override { return scalar(Value::Kind::Other); }
    bool boolean(bool) override { return scalar(Value::Kind::Other); }
    // Integers keep both a double for the range checks and the exact integer for the file's
    // version.
    bool number_integer(number_integer_t n) override { return scalar(Value::Kind::Integer, static_cast<double>(n), n); }
    bool number_unsigned(number_unsigned_t n) override {
        return scalar(Value::Kind::Integer, static_cast<double>(n), static_cast<std::int64_t>(n));
    }
    // A float sets kind Float and integer 0, so a version written as 1.0 is refused as having no
    // version.
    bool number_float(number_float_t n, const string_t&) override { return scalar(Value::Kind::Float, n, 0); }
    bool string(string_t& text) override {
        // target() is asked only once: it counts a game that is not an object as a side effect, so
        // asking twice would count it twice.
        Value* v = target();
        if (v) v->text = text;
        return scalar(v, Value::Kind::String);
    }
    bool binary(binary_t&) override { return scalar(Value::Kind::Other); }

    bool start_object(std::size_t) override {
        if (depth_ == 0) {
            isObject_ = true;
        } else if (depth_ == 2 && inGames_) {
            ++count_;
            for (Value& v : game_) v.kind = Value::Kind::Missing;
            gameKey_ = kGameKeys;
        } else if (!scalar(Value::Kind::Other)) {
            return false;
        }
        // Every object and list deepens depth_, so end_object and end_array bring it back level
        // for level.
        ++depth_;
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ == 1) {
            topKey_ = name == "format" ? TopKey::Format : name == "version" ? TopKey::Version
                    : name == "games"  ? TopKey::Games  : TopKey::Other;
            // A later "games" starts the count, the reason and the lines afresh, so only the
            // hall's last games key counts.
            if (topKey_ == TopKey::Games) {
                gamesList_ = false;
                count_ = 0;
                why_.clear();
                lines_.clear();
            }
        } else if (depth_ == 3 && inGames_) {
            // An unknown key leaves gameKey_ at kGameKeys, so its value goes nowhere.
            gameKey_ = kGameKeys;
            for (size_t k = 0; k < kGameKeyNames.size(); ++k)
                if (name == kGameKeyNames[k]) gameKey_ = static_cast<GameKey>(k);
        }
        return true;
    }
    bool end_object() override {
        --depth_;
        // Only the first reason is kept; once the count passes kHallMaxGames no more games are
        // read, as result refuses the hall anyway.
        if (depth_ == 2 && inGames_ && why_.empty() && count_ <= kHallMaxGames) {
            FameLine line;
            why_ = readLine(game_, line);
            if (why_.empty()) {
                // Orders run 1, 2, 3 in file order, oldest first; any refused game refuses the
                // whole hall, so no gaps arise.
                line.order = static_cast<long long>(lines_.size()) + 1;
                lines_.push_back(std::move(line));
            }
        }
        return true;
    }
    bool start_array(std::size_t) override {
        // A list as the value of the top "games" key is the games list; a list anywhere else is a
        // value of kind Other, so a list inside the games list counts as a game that is not an
        // object.
        if (depth_ == 1 && topKey_ == TopKey::Games) {
            gamesList_ = inGames_ = true;
        } else if (!scalar(Value::Kind::Other)) {
            return false;
        }
        ++depth_;
        return true;
    }
    bool end_array() override {
        // Leaving the games list brings depth_ back to 1; lists nested deeper end at higher levels
        // and leave inGames_ set.
        if (--depth_ == 1) inGames_ = false;
        return true;
    }
    // Returning false stops the parse and makes sax_parse return false, which parseHall reports as
    // damaged.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    // The games, or why the text is refused; after a whole parse.
    HallRead result() {
        HallRead r;
        // The hall's own words are judged in this order, before any game's reason and wherever
        // they stand in the text; version 2 is "newer", while version 0 is "not one this Canopia
        // reads".
        if (!isObject_) r.why = "it is damaged";
        else if (format_.kind != Value::Kind::String || format_.text != kHallFormat) r.why = "it is not a Canopia hall of fame";
        else if (version_.kind != Value::Kind::Integer) r.why = "it has no version";
        else if (version_.integer > kHallVersion) r.why = "it was written by a newer Canopia";
        else if (version_.integer != kHallVersion) r.why = "its version is not one this Canopia reads";
        else if (!gamesList_) r.why = "it holds no list of games";
        else if (count_ > kHallMaxGames) r.why = "it holds too many games";
        else if (!why_.empty()) r.why = why_;
        else r.games = std::move(lines_);
        return r;
    }

private:
    enum class TopKey { Format, Version, Games, Other };

    // Where the value now read goes: the hall's format or version, a game's value, or nowhere.
    // A game that is not an object is counted here.
    Value* target() {
        if (depth_ == 1) {
            if (topKey_ == TopKey::Format) return &format_;
            if (topKey_ == TopKey::Version) return &version_;
            // A plain value or a list under the hall's last "games" key means the hall has no
            // games list.
            if (topKey_ == TopKey::Games) gamesList_ = false;
        } else if (depth_ == 2 && inGames_) {
            // A plain value or a list right inside the games list counts as a game and sets the
            // reason, unless an earlier game already set one.
            ++count_;
            gameKey_ = kGameKeys;   // what a list in the list holds goes nowhere
            if (why_.empty()) why_ = "a game is not an object";
        } else if (depth_ == 3 && inGames_ && gameKey_ != kGameKeys) {
            return &game_[gameKey_];
        }
        return nullptr;
    }
    // A value other than the games' list and the games in it: an object or list counts as a
    // value of neither number nor word. False for a document that is no object.
    bool scalar(Value* v, Value::Kind kind) {
        if (v) v->kind = kind;
        // A depth_ of 0 means the document itself is not an object, so the parse stops there.
        return depth_ > 0;
    }
    bool scalar(Value::Kind kind) {
        if (depth_ == 0) return false;
        return scalar(target(), kind);
    }
    bool scalar(Value::Kind kind, double number, std::int64_t integer) {
        if (depth_ == 0) return false;
        Value* v = target();
        if (v) {
            v->number = number;
            v->integer = integer;
        }
        return scalar(v, kind);
    }

    // depth_ counts open objects and lists: 1 inside the hall, 2 inside the games list, 3 inside a
    // game.
    int depth_ = 0;
    bool isObject_ = false;
    TopKey topKey_ = TopKey::Other;
    Value format_, version_;
    bool gamesList_ = false;   // the hall's last "games" is a list
    bool inGames_ = false;     // the parse is inside that list
    std::size_t count_ = 0;    // the games in it, objects or not
    GameValues game_;
    GameKey gameKey_ = kGameKeys;
    std::string why_;          // the first game's reason
    std::vector<FameLine> lines_;
};

// Writes the keys under the names readLine expects; the title index is clamped into the name list,
// so writing never reads past it.
Json lineJson(const FameLine& l) {
    return Json{{"date", l.date},
                {"level", l.level},
                {"budget", l.budget},
                {"personal", l.personal},
                {"days", l.days},
                {"bestCash", l.bestCash},
                {"ouncesHarvested", l.ouncesHarvested},
                {"ouncesSold", l.ouncesSold},
                {"strains", l.strains},
                {"title", titleNames()[static_cast<size_t>(std::clamp(l.title, 0, kTitles - 1))]},
                {"end", kEndWords[static_cast<size_t>(l.end)]}};
}

// Better first: the higher title, then the more cash, then the newer game.
bool better(const FameLine& a, const FameLine& b) {
    if (a.title != b.title) return a.title < b.title;
    if (a.bestCash != b.bestCash) return a.bestCash > b.bestCash;
    return a.order > b.order;
}

} // namespace

HallRead parseHall(std::string_view text) {
    // A text over kHallMaxBytes is refused before any parsing.
    if (text.size() > kHallMaxBytes) {
        HallRead r;
        r.why = "it is too big";
        return r;
    }
    HallReader reader;
    // A false from parse_error, or from a root that is not an object, ends the parse here as
    // damaged.
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        HallRead r;
        r.why = "it is damaged";
        return r;
    }
    return reader.result();
}

std::string hallText(const std::vector<FameLine>& games) {
    Json list = Json::array();
    for (const FameLine& l : games) list.push_back(lineJson(l));
    const Json j{{"format", kHallFormat}, {"version", kHallVersion}, {"games", std::move(list)}};
    // The text uses one-space indentation and ends with a newline; the games go out in the order
    // given, oldest first.
    return j.dump(1) + "\n";
}

std::string HallOfFame::load() {
    // Cleared first, so a refused or unreadable file leaves an empty hall.
    games_.clear();
    const fs::path path = file();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A status error counts as no file, so nothing is moved aside and no note is shown.
    if (ec || !fs::exists(status)) return "";   // no hall yet
    std::string why;
    if (!fs::is_regular_file(status)) {
        why = "it is not a file";
    } else if (fs::file_size(path, ec) > kHallMaxBytes || ec) {
        why = ec ? "it cannot be read" : "it is too big";
    } else {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in && !in.eof()) {
            why = "it cannot be read";
        } else {
            HallRead r = parseHall(text.str());
            if (r.why.empty()) {
                games_ = std::move(r.games);
                return "";
            }
            why = r.why;
        }
    }
    // The refused file is renamed aside, replacing any earlier one there; the next keep then
    // writes a fresh hall under kHallFile.
    fs::rename(path, folder_ / kHallAside, ec);
    if (ec) return "The hall of fame was refused (" + why + ") and could not be put aside: " + ec.message() + ". A new one is started.";
    return "The hall of fame was refused (" + why + "); it is kept aside as " + std::string(kHallAside) + " and a new one is started.";
}

std::string HallOfFame::keep(FameLine line) {
    // A date already set is kept, so a line built earlier keeps its own date.
    if (line.date.empty()) line.date = today();
    // Orders only grow, so the newest line has the largest order even after old lines are dropped.
    line.order = newest() + 1;
    games_.push_back(std::move(line));
    // With kHallMaxGames lines held, a keep adds the 20001st line and drops the oldest, leaving
    // 20000.
    if (games_.size() > kHallMaxGames) games_.erase(games_.begin());
    // The whole list is written each time, so a write that fails now is made good by the next
    // successful keep.
    const std::string why = replaceFileAtomically(folder_, kHallFile, hallText(games_));
    return why.empty() ? "" : "The hall of fame could not be kept: " + why;
}

std::vector<FameLine> HallOfFame::best(int level) const {
    std::vector<FameLine> out;
    for (const FameLine& l : games_)
        if (l.level == level) out.push_back(l);
    // With 3 games at a level, all 3 are sorted; with 50, only the best 10 are put in order and
    // the rest are cut off.
    const size_t shown = std::min<size_t>(out.size(), kHallShown);
    std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(shown), out.end(), better);
    out.resize(shown);
    return out;
}

std::string fameText(const FameLine& l, bool newest) {
    // The level is clamped into 1 to 3 before kLevelWords is indexed, and the title is clamped
    // into the name list.
    std::string t = l.date + ", " + kLevelWords[static_cast<size_t>(std::clamp(l.level, 1, 3) - 1)] + ", budget £" +
                    formatNumber(l.budget) + ", personal use " + formatNumber(l.personal) + " g: " +
                    std::to_string(l.days) + (l.days == 1 ? " day" : " days") + ", best cash £" + formatCash(l.bestCash) +
                    ", " + formatNumber(l.ouncesHarvested) + " oz harvested, " + formatNumber(l.ouncesSold) +
                    " oz sold, " + std::to_string(l.strains) + (l.strains == 1 ? " strain" : " strains") + ", " +
                    titleNames()[static_cast<size_t>(std::clamp(l.title, 0, kTitles - 1))] + ", " +
                    kEndWords[static_cast<size_t>(l.end)];
    if (newest) t += " (newest)";
    return t;
}

std::vector<std::string> fameLines(const HallOfFame& hall) {
    std::vector<std::string> out;
    for (int level = 1; level <= 3; ++level)
        for (const FameLine& l : hall.best(level)) out.push_back(fameText(l, l.order == hall.newest()));
    return out;
}

std::string keepFinishedGame(Game& g, HallOfFame& hall) {
    GameState& s = g.s;
    if (s.lostGame) {
        // The lost line is taken out before keeping, so it is kept at most once even when the
        // write fails; one with a level outside 1 to 3 is dropped without a note.
        FameLine lost = std::move(*s.lostGame);
        s.lostGame.reset();
        if (lost.level >= 1 && lost.level <= 3) return hall.keep(std::move(lost));
        return "";
    }
    if (s.progress.titleSelected[0] && !s.progress.fameKept && s.main.level >= 1 && s.main.level <= 3 && !s.gameOver) {
        // fameKept is set before the write, so a failed write is not tried again after every
        // command.
        s.progress.fameKept = true;
        return hall.keep(fameLineOf(s, GameEnd::TopTitle));
    }
    return "";
}

std::string keepLeftGame(Game& g, HallOfFame& hall) {
    GameState& s = g.s;
    // A left game is kept only once, only for levels 1 to 3, not when it is already over, and only
    // when s.main.ref has reached kHallWeekTurns (28).
    if (s.gameOver || s.progress.fameKept || s.main.level < 1 || s.main.level > 3 || s.main.ref < kHallWeekTurns) return "";
    s.progress.fameKept = true;
    return hall.keep(fameLineOf(s, GameEnd::NewGame));
}

} // namespace canopia
