// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A kept game outlives the program that wrote it: every format ever released is still read.
// tests/core/released/ holds one kept game of each snapshot format and a saved game, each
// written by the program of its time and never to be rewritten; a new format version adds a
// file beside them. The fields a snapshot keeps are pinned to its format version, so that a
// field added, removed or renamed without raising the version fails here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "Fixture.h"
#include "progress/NewGame.h"
#include "savegame/FolderLock.h"
#include "savegame/SaveFolder.h"
#include "savegame/SaveWindows.h"
#include "savegame/SavedRecord.h"
#include "savegame/Snapshot.h"
#include "state/Fields.h"
#include "turn/Turn.h"

namespace canopia::test {
namespace {

namespace fs = std::filesystem;

const fs::path kReleased = "tests/core/released";

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "missing " << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// The keys a snapshot of `version` holds, as one number: FNV-1a over the sorted keys.
std::string fingerprint(int version) {
    std::set<std::string> keys;
    for (const Field& f : fields())
        if (f.restore && f.since <= version) keys.insert(f.key);
    std::uint64_t h = 14695981039346656037ull;
    for (const std::string& key : keys)
        for (unsigned char c : key + '\n') h = (h ^ c) * 1099511628211ull;
    std::ostringstream out;
    out << std::hex << h << " (" << std::dec << keys.size() << " keys)";
    return out.str();
}

// Each released format version and the fingerprint of the fields it keeps. A change to the
// fields a snapshot keeps raises kSnapshotVersion, gives each new field its `since` (and its
// `whenMissing` when a fresh record's value would not do), adds the new version's line here and
// a kept game of it in tests/core/released/.
const std::map<int, std::string> kReleasedFormats = {
    {1, "8093955a43fdbb1f (475 keys)"},
    {2, "d18871dcb12c52e7 (479 keys)"},
    {3, "d18871dcb12c52e7 (479 keys)"},   // the same fields; the record log began
};

// A kept game of one format as its program left it: format 1 is one file, later ones a folder
// (the record and the journal files it names).
SnapshotRead readReleased(int version) {
    if (version == kWholeSnapshotVersion)
        return parseSnapshot(fileText(kReleased / ("continue-" + std::to_string(version) + ".json")));
    return SnapshotFile(kReleased / ("continue-" + std::to_string(version))).read();
}

TEST(ReleasedFormats, EveryChangeToTheKeptFieldsRaisesTheFormatVersion) {
    ASSERT_TRUE(kReleasedFormats.count(kSnapshotVersion))
        << "format " << kSnapshotVersion << " is not pinned: its fingerprint is " << fingerprint(kSnapshotVersion);
    for (const auto& [version, print] : kReleasedFormats)
        EXPECT_EQ(fingerprint(version), print)
            << "the fields kept by format " << version << " changed: raise kSnapshotVersion and give the "
            << "new fields their `since`";
    for (const Field& f : fields())
        if (f.restore) { EXPECT_TRUE(f.since >= 1 && f.since <= kSnapshotVersion) << f.key; }
}

// A kept game of every released format continues: it is read whole, holds the game it was
// written from, and plays on.
TEST(ReleasedFormats, AKeptGameOfEachReleasedFormatContinues) {
    for (const auto& [version, print] : kReleasedFormats) {
        SCOPED_TRACE("format " + std::to_string(version));
        SnapshotRead r = readReleased(version);
        ASSERT_TRUE(r.snapshot) << r.why;
        // The game of the file: 33 turns of a novice's grow, a plant vegetating under a lamp in
        // slot 1 and one germinating in slot 2, an ounce bought of which the week's use took some.
        const GameState& k = r.snapshot->s;
        EXPECT_EQ(k.main.ref, 33);
        EXPECT_EQ(k.main.level, 1);
        EXPECT_EQ(k.main.budgetText, "60.02");
        EXPECT_EQ(k.slot(1).strain, "Master Kush");
        EXPECT_EQ(k.slot(1).status, PlantStatus::Vegetating);
        EXPECT_EQ(k.slot(1).light, "250w HPS");
        EXPECT_EQ(k.slot(2).status, PlantStatus::Germinating);
        EXPECT_EQ(k.seeds[0].quantity, 8);
        EXPECT_EQ(k.harvest.stash[5].oz, 0.956);
        EXPECT_FALSE(k.feed.history.empty());
        EXPECT_FALSE(r.snapshot->samples.empty());

        RecordingFrontend ui;
        Game g{&ui, 5};
        startProgram(g);
        applySnapshot(g, std::move(*r.snapshot));
        pressDone(g);
        EXPECT_EQ(g.s.main.ref, 34);
        const SnapshotRead again = parseSnapshot(snapshotText(g));
        ASSERT_TRUE(again.snapshot) << again.why;
        EXPECT_EQ(again.snapshot->s.main.ref, 34);
    }
}

// Run once by hand when a format is released, with CANOPIA_WRITE_RELEASED_FORMAT set: keeps the
// game of the first format's file in the current format, in tests/core/released/continue-N/.
TEST(ReleasedFormats, WriteTheCurrentFormatWhenAsked) {
    if (!std::getenv("CANOPIA_WRITE_RELEASED_FORMAT")) GTEST_SKIP() << "only run by hand";
    SnapshotRead r = parseSnapshot(fileText(kReleased / "continue-1.json"));
    ASSERT_TRUE(r.snapshot) << r.why;
    RecordingFrontend ui;
    Game g{&ui, 5};
    startProgram(g);
    applySnapshot(g, std::move(*r.snapshot));
    g.played = true;
    const fs::path folder = kReleased / ("continue-" + std::to_string(kSnapshotVersion));
    fs::create_directories(folder);
    SnapshotFile file(folder);
    EXPECT_EQ(file.keep(g, 0), "");
    // A second keep, so that the kept game holds a record log with a record in it.
    EXPECT_EQ(file.keep(g, 0), "");
    std::error_code ec;
    fs::remove(folder / kFolderLockFile, ec);
}

// The saved game has no version: its 176 places are what every saved game holds, pinned
// exactly by the saved game's own tests. One written by the program of its time still loads.
TEST(ReleasedFormats, ASavedGameOfTheFirstReleaseLoads) {
    const fs::path folder = fs::temp_directory_path() / ("canopia-released-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    fs::copy_file(kReleased / "tavo.txt", folder / kSavedGameFile);
    {
        FolderStore store(folder);
        RecordingFrontend ui;
        Game g{&ui, 5};
        startProgram(g);
        openSaveLoadChooser(g);
        fireAutoStart(g);
        chooserLoadGame(g);
        EXPECT_TRUE(pressLoad(g, store, kDefaultCipherKey));
        EXPECT_EQ(g.s.saveLoad.loadStatus, "Game Loaded Successfully");
        // The same game's saved game: stocks, cash and stash, not the plants.
        EXPECT_EQ(g.s.main.budgetText, "60.02");
        EXPECT_EQ(g.s.seeds[0].strain, "Master Kush");
        EXPECT_EQ(g.s.seeds[0].quantity, 8);
        EXPECT_EQ(g.s.lighting.lamps[0].type, "250w HPS");
        EXPECT_EQ(g.s.harvest.stash[5].oz, 0.956);
        EXPECT_EQ(g.s.main.ref, 33);
        EXPECT_EQ(g.s.slot(1).strain, "");
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace canopia::test
