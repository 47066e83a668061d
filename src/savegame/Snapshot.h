// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Continue Last Game": the whole game kept after every turn and when the program ends, so a
// grow survives quitting. It lies beside the saved game in the same per-user folder and carries
// every field of the record through the field table (each value passes the field's own range
// check on the way back), the open windows and the chart samples. The saved game `tavo.txt` is
// a different thing and is never touched here.
//
// Format 3 (written): continue.json is a small record, and the parts that grow with the game
// (the history list and the chart samples) are in journal files beside it that only grow by
// what a turn adds (savegame/Journal.h). continue.json is written whole when a program first
// keeps its game and whenever a record log fills; the keeps in between append the record to
// the log it names ("records": N), one line each (RecordLog), and a continue takes the last
// whole one:
//
//   { "chartBase": B, "chartFile": G, "chartLines": N,   the chart's journal file and rows
//     "draws": N,                                       uniform numbers the game had taken
//     "fields": { KEY: VALUE, ... },                    every field the table restores, by its
//                                                       key, but the history
//     "format": "canopia-continue",
//     "historyLines": N, "historyNote": false, "historySegment": K, "historySkip": S,
//     "journal": "<16 hex digits>",                     the journal's files' id
//     "records": N,                                     the record log that follows it
//     "version": 3 }
//
// Format 2 (still read): the same record without "records", replaced whole after every turn.
//
// Format 1 (still read): one file with everything in it, the history among the fields:
//   { "format": "canopia-continue", "version": 1,
//     "fields": { KEY: VALUE, ... },
//     "chart": [[ref, dayref, price, cash, status, days, height, bar, ... five plants], ...],
//     "draws": N }

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Game.h"
#include "savegame/Journal.h"

namespace canopia {

inline constexpr const char* kSnapshotFile = "continue.json";
// Where a kept game that cannot be continued (damaged, foreign, newer) is copied whole before
// the game in play replaces it.
inline constexpr const char* kSnapshotCopy = "continue.json.bak";
inline constexpr const char* kSnapshotFormat = "canopia-continue";
// Raised whenever a snapshot written by this program could not be read by the one before, and
// by every change to the fields kept (a field added says since when: Field::since); every earlier
// version is still read.
inline constexpr int kSnapshotVersion = 3;
// The first format whose continue.json names a record log.
inline constexpr int kRecordLogVersion = 3;
// The format of one file with everything in it, which snapshotText() writes.
inline constexpr int kWholeSnapshotVersion = 1;
// No snapshot is ever longer (16384 chart samples fit several times over); a longer file is
// refused unread, and the game refuses to keep one (it could not be continued).
inline constexpr std::size_t kSnapshotMaxBytes = 64u << 20;

// A snapshot read back and checked in full, ready to be swapped in.
struct Snapshot {
    GameState s;
    std::vector<ChartSample> samples;
    long draws = 0;
    std::optional<JournalEnd> journal;   // format 2 on: where its journal's named lines end
    std::uint64_t recordLog = 0;         // format 3: the record log its continue.json names
    bool lost() const { return s.gameOver; }
};

struct SnapshotRead {
    enum class Outcome { Read, Missing, Refused } outcome = Outcome::Missing;
    std::optional<Snapshot> snapshot;   // Read
    std::string why;                    // Refused: what is wrong with it, for the player
};

// The game as it is now as one text of format 1, history and chart inside.
// `earlierDraws`: draws taken before the game was last continued, which `draws` adds up.
std::string snapshotText(const Game& g, long earlierDraws = 0);
// The record, which names the journal's files at `place` and record log `records`.
std::string recordText(const Game& g, long earlierDraws, const JournalPlace& place, std::uint64_t records = 0);

// Reads a snapshot's text into a fresh record, checking every value; nothing of the running
// game is touched. A record of format 2 reads its journal in `folder` (none: it is refused).
// Never throws on any text.
SnapshotRead parseSnapshot(std::string_view text, const std::filesystem::path& folder = {});

// Makes the snapshot the running game: the record and the chart samples. Only the game's own
// draws count (`draws`) is left to the front end, which may show it.
void applySnapshot(Game& g, Snapshot&& snapshot);

// The snapshot file in a per-user folder.
class SnapshotFile {
public:
    // `maxBytes`: the largest continue.json read or written (a smaller one lets a test reach it).
    // `whyNoFolder`: what to say when `folder` is empty, naming why there is none.
    explicit SnapshotFile(std::filesystem::path folder, std::size_t maxBytes = kSnapshotMaxBytes);
    SnapshotFile(std::filesystem::path folder, std::string whyNoFolder, std::size_t maxBytes = kSnapshotMaxBytes);
    ~SnapshotFile();
    SnapshotFile(SnapshotFile&&) noexcept;
    SnapshotFile& operator=(SnapshotFile&&) noexcept;

    std::filesystem::path file() const { return folder_ / kSnapshotFile; }
    const std::filesystem::path& folder() const { return folder_; }

    // Replaces the snapshot as one step: a temporary file beside it, synced, renamed over it,
    // the folder synced. An interrupted write leaves the previous snapshot whole. A snapshot
    // that cannot be continued is first copied to kSnapshotCopy; when that fails nothing is
    // written. Returns "" when written, otherwise why not.
    std::string write(const std::string& text);
    // Keeps the game as it is now: the journal brought up to it and synced, then the record
    // that names it appended to the record log and synced, or, when this program has no log
    // open or it is full, written as above and a new log begun. Nothing is written unless the game is worth keeping (a
    // program opened and closed again keeps the grow it could have continued). What a turn
    // costs here does not grow with the game. Returns "" or why not.
    std::string keep(const Game& g, long earlierDraws = 0);
    std::string writeGame(const Game& g) { return keep(g); }
    SnapshotRead read() const;
    // Makes a snapshot this file read the running game (applySnapshot) and goes on with its
    // journal, so the next turn appends to it rather than writing the long game again.
    void takeUp(Game& g, Snapshot&& snapshot);
    // A snapshot that may be continued: whole, of this format and version, not of a lost game.
    bool offers() const;

private:
    std::string keepUnreadable();

    std::filesystem::path folder_;
    std::string whyNoFolder_;
    std::size_t maxBytes_;
    std::unique_ptr<JournalWriter> journal_;
    std::unique_ptr<RecordLog> log_;
    std::uint64_t logNumber_ = 0;   // the last record log named, read or written
    // continue.json as this program last wrote it (device, inode, size, change time): a file
    // put there since names no log of this program's, so the next keep writes it again.
    std::array<std::int64_t, 5> written_{};
    // The file on disk is one this program can continue (or none): nothing to copy first.
    bool fileIsReadable_ = false;
};

// Whether a game has been started in this record (a level chosen): only such a game is kept.
bool worthContinuing(const GameState& s);
// Whether the game in play may replace the kept one: started, and played since it began (a
// turn ran or the player acted). The chooser's default game and a game just loaded or taken
// up again, untouched, leave the kept game as it was.
bool worthKeeping(const Game& g);

} // namespace canopia
