// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs console scripts in process and reads back what they printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <random>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli/Console.h"

namespace canopia::cli::test {

using Json = nlohmann::ordered_json;

struct Output {
    int status = 0;
    std::vector<std::string> lines;

    // The texts of the lines with this tag, in order.
    std::vector<std::string> tagged(const std::string& tag) const {
        std::vector<std::string> out;
        const std::string prefix = tag + ": ";
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
        return out;
    }
    std::vector<Json> states() const {
        std::vector<Json> out;
        for (const auto& text : tagged("state")) out.push_back(Json::parse(text));
        return out;
    }
    Json state() const {
        auto all = states();
        if (all.empty()) {
            ADD_FAILURE() << "no state line";
            return Json::object();
        }
        return all.back();
    }
};

// What changed between two states, as a JSON patch: empty when nothing did.
inline Json changes(const std::string& beforeLine, const std::string& afterLine) {
    const std::string tag = "state: ";
    if (beforeLine.rfind(tag, 0) != 0 || afterLine.rfind(tag, 0) != 0) return Json("not two state lines");
    return Json::diff(Json::parse(beforeLine.substr(tag.size())), Json::parse(afterLine.substr(tag.size())));
}

// A game folder of its own for one test, removed afterwards.
struct GameDir {
    std::filesystem::path path;
    GameDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("canopia-cli-" + std::to_string(rd()) + std::to_string(rd()));
    }
    ~GameDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::vector<std::string> args(const std::string& seed = "7") const { return {"--seed", seed, "--game-dir", path.string()}; }
    std::string read(const char* name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

inline Output runScript(const std::string& script, std::vector<std::string> args = {"--seed", "7"},
                     const std::locale* outputLocale = nullptr) {
    // ctest runs the tests side by side: a run that names no game folder keeps its game in one
    // of its own, so that no other run's game, nor a note that one holds the folder, reaches it
    // (unless the environment names no folder at all, which is then what the run is about).
    std::optional<GameDir> own;
    const bool defaultFolder = std::getenv("HOME") || std::getenv("XDG_DATA_HOME");
    if (defaultFolder && std::find(args.begin(), args.end(), "--game-dir") == args.end()) {
        own.emplace();
        args.push_back("--game-dir");
        args.push_back(own->path.string());
    }
    args.insert(args.begin(), "canopia-cli");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::istringstream in(script);
    std::ostringstream out;
    if (outputLocale) out.imbue(*outputLocale);
    Output r;
    r.status = runConsole(in, out, static_cast<int>(args.size()), argv.data());
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) r.lines.push_back(line);
    return r;
}

// A started game and one with a bag of compost, ten 3.5 inch pots, ten seeds and a lamp.
inline const std::string kGame = "new 200 2 intermediate\n";
inline const std::string kStocked = kGame +
    "buy seeds \"Master Kush\"\n"
    "buy compost \"Multipurpose compost\"\n"
    "buy compost \"3.5 inch pots (Ten pack)\"\n"
    "buy lights \"250w HPS\"\n";

// Each test program keeps the games of the scripts that name no folder in a data folder of its
// own: the tests run side by side, and two programs on one folder would find it held.
inline const bool kOwnDataHome = [] {
    const char* shared = std::getenv("XDG_DATA_HOME");
    if (!shared || !*shared) return false;
    static const std::filesystem::path own =
        std::filesystem::path(shared) / ("run-" + std::to_string(::getpid()));
    ::setenv("XDG_DATA_HOME", own.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(own, ec);
    });
    return true;
}();

} // namespace canopia::cli::test
