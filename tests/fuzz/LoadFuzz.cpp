// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes at all as the saved game, loaded into a running game the way the load window does,
// followed by the re-save the load arms, both through the real file store (in a folder of the
// fuzzer's own on a memory file system where there is one). An input that begins with
// "key:N\n" (N from 1 to 255) is read and written with a cipher key of N characters instead of
// the default one; the rest is the file. The game the load goes into is made once and copied
// for each input, so the fuzzer spends its time in the load and not in starting a program.
//
// Checked on every input, beyond the sanitizers: a load that restores nothing writes nothing;
// a load that restores something writes once, and when it could read the file only in part it
// keeps the file's bytes first; what the re-save wrote loads again with the same key. (That
// any record reads back to its values is the record target's to check.)

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "engine/Game.h"
#include "progress/NewGame.h"
#include "savegame/SaveFolder.h"
#include "savegame/SaveWindows.h"
#include "turn/Startup.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() { return fuzzFolder("load"); }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A default game, started by opening the chooser with no game running, its load window open.
struct Start {
    canopia::Game game{nullptr, 1};
    Start() {
        canopia::startProgram(game);
        canopia::openSaveLoadChooser(game);
        canopia::fireAutoStart(game);
        canopia::chooserLoadGame(game);
    }
};

void check(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Start start;
    static canopia::Game g(nullptr, 1);
    g.s = start.game.s;
    g.rng = start.game.rng;
    g.settings = start.game.settings;

    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string key(canopia::kDefaultCipherKey);
    if (bytes.rfind("key:", 0) == 0) {
        const std::size_t end = bytes.find('\n');
        int n = 0;
        if (end != std::string_view::npos && end > 4 && end <= 7) {
            for (char c : bytes.substr(4, end - 4)) n = c >= '0' && c <= '9' && n >= 0 ? n * 10 + (c - '0') : -1;
            if (n >= 1 && n <= 255) {
                key.assign(static_cast<std::size_t>(n), 'k');
                bytes.remove_prefix(end + 1);
            }
        }
    }
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove_all(e.path(), ec);
    {
        std::ofstream out(folder() / canopia::kSavedGameFile, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    canopia::FolderStore store(folder());
    const bool loaded = canopia::pressLoad(g, store, key);
    check(loaded == g.s.saveLoad.resaveArmed);
    const bool keepsCopy = g.s.saveLoad.resaveKeepsCopy;
    canopia::fireResave(g, store, key);
    const std::string now = readFile(folder() / canopia::kSavedGameFile);
    const bool copied = fs::exists(folder() / canopia::kSavedGameCopy);
    if (!loaded) {
        check(now == bytes && !copied);
        return 0;
    }
    check(copied == keepsCopy);
    if (keepsCopy) check(readFile(folder() / canopia::kSavedGameCopy) == bytes);
    // What the re-save wrote is a game the load takes whole.
    g.s = start.game.s;
    g.rng = start.game.rng;
    check(canopia::pressLoad(g, store, key) && !g.s.saveLoad.resaveKeepsCopy);
    return 0;
}
