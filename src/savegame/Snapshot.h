#pragma once
// "Continue Last Game": a snapshot of the whole game, written after every turn and when the
// program ends, so a grow survives quitting. It is JSON, beside the saved game in the same
// per-user folder, and carries every field of the record through the field table (each value
// passes the field's own range check on the way back), the open windows and the chart samples.
// The saved game `tavo.txt` is a different thing and is never touched here.
//
//   { "format": "canopia-continue", "version": 1,
//     "fields": { KEY: VALUE, ... },             every field the table restores, by its key
//     "chart": [[ref, dayref, price, cash, status, days, height, bar, ... five plants], ...],
//     "draws": N }                               uniform numbers the game had taken

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Game.h"

namespace canopia {

inline constexpr const char* kSnapshotFile = "continue.json";
// Where a kept game that cannot be continued (damaged, foreign, newer) is copied whole before
// the game in play replaces it.
inline constexpr const char* kSnapshotCopy = "continue.json.bak";
inline constexpr const char* kSnapshotFormat = "canopia-continue";
// Raised whenever a snapshot written by this program could not be read by the one before.
inline constexpr int kSnapshotVersion = 1;
// No snapshot is ever longer (16384 chart samples fit several times over); a longer file is
// refused unread.
inline constexpr std::size_t kSnapshotMaxBytes = 64u << 20;

// A snapshot read back and checked in full, ready to be swapped in.
struct Snapshot {
    GameState s;
    std::vector<ChartSample> samples;
    long draws = 0;
    bool lost() const { return s.gameOver; }
};

struct SnapshotRead {
    enum class Outcome { Read, Missing, Refused } outcome = Outcome::Missing;
    std::optional<Snapshot> snapshot;   // Read
    std::string why;                    // Refused: what is wrong with it, for the player
};

// The snapshot's text for the game as it is now.
// `earlierDraws`: draws taken before the game was last continued, which `draws` adds up.
std::string snapshotText(const Game& g, long earlierDraws = 0);

// Reads a snapshot's text into a fresh record, checking every value; nothing of the running
// game is touched. Never throws on any text.
SnapshotRead parseSnapshot(std::string_view text);

// Makes the snapshot the running game: the record and the chart samples. Only the game's own
// draws count (`draws`) is left to the front end, which may show it.
void applySnapshot(Game& g, Snapshot&& snapshot);

// The snapshot file in a per-user folder.
class SnapshotFile {
public:
    explicit SnapshotFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path file() const { return folder_ / kSnapshotFile; }
    const std::filesystem::path& folder() const { return folder_; }

    // Replaces the snapshot as one step: a temporary file beside it, synced, renamed over it,
    // the folder synced. An interrupted write leaves the previous snapshot whole. A snapshot
    // that cannot be continued is first copied to kSnapshotCopy; when that fails nothing is
    // written. Returns "" when written, otherwise why not.
    std::string write(const std::string& text) const;
    // Writes the game as it is now, unless it is not worth keeping (a program opened and closed
    // again keeps the grow it could have continued). Returns "" or why not.
    std::string writeGame(const Game& g) const;
    SnapshotRead read() const;
    // A snapshot that may be continued: whole, of this format and version, not of a lost game.
    bool offers() const;

private:
    void removeLeftovers() const;
    // Writes `target` anew through a temporary file that `fill` writes ("" or why not).
    std::string replace(const std::filesystem::path& target,
                        const std::function<std::string(const std::filesystem::path&)>& fill) const;
    std::string keepUnreadable() const;

    std::filesystem::path folder_;
    // The file on disk is one this program can continue (or none): nothing to copy first.
    mutable bool fileIsReadable_ = false;
};

// Whether a game has been started in this record (a level chosen): only such a game is kept.
bool worthContinuing(const GameState& s);
// Whether the game in play may replace the kept one: started, and played since it began (a
// turn ran or the player acted). The chooser's default game and a game just loaded or taken
// up again, untouched, leave the kept game as it was.
bool worthKeeping(const Game& g);

} // namespace canopia
