// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One entry point for the fuzzer and for the seed replay: any bytes at all as the folder of the
// kept game, read through the real file store. The input is the folder's files one after the
// other: first continue.json, then any number of parts "\n--- NAME\n" + contents (the journal's
// files and the record log of formats 2 and 3, whose names the record gives). The store reads
// with a limit of 256 KB, so inputs up to the fuzzer's 1 MB reach the refusal of a file too
// large.
//
// A kept game the store takes must be a game the rules can play on; kept again by the store,
// which goes on with the journal it read, it must read back to the same game, and so again
// after two more turns.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "engine/Game.h"
#include "savegame/Snapshot.h"
#include "turn/Turn.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadLimit = 256u << 10;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

const fs::path& folder() { return fuzzFolder("snapshot"); }

bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'))
            return false;
    return true;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Empties the folder and lays the input's files out in it.
void layOut(std::string_view bytes) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove_all(e.path(), ec);
    constexpr std::string_view kMark = "\n--- ";
    std::size_t end = bytes.find(kMark);
    writeFile(folder() / canopia::kSnapshotFile, bytes.substr(0, end));
    while (end != std::string_view::npos) {
        const std::size_t nameAt = end + kMark.size();
        const std::size_t lineEnd = bytes.find('\n', nameAt);
        if (lineEnd == std::string_view::npos) return;
        const std::string_view name = bytes.substr(nameAt, lineEnd - nameAt);
        end = bytes.find(kMark, lineEnd);
        const std::size_t from = lineEnd + 1;
        if (plainName(name) && name != canopia::kSnapshotFile)
            writeFile(folder() / std::string(name), bytes.substr(from, end == std::string_view::npos ? end : end - from));
    }
}

// The game kept in the folder, as the text of format 1 (everything in one text).
std::string keptText(const canopia::SnapshotFile& file) {
    canopia::SnapshotRead r = file.read();
    check(r.snapshot.has_value());
    const long draws = r.snapshot->draws;
    canopia::Game g(nullptr, 1);
    canopia::applySnapshot(g, std::move(*r.snapshot));
    return canopia::snapshotText(g, draws - g.rng.draws());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    layOut(std::string_view(reinterpret_cast<const char*>(data), size));
    canopia::SnapshotFile file(folder(), kReadLimit);
    canopia::SnapshotRead r = file.read();
    if (!r.snapshot) {
        check(r.outcome != canopia::SnapshotRead::Outcome::Read && !r.why.empty());   // a refusal always says why
        return 0;
    }
    const long draws = r.snapshot->draws;
    canopia::Game g(nullptr, 1);
    file.takeUp(g, std::move(*r.snapshot));
    g.played = true;   // the player goes on with it: from now on it is kept
    const long earlier = draws - g.rng.draws();
    const std::string text = canopia::snapshotText(g, earlier);

    // Kept again, going on with the journal it was read from, it reads back the same, unless
    // it is too large for the limit, which the store then says rather than writing it.
    const std::string why = file.keep(g, earlier);
    if (!why.empty()) {
        check(why.rfind("the game is too large to keep", 0) == 0);
        return 0;
    }
    check(keptText(file) == text);

    // The taken-up game plays on, and is kept as it plays. A kept record of a game never
    // started (level 0, which only a hand-made file holds) is taken up, but turns pressed here
    // past the command gate do not make it worth keeping: the kept game then stays as it was.
    canopia::pressDone(g);
    canopia::pressDone(g);
    const bool worth = canopia::worthKeeping(g);
    if (file.keep(g, earlier).empty()) check(keptText(file) == (worth ? canopia::snapshotText(g, earlier) : text));
    return 0;
}
