// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/HallOfFame.h"

#include <algorithm>
#include <array>
#include <cmath>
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

constexpr std::array<const char*, 3> kEndWords{"bankrupt", "title", "new game"};
constexpr std::array<const char*, 3> kLevelWords{"novice", "intermediate", "expert"};
constexpr double kMostMoney = 1e12;
constexpr double kMostOunces = 1e9;
constexpr int kMostDays = 10'000'000;
constexpr int kStrains = 20;

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool isDate(const std::string& d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i = 0; i < d.size(); ++i)
        if (i != 4 && i != 7 && (d[i] < '0' || d[i] > '9')) return false;
    return true;
}

// Each value of a line, checked against the range a game can give it.
std::string readLine(const Json& j, FameLine& line) {
    if (!j.is_object()) return "a game is not an object";
    auto number = [&j](const char* key, double lo, double hi, bool whole, double& out) -> std::string {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number()) return std::string("a game's ") + key + " is missing";
        const double v = it->get<double>();
        if (!std::isfinite(v) || v < lo || v > hi || (whole && v != std::floor(v)))
            return std::string("a game's ") + key + " is out of range";
        out = v;
        return "";
    };
    auto word = [&j](const char* key, auto& words, int& out) -> std::string {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::string("a game's ") + key + " is missing";
        const std::string text = it->get<std::string>();
        for (size_t i = 0; i < std::size(words); ++i)
            if (text == words[i]) {
                out = static_cast<int>(i);
                return "";
            }
        return std::string("a game's ") + key + " is unknown: " + text.substr(0, 40);
    };
    auto date = j.find("date");
    if (date == j.end() || !date->is_string() || !isDate(date->get<std::string>())) return "a game's date is not a date";
    line.date = date->get<std::string>();
    double level = 0, days = 0, strains = 0;
    int title = 0, end = 0;
    for (const std::string& why : {
             number("level", 1, 3, true, level), number("budget", 0, kMostMoney, false, line.budget),
             number("personal", 0, kMostMoney, false, line.personal), number("days", 0, kMostDays, true, days),
             number("bestCash", -kMostMoney, kMostMoney, false, line.bestCash),
             number("ouncesHarvested", 0, kMostOunces, false, line.ouncesHarvested),
             number("ouncesSold", 0, kMostOunces, false, line.ouncesSold),
             number("strains", 0, kStrains, true, strains), word("title", titleNames(), title),
             word("end", kEndWords, end)})
        if (!why.empty()) return why;
    line.level = static_cast<int>(level);
    line.days = static_cast<int>(days);
    line.strains = static_cast<int>(strains);
    line.title = title;
    line.end = static_cast<GameEnd>(end);
    return "";
}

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
    HallRead r;
    if (text.size() > kHallMaxBytes) {
        r.why = "it is too big";
        return r;
    }
    const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        r.why = "it is damaged";
        return r;
    }
    auto format = j.find("format");
    if (format == j.end() || !format->is_string() || format->get<std::string>() != kHallFormat) {
        r.why = "it is not a Canopia hall of fame";
        return r;
    }
    auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer()) {
        r.why = "it has no version";
        return r;
    }
    if (version->get<std::int64_t>() > kHallVersion) {
        r.why = "it was written by a newer Canopia";
        return r;
    }
    if (version->get<std::int64_t>() != kHallVersion) {
        r.why = "its version is not one this Canopia reads";
        return r;
    }
    auto games = j.find("games");
    if (games == j.end() || !games->is_array()) {
        r.why = "it holds no list of games";
        return r;
    }
    if (games->size() > kHallMaxGames) {
        r.why = "it holds too many games";
        return r;
    }
    r.games.reserve(games->size());
    for (const Json& g : *games) {
        FameLine line;
        if (std::string why = readLine(g, line); !why.empty()) {
            r.why = why;
            r.games.clear();
            return r;
        }
        line.order = static_cast<long long>(r.games.size()) + 1;
        r.games.push_back(std::move(line));
    }
    return r;
}

std::string hallText(const std::vector<FameLine>& games) {
    Json list = Json::array();
    for (const FameLine& l : games) list.push_back(lineJson(l));
    const Json j{{"format", kHallFormat}, {"version", kHallVersion}, {"games", std::move(list)}};
    return j.dump(1) + "\n";
}

std::string HallOfFame::load() {
    games_.clear();
    const fs::path path = file();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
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
    fs::rename(path, folder_ / kHallAside, ec);
    if (ec) return "The hall of fame was refused (" + why + ") and could not be put aside: " + ec.message() + ". A new one is started.";
    return "The hall of fame was refused (" + why + "); it is kept aside as " + std::string(kHallAside) + " and a new one is started.";
}

std::string HallOfFame::keep(FameLine line) {
    if (line.date.empty()) line.date = today();
    line.order = newest() + 1;
    games_.push_back(std::move(line));
    if (games_.size() > kHallMaxGames) games_.erase(games_.begin());
    const std::string why = replaceFileAtomically(folder_, kHallFile, hallText(games_));
    return why.empty() ? "" : "The hall of fame could not be kept: " + why;
}

std::vector<FameLine> HallOfFame::best(int level) const {
    std::vector<FameLine> out;
    for (const FameLine& l : games_)
        if (l.level == level) out.push_back(l);
    const size_t shown = std::min<size_t>(out.size(), kHallShown);
    std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(shown), out.end(), better);
    out.resize(shown);
    return out;
}

std::string fameText(const FameLine& l, bool newest) {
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
        FameLine lost = std::move(*s.lostGame);
        s.lostGame.reset();
        if (lost.level >= 1 && lost.level <= 3) return hall.keep(std::move(lost));
        return "";
    }
    if (s.progress.titleSelected[0] && !s.progress.fameKept && s.main.level >= 1 && s.main.level <= 3 && !s.gameOver) {
        s.progress.fameKept = true;
        return hall.keep(fameLineOf(s, GameEnd::TopTitle));
    }
    return "";
}

std::string keepLeftGame(Game& g, HallOfFame& hall) {
    GameState& s = g.s;
    if (s.gameOver || s.progress.fameKept || s.main.level < 1 || s.main.level > 3 || s.main.ref < kHallWeekTurns) return "";
    s.progress.fameKept = true;
    return hall.keep(fameLineOf(s, GameEnd::NewGame));
}

} // namespace canopia
