// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The growing parts of the kept game, the history list and the chart samples, in files of their
// own beside continue.json: keeping the game after a turn appends what the turn added and
// then only the small record (to the record log below), however long the game has run.
//
//   continue.<id>.history.<k>   history entries, one JSON string a line, oldest first; the
//                               next file (k + 1) starts after 8,192 lines or 16 MB
//   continue.<id>.chart.<g>     chart samples, one row a line as in the record of format 1:
//                               first the chart as it was when the file began (its base), then
//                               the samples the game added since, one by one
//
// <id> is sixteen hex digits drawn when a program begins its journal, so the files a program
// writes never mix with the ones an earlier continue.json still names. The record names what
// it is made of, and nothing after that is ever read, so a line cut short by a crash does no
// harm:
//   historySegment, historySkip, historyLines, historyNote: the history is the note of dropped
//       entries (when historyNote), then historyLines entries that start after the first
//       historySkip lines of history file historySegment and read on into the files after it;
//   chartFile, chartBase, chartLines: the chart is the first chartBase rows of chart file
//       chartFile as they are, then the next chartLines - chartBase rows added as the game
//       adds a turn's sample (a clock behind the last sample begins again, and so on).
// A chart file's added rows grow with the game; past 4,096 of them, a new file is written a
// few hundred rows a turn beside it, and named once it is whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ChartHistory.h"
#include "state/MessageFeed.h"

namespace canopia {

struct JournalPlace {
    std::string id;
    std::uint64_t historySegment = 0;
    std::uint64_t historySkip = 0;
    std::uint64_t historyLines = 0;
    bool historyNote = false;
    std::uint64_t chartFile = 0;
    std::uint64_t chartBase = 0;
    std::uint64_t chartLines = 0;
};

// Where a journal that was read ends, so that the program that continues its game goes on
// writing it rather than writing it all again.
struct JournalEnd {
    JournalPlace place;
    struct Segment {
        std::uint64_t k;
        std::uint64_t lines;   // its lines up to the last one named
    };
    std::vector<Segment> segments;   // from place.historySegment on
    std::uint64_t historyBytes = 0;  // of the last of them, up to its last line named
    std::uint64_t chartBytes = 0;    // of the chart's file, up to its last row named
};

// No journal file grows past this, so every one can be read back whole.
inline constexpr std::uintmax_t kJournalFileMaxBytes = 16u << 20;

class JournalWriter {
public:
    explicit JournalWriter(std::filesystem::path folder);
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // Brings the files up to the game's history and chart and syncs them. Returns "" and then
    // place() names them, or why not; after a failure the next call begins a new journal.
    std::string update(const HistoryList& history, const ChartHistory& chart);
    const JournalPlace& place() const { return place_; }
    // Once a record naming place() is on the disk: the files no record names any more go.
    void named();
    // Goes on with the journal a game was just taken up from, its history and chart as they
    // were read; what follows the lines named there is cut off. Without history lines to go
    // on from, the next update begins a new journal.
    void resume(const JournalEnd& end, const HistoryList& history, const ChartHistory& chart);

private:
    struct State;
    std::filesystem::path folder_;
    std::unique_ptr<State> st_;
    JournalPlace place_;
};

// The records kept after continue.json, from format 3 on: continue.json is written anew only
// when a log begins, and every keep after that appends the whole record, one line, to
//
//   continue.<id>.records.<k>   the records written after the continue.json that names log k
//                               (its "records"), oldest first
//
// and syncs it: one sync of a short append instead of a file written, synced, renamed over the
// old one and the folder synced, which is most of what keeping a game after a turn costs. A
// continue takes the last whole line that reads back, else continue.json itself; a line cut
// short by a crash is never read.
class RecordLog {
public:
    RecordLog();
    ~RecordLog();
    RecordLog(const RecordLog&) = delete;
    RecordLog& operator=(const RecordLog&) = delete;

    bool isOpen() const;
    const std::string& id() const { return id_; }
    std::uint64_t number() const { return number_; }
    std::uint64_t size() const;
    // Begins log `k` of journal `id`, empty, its name synced into the folder; the journal's other
    // logs go. Only once a continue.json naming it is on the disk. "" or why not.
    std::string begin(const std::filesystem::path& folder, const std::string& id, std::uint64_t k);
    // Appends one record and syncs it; "" or why not, and the log is then closed.
    std::string append(const std::string& line);
    void close();

private:
    struct File;
    std::unique_ptr<File> file_;
    std::string id_;
    std::uint64_t number_ = 0;
};

// No record log grows past this: a continue reads it whole, and a record that would not fit is
// written as continue.json instead, which begins a new log.
inline constexpr std::uintmax_t kRecordLogMaxBytes = 1u << 20;

// The whole lines of log `k` of journal `id`, oldest first (none when there is no such file);
// "" or why it cannot be read.
std::string readRecordLog(const std::filesystem::path& folder, const std::string& id, std::uint64_t k,
                          std::vector<std::string>& lines);

// Reads the history and the chart that `place` names; "" or why not, for the player.
// `end`, when given, learns where the named lines end.
std::string readJournal(const std::filesystem::path& folder, const JournalPlace& place,
                        std::vector<std::string>& history, std::vector<ChartSample>& samples,
                        JournalEnd* end = nullptr);

// Whether a file name is one of a journal's.
bool isJournalName(const std::string& name);

// A chart sample as one flat row: ref, dayref, price, cash, then status, days, height and bar of
// each plant. A row takes a fraction of the space of an object with named keys, and a long game
// keeps thousands of them.
inline constexpr std::size_t kChartColumns = 4 + 4 * 5;
// Appends the row's JSON text.
void appendChartRow(std::string& out, const ChartSample& c);
// A row's numbers as a sample; false when one is out of its range.
bool chartSampleOf(const std::array<double, kChartColumns>& row, ChartSample& c);

} // namespace canopia
