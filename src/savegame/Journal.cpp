// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "savegame/AtomicFile.h"
#include "state/GameState.h"
#include "state/Words.h"

namespace canopia {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A chart row is four columns (ref, dayref, price, cash) and then four per plant (status, days,
// height, bar), as appendChartRow writes and chartSampleOf reads.
static_assert(kChartColumns == 4 + 4 * kSlots);

namespace {

// A history file takes at most this many lines before the next segment begins; readJournal refuses
// a skip of this many or more.
constexpr std::uint64_t kSegmentLines = 8192;
// Rows a chart file may add before a new one is written; a continue replays at most about
// this many besides the chart itself.
constexpr std::uint64_t kCompactAfter = 4096;
// Rows of the new chart file written after a turn: about 25 KB, so a turn's writes stay small.
constexpr std::size_t kChunkRows = 256;
// More added rows than any writer leaves in a chart file.
constexpr std::uint64_t kMaxAddedRows = 1u << 20;
// newId prints 16 lowercase hex digits; isId and parseName accept exactly that.
constexpr std::size_t kIdDigits = 16;

// For example, id "0123456789abcdef", kind "chart" and 3 give "continue.0123456789abcdef.chart.3",
// the shape parseName takes apart.
std::string fileName(const std::string& id, const char* kind, std::uint64_t k) {
    return "continue." + id + "." + kind + "." + std::to_string(k);
}

// Reads errno when called, so it must follow the failed call before anything else can change
// errno.
std::string failure(const char* what, const fs::path& p) { return std::string(what) + " " + p.string() + ": " + std::strerror(errno); }

// A file the journal appends to. Each write goes to the offset the file is known to end at, so
// whatever a failed write left behind is written over by the next.
class AppendFile {
public:
    AppendFile() = default;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    // fd_ starts at -1, so the move assignment's close() does nothing here.
    AppendFile(AppendFile&& o) noexcept { *this = std::move(o); }
    AppendFile& operator=(AppendFile&& o) noexcept {
        // Without this check a self-move would close the descriptor it is about to keep.
        if (this == &o) return *this;
        close();
        fd_ = std::exchange(o.fd_, -1);
        path_ = std::move(o.path_);
        size_ = o.size_;
        lines_ = o.lines_;
        dirty_ = o.dirty_;
        return *this;
    }
    ~AppendFile() { close(); }

    bool isOpen() const { return fd_ >= 0; }
    // Still in the folder and as long as written: nothing has removed or cut it since.
    bool intact() const {
        struct stat st {};
        // A link count of 0 means the file was removed; a size below size_ means it was cut. Bytes
        // past size_ are allowed, since the next append writes over them.
        return fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_nlink > 0 && static_cast<std::uint64_t>(st.st_size) >= size_;
    }
    std::uint64_t size() const { return size_; }
    std::uint64_t lines() const { return lines_; }

    // An existing file, to be appended to after its first `size` bytes (`lines` lines).
    bool reopen(const fs::path& path, std::uint64_t size, std::uint64_t lines) {
        close();
        path_ = path;
        fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        // Cutting to size drops whatever an interrupted write left past the last good line, such
        // as a half line.
        if (fd_ < 0 || ::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
            close();
            return false;
        }
        size_ = size;
        lines_ = lines;
        // Marked dirty so the next sync puts the cut on the disk.
        dirty_ = true;
        return true;
    }
    std::string create(const fs::path& path) {
        close();
        path_ = path;
        size_ = lines_ = 0;
        dirty_ = true;
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd_ < 0 ? failure("cannot write", path) : "";
    }
    std::string append(const std::string& text, std::uint64_t lines) {
        std::size_t done = 0;
        while (done < text.size()) {
            // Written at size_ plus what is done, rather than at the file's end, so a partial
            // write that fails leaves size_ unchanged and the next append overwrites it.
            const ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(size_ + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return failure("cannot write", path_);
            done += static_cast<std::size_t>(n);
        }
        size_ += text.size();
        lines_ += lines;
        dirty_ = true;
        return "";
    }
    std::string sync() {
        if (!dirty_ || fd_ < 0) return "";
        // fdatasync flushes the file's data; a new file's name reaches the disk only through a
        // sync of its folder.
        if (::fdatasync(fd_) != 0) return failure("cannot sync", path_);
        dirty_ = false;
        return "";
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    fs::path path_;
    std::uint64_t size_ = 0;
    std::uint64_t lines_ = 0;
    bool dirty_ = false;
};

void appendNumber(std::string& out, double d) {
    // A whole value below 9e15 in size is written as an integer, so 12.0 becomes "12"; 12.5 goes
    // through the JSON writer as "12.5".
    if (d == std::trunc(d) && std::fabs(d) < 9e15) {
        out += std::to_string(static_cast<std::int64_t>(d));
        return;
    }
    out += Json(d).dump();
}

// A number within [lo, hi].
template <class T>
bool within(double d, double lo, double hi, T& out) {
    // Written as a negated range test so that NaN fails it.
    if (!(d >= lo && d <= hi)) return false;
    out = static_cast<T>(d);
    return true;
}

// A whole number within [lo, hi].
template <class T>
bool wholeWithin(double d, double lo, double hi, T& out) {
    // As within, but also refusing a fraction such as 2.5.
    if (!(d >= lo && d <= hi) || d != std::trunc(d)) return false;
    out = static_cast<T>(d);
    return true;
}

// A file read whole, when it is no larger than `cap`; "" or why not.
std::string readWhole(const fs::path& path, std::uintmax_t cap, std::string& text) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // status follows symbolic links, and a status error counts as missing.
    if (ec || !fs::exists(status)) return path.filename().string() + " is missing";
    if (!fs::is_regular_file(status)) return path.filename().string() + " is not a file";
    const auto size = fs::file_size(path, ec);
    if (ec) return path.filename().string() + ": " + ec.message();
    if (size > cap) return path.filename().string() + " is too large";
    std::ifstream in(path, std::ios::binary);
    if (!in) return path.filename().string() + ": " + std::strerror(errno);
    // Read into a buffer of the size found; a file that shrank since leaves a shorter text,
    // through gcount.
    text.assign(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (in.bad()) return path.filename().string() + ": read error";
    text.resize(static_cast<std::size_t>(in.gcount()));
    return "";
}

// The next whole line of `text` from `pos`; false when no whole line is left.
bool nextLine(const std::string& text, std::size_t& pos, std::string_view& line) {
    // Text after the last newline is never returned, so a line cut short by a crash is ignored.
    const std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) return false;
    line = std::string_view(text).substr(pos, end - pos);
    pos = end + 1;
    return true;
}

bool rowOf(std::string_view line, ChartSample& c) {
    // Parsed without exceptions; broken JSON yields a discarded value, which is not an array.
    const Json row = Json::parse(line, nullptr, false);
    if (!row.is_array() || row.size() != kChartColumns) return false;
    std::array<double, kChartColumns> numbers{};
    for (std::size_t i = 0; i < kChartColumns; ++i) {
        if (!row[i].is_number()) return false;
        numbers[i] = row[i].get<double>();
    }
    return chartSampleOf(numbers, c);
}

bool isId(std::string_view id) {
    return id.size() == kIdDigits && std::all_of(id.begin(), id.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
           });
}

// A journal file's name taken apart: continue.<id>.<kind>.<k>.
struct JournalName {
    std::string id;
    std::string kind;
    std::uint64_t k = 0;
};
std::optional<JournalName> parseName(const std::string& name) {
    const std::string prefix = "continue.";
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    JournalName n;
    n.id = name.substr(prefix.size(), kIdDigits);
    // The 16 id digits must be followed by a dot and something more.
    if (!isId(n.id) || name.size() <= prefix.size() + kIdDigits + 1 || name[prefix.size() + kIdDigits] != '.')
        return std::nullopt;
    const std::string rest = name.substr(prefix.size() + kIdDigits + 1);
    const std::size_t dot = rest.find('.');
    if (dot == std::string::npos) return std::nullopt;
    n.kind = rest.substr(0, dot);
    const std::string digits = rest.substr(dot + 1);
    if (n.kind != "history" && n.kind != "chart" && n.kind != "records") return std::nullopt;
    // At most 18 digits, so stoull cannot overflow.
    if (digits.empty() || digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    n.k = std::stoull(digits);
    return n;
}

} // namespace

// No newline is added; callers end each row with one.
void appendChartRow(std::string& out, const ChartSample& c) {
    out += '[';
    appendNumber(out, c.ref);
    out += ',';
    appendNumber(out, c.dayref);
    out += ',';
    appendNumber(out, c.price);
    out += ',';
    appendNumber(out, c.cash);
    for (const PlantSample& p : c.plants) {
        out += ',';
        appendNumber(out, p.status);
        out += ',';
        appendNumber(out, p.days);
        out += ',';
        appendNumber(out, p.height);
        out += ',';
        appendNumber(out, p.bar);
    }
    out += ']';
}

bool chartSampleOf(const std::array<double, kChartColumns>& row, ChartSample& c) {
    // Each column is bounded before its cast into the sample's field; any value out of range, or
    // fractional where a whole number is asked, refuses the whole row.
    if (!wholeWithin(row[0], 0, 2e9, c.ref) || !wholeWithin(row[1], 0, 2e9, c.dayref) ||
        !within(row[2], -1e300, 1e300, c.price) || !within(row[3], -1e300, 1e300, c.cash))
        return false;
    for (std::size_t n = 0; n < c.plants.size(); ++n) {
        PlantSample& p = c.plants[n];
        const std::size_t at = 4 + 4 * n;
        // status must index Words<PlantStatus>::list, and days may run from -1 up to 32767.
        if (!wholeWithin(row[at], 0, static_cast<double>(Words<PlantStatus>::list.size() - 1), p.status) ||
            !wholeWithin(row[at + 1], -1, 32767, p.days) || !within(row[at + 2], -3e38, 3e38, p.height) ||
            !within(row[at + 3], -3e38, 3e38, p.bar))
            return false;
    }
    return true;
}

bool isJournalName(const std::string& name) { return parseName(name).has_value(); }

namespace {

// Removes the journal files of `folder` that `gone` picks; never anything else that lies there.
template <class Gone>
void removeJournalFiles(const fs::path& folder, Gone gone) {
    // Iteration errors end the sweep silently and a failed remove is ignored; symlink_status keeps
    // a symbolic link named like a journal file from being followed or removed.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<JournalName> n = parseName(it->path().filename().string());
        std::error_code kind;
        if (n && gone(*n) && fs::is_regular_file(it->symlink_status(kind)) && !kind) fs::remove(it->path(), kind);
    }
}

} // namespace

// ---- writing ----------------------------------------------------------------------------------

struct JournalWriter::State {
    std::string id;

    // The history: lines are numbered from 0 across the files of this journal.
    struct Segment {
        std::uint64_t k;
        std::uint64_t first;   // the number of its first line
    };
    // The segments still in use, oldest first; first numbers lines across all files of the
    // journal, not within one.
    std::vector<Segment> segments;
    AppendFile historyFile;             // the last segment's
    std::uint64_t lines = 0;            // history lines written
    // With base and the list's counters, update tells whether the list only grew since last time
    // or must be written again.
    std::uint64_t base = 0;             // the line where the list as last given begins
    std::uint64_t generation = 0;       // of the list written, with its counters then
    std::uint64_t appended = 0;
    std::uint64_t drops = 0;
    bool baseNoted = false;             // the list began with the note, which is not a line

    // The chart.
    AppendFile chartFile;
    // chartNumber is the file in use and chartBase its leading rows that form a whole chart; rows
    // after them are samples added since. nextChartNumber is the next unused file number.
    std::uint64_t chartNumber = 0;
    std::uint64_t chartBase = 0;
    std::uint64_t nextChartNumber = 0;
    std::uint64_t chartGeneration = 0;
    // chart.adds() as last written, so the next update appends the adds from this one plus one.
    std::uint64_t chartAdds = 0;
    // A chart file being written beside the one in use, a chunk a turn: the chart as it was when
    // it began, then what was added since.
    struct NextChart {
        std::uint64_t number = 0;
        AppendFile file;
        // base is copied when compaction starts; added collects samples appended to the file in
        // use meanwhile, to follow base.
        std::vector<ChartSample> base;
        std::size_t written = 0;
        std::vector<ChartSample> added;
    };
    std::unique_ptr<NextChart> next;

    bool newFiles = false;   // files made since the folder was last synced
    bool stale = true;       // files may lie there that no record will name again
    // The place last taken by named(); update compares against it to set stale.
    JournalPlace lastNamed;
};

JournalWriter::JournalWriter(fs::path folder) : folder_(std::move(folder)) {}
JournalWriter::~JournalWriter() = default;

namespace {

std::string newId() {
    std::random_device rd;
    // Two 32-bit draws make one 64-bit id, printed below as 16 hex digits.
    const std::uint64_t n = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    char text[kIdDigits + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(n));
    return text;
}

std::string historyLine(const std::string& entry) {
    // Invalid UTF-8 is replaced instead of throwing, and the entry becomes one JSON string on a
    // single line.
    return Json(entry).dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

std::string JournalWriter::update(const HistoryList& history, const ChartHistory& chart) {
    // Files removed or cut short under the running game cannot be appended to: all is written
    // anew.
    if (st_ && (!st_->historyFile.intact() || !st_->chartFile.intact())) st_.reset();
    if (!st_) {
        st_ = std::make_unique<State>();
        st_->id = newId();
    }
    State& st = *st_;
    std::string why = [&]() -> std::string {
        // ---- the history: what is new since the last update, or the whole list again
        std::size_t from = 0;
        // A new generation of the list, or no history file, forces the whole list to be written
        // again.
        bool rebase = st.generation != history.generation() || !st.historyFile.isOpen();
        const std::uint64_t added = history.appended() - st.appended;
        if (!rebase) {
            const bool noted = st.baseNoted || history.drops() != st.drops;
            const std::size_t kept = noted ? history.size() - 1 : history.size();
            // With 10 entries, no note and 3 appended since, from is 7 and entries 7 to 9 are
            // appended; with 12 appended and 10 kept, some were never written, so all is written
            // again.
            rebase = added > kept;
            from = history.size() - static_cast<std::size_t>(added);
        }
        if (rebase) {
            // The rewritten list begins after every line already written, in the same numbering.
            st.base = st.lines;
            st.generation = history.generation();
            st.drops = history.drops();
            st.baseNoted = false;
            from = 0;
        }
        st.appended = history.appended();
        std::string text;
        std::uint64_t count = 0;
        auto flush = [&]() -> std::string {
            if (text.empty()) return "";
            std::string w = st.historyFile.append(text, count);
            st.lines += count;
            text.clear();
            count = 0;
            return w;
        };
        for (std::size_t i = from; i < history.size(); ++i) {
            std::string line = historyLine(history[i]);
            if (line.size() > kJournalFileMaxBytes) return "a history entry is too long to keep";
            // A new segment begins when there is no file, the line count reaches kSegmentLines, or
            // the bytes would pass kJournalFileMaxBytes; the pending text goes to the old file,
            // which is synced first.
            const bool full = !st.historyFile.isOpen() || st.historyFile.lines() + count >= kSegmentLines ||
                              st.historyFile.size() + text.size() + line.size() > kJournalFileMaxBytes;
            if (full) {
                if (auto w = flush(); !w.empty()) return w;
                if (auto w = st.historyFile.sync(); !w.empty()) return w;
                const std::uint64_t k = st.segments.empty() ? 0 : st.segments.back().k + 1;
                if (auto w = st.historyFile.create(folder_ / fileName(st.id, "history", k)); !w.empty()) return w;
                // After the flush st.lines counts every line written, so it is the new segment's
                // first line.
                st.segments.push_back({k, st.lines});
                st.newFiles = true;
            }
            text += line;
            ++count;
        }
        if (auto w = flush(); !w.empty()) return w;
        // Even an empty list leaves a history file for the record to name.
        if (!st.historyFile.isOpen()) {   // an empty list in a new journal
            if (auto w = st.historyFile.create(folder_ / fileName(st.id, "history", 0)); !w.empty()) return w;
            st.segments.push_back({0, st.lines});
            st.newFiles = true;
        }

        // ---- the chart: the samples added since the last update, or the chart as a new file
        const bool chartRebase = st.chartGeneration != chart.generation() || !st.chartFile.isOpen() ||
                                 chart.adds() - st.chartAdds > ChartHistory::kRecent ||
                                 st.chartFile.size() > kJournalFileMaxBytes / 2;
        text.clear();
        count = 0;
        if (chartRebase) {
            // A compaction under way is given up; its file is left for named() to remove.
            st.next.reset();
            st.chartNumber = st.nextChartNumber++;
            if (auto w = st.chartFile.create(folder_ / fileName(st.id, "chart", st.chartNumber)); !w.empty()) return w;
            st.newFiles = true;
            for (const ChartSample& c : chart.samples()) {
                appendChartRow(text, c);
                text += '\n';
            }
            // The rows just written are the base; later rows are added samples.
            st.chartBase = chart.samples().size();
            if (auto w = st.chartFile.append(text, st.chartBase); !w.empty()) return w;
            st.chartGeneration = chart.generation();
        } else {
            for (std::uint64_t k = st.chartAdds + 1; k <= chart.adds(); ++k) {
                appendChartRow(text, chart.added(k));
                text += '\n';
                ++count;
                // Samples added while compacting also go to the new file's list, so it catches up
                // once its base is written.
                if (st.next) st.next->added.push_back(chart.added(k));
            }
            if (auto w = st.chartFile.append(text, count); !w.empty()) return w;
        }
        st.chartAdds = chart.adds();

        // A chart file that has added many rows is written anew beside it, a chunk at a time.
        if (!st.next && st.chartFile.lines() - st.chartBase > kCompactAfter) {
            st.next = std::make_unique<State::NextChart>();
            st.next->number = st.nextChartNumber++;
            st.next->base = chart.samples();
            if (auto w = st.next->file.create(folder_ / fileName(st.id, "chart", st.next->number)); !w.empty()) return w;
            st.newFiles = true;
        }
        if (st.next) {
            State::NextChart& n = *st.next;
            text.clear();
            // At most kChunkRows base rows go out per update: a base of 1000 rows takes four
            // updates, of 256, 256, 256 and 232 rows.
            const std::size_t end = std::min(n.base.size(), n.written + kChunkRows);
            for (std::size_t i = n.written; i < end; ++i) {
                appendChartRow(text, n.base[i]);
                text += '\n';
            }
            if (auto w = n.file.append(text, end - n.written); !w.empty()) return w;
            n.written = end;
            if (n.written == n.base.size()) {
                text.clear();
                for (const ChartSample& c : n.added) {
                    appendChartRow(text, c);
                    text += '\n';
                }
                // With the base written, the rows added meanwhile follow, and the file is synced
                // before it takes over.
                if (auto w = n.file.append(text, n.added.size()); !w.empty()) return w;
                if (auto w = n.file.sync(); !w.empty()) return w;
                // After the swap the old AppendFile is closed when next is reset; the old file
                // stays on disk until named() removes charts no longer named.
                std::swap(st.chartFile, n.file);
                st.chartNumber = n.number;
                st.chartBase = n.base.size();
                st.next.reset();
            }
        }

        // Data is synced before the folder, and the folder only when files were made since its
        // last sync.
        if (auto w = st.historyFile.sync(); !w.empty()) return w;
        if (auto w = st.chartFile.sync(); !w.empty()) return w;
        if (st.newFiles) {
            if (!syncPath(folder_, true)) return failure("cannot sync", folder_);
            st.newFiles = false;
        }
        return "";
    }();
    if (!why.empty()) {
        // What failed leaves these files as they were named last; a new journal begins.
        st_.reset();
        return why;
    }

    // Where the record finds it all.
    JournalPlace p;
    p.id = st.id;
    std::uint64_t first = st.base;
    // The note is not a line; when it is shown, the list's real entries are the last size minus
    // one lines.
    p.historyNote = st.baseNoted || history.drops() != st.drops;
    // With 500 lines written and a list of 101 that begins with the note, first is 400, so 100
    // lines are named.
    if (p.historyNote) first = st.lines - (history.size() - 1);
    p.historyLines = st.lines - first;
    // The segment holding the first line is the last one whose first line is not past it;
    // historySkip is the offset within it.
    const State::Segment* seg = &st.segments.front();
    for (const State::Segment& s : st.segments)
        if (s.first <= first) seg = &s;
    p.historySegment = seg->k;
    p.historySkip = first - seg->first;
    p.chartFile = st.chartNumber;
    p.chartBase = st.chartBase;
    p.chartLines = st.chartFile.lines();
    // Naming another id, first segment or chart file marks the folder for a sweep at the next
    // named().
    if (p.id != st.lastNamed.id || p.historySegment != st.lastNamed.historySegment || p.chartFile != st.lastNamed.chartFile)
        st.stale = true;
    place_ = p;
    return "";
}

void JournalWriter::named() {
    // Before any update, or after a failure, there is nothing named to act on.
    if (!st_) return;
    State& st = *st_;
    st.lastNamed = place_;
    // Segments before the named one are read by no record any more, so they leave the list.
    std::erase_if(st.segments, [&](const State::Segment& s) { return s.k < place_.historySegment; });
    if (!st.stale) return;
    st.stale = false;
    removeJournalFiles(folder_, [&](const JournalName& n) {
        // Removed: every file of another id, history files before the named segment, and any chart
        // file other than the one in use and one being compacted.
        return n.id != st.id || (n.kind == "history" && n.k < place_.historySegment) ||
               (n.kind == "chart" && n.k != place_.chartFile && !(st.next && n.k == st.next->number));
    });
}

void JournalWriter::resume(const JournalEnd& end, const HistoryList& history, const ChartHistory& chart) {
    // Any early return below leaves st_ empty, so the next update starts a new journal.
    st_.reset();
    if (end.segments.empty()) return;
    auto st = std::make_unique<State>();
    st->id = end.place.id;
    for (const JournalEnd::Segment& seg : end.segments) {
        // Line numbers restart at 0 with the first segment read, so the list's first line is
        // historySkip.
        st->segments.push_back({seg.k, st->lines});
        st->lines += seg.lines;
    }
    st->base = end.place.historySkip;
    st->baseNoted = end.place.historyNote;
    st->generation = history.generation();
    st->appended = history.appended();
    st->drops = history.drops();
    // The file is cut back to where the last record's lines end, dropping anything written after
    // them.
    if (!st->historyFile.reopen(folder_ / fileName(st->id, "history", end.segments.back().k), end.historyBytes,
                                end.segments.back().lines))
        return;
    st->chartNumber = end.place.chartFile;
    // File numbers continue after the named chart; a compaction file left from before is not
    // resumed, and named() sweeps it.
    st->nextChartNumber = end.place.chartFile + 1;
    st->chartBase = end.place.chartBase;
    st->chartGeneration = chart.generation();
    // Generations and counts come from the restored lists as they stand, so the next update
    // appends only what is added after this.
    st->chartAdds = chart.adds();
    if (!st->chartFile.reopen(folder_ / fileName(st->id, "chart", st->chartNumber), end.chartBytes, end.place.chartLines))
        return;
    place_ = end.place;
    st_ = std::move(st);
}

// ---- the record log ---------------------------------------------------------------------------

struct RecordLog::File {
    AppendFile file;
};

RecordLog::RecordLog() = default;
RecordLog::~RecordLog() = default;

bool RecordLog::isOpen() const { return file_ && file_->file.isOpen(); }

std::uint64_t RecordLog::size() const { return file_ ? file_->file.size() : 0; }

std::string RecordLog::begin(const fs::path& folder, const std::string& id, std::uint64_t k) {
    close();
    if (!isId(id)) return "its journal's name is damaged";
    auto file = std::make_unique<File>();
    // Created truncated, so a log left with the same name starts empty.
    if (std::string why = file->file.create(folder / fileName(id, "records", k)); !why.empty()) return why;
    // Appends are synced with their data only: the file's name must be on the disk first.
    if (!syncPath(folder, true)) return failure("cannot sync", folder);
    // Logs of this journal no continue.json names any more; the other journals' go with them
    // once a record names the new journal (JournalWriter::named).
    removeJournalFiles(folder, [&](const JournalName& n) { return n.kind == "records" && n.id == id && n.k != k; });
    // file_ is set only once every step worked, so a failure leaves no log open.
    file_ = std::move(file);
    id_ = id;
    number_ = k;
    return "";
}

std::string RecordLog::append(const std::string& line) {
    if (!isOpen()) return "no record log is open";
    // Each line is synced before returning; any failure closes the log, and later appends return
    // "no record log is open" until begin is called.
    std::string why = file_->file.append(line, 1);
    if (why.empty()) why = file_->file.sync();
    if (!why.empty()) close();
    return why;
}

void RecordLog::close() { file_.reset(); }

// ---- reading ----------------------------------------------------------------------------------

std::string readRecordLog(const fs::path& folder, const std::string& id, std::uint64_t k, std::vector<std::string>& lines) {
    lines.clear();
    if (!isId(id)) return "its journal's name is damaged";
    const fs::path path = folder / fileName(id, "records", k);
    std::error_code ec;
    // A missing log means no records, not an error.
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) return "";
    std::string text;
    if (auto why = readWhole(path, kRecordLogMaxBytes, text); !why.empty()) return "the records' file " + why;
    std::size_t pos = 0;
    std::string_view line;
    while (nextLine(text, pos, line)) lines.emplace_back(line);
    return "";
}

std::string readJournal(const fs::path& folder, const JournalPlace& place, std::vector<std::string>& history,
                        std::vector<ChartSample>& samples, JournalEnd* end) {
    JournalEnd found;
    found.place = place;
    if (!isId(place.id)) return "its journal's name is damaged";
    history.clear();
    samples.clear();

    // The note counts against HistoryList::kMaxEntries along with the lines.
    if (place.historyLines + (place.historyNote ? 1 : 0) > HistoryList::kMaxEntries) return "the history is too long";
    // The skip must fall within the first segment read, whose lines are fewer than kSegmentLines.
    if (place.historySkip >= kSegmentLines && place.historyLines > 0) return "the history's place is damaged";
    if (place.historyNote) history.emplace_back(HistoryList::kDroppedNote);
    std::uint64_t skip = place.historySkip;
    std::uint64_t need = place.historyLines;
    std::string text;
    // Reads segment after segment until every named line is found; skipped lines count in read but
    // are not kept.
    for (std::uint64_t k = place.historySegment; need > 0; ++k) {
        const fs::path path = folder / fileName(place.id, "history", k);
        if (auto why = readWhole(path, kJournalFileMaxBytes, text); !why.empty()) return "the history's file " + why;
        std::size_t pos = 0;
        std::string_view line;
        std::uint64_t read = 0;
        while (need > 0 && nextLine(text, pos, line)) {
            ++read;
            if (skip > 0) {
                --skip;
                continue;
            }
            const Json entry = Json::parse(line, nullptr, false);
            if (!entry.is_string()) return "the history's file " + path.filename().string() + " is damaged at line " + std::to_string(read);
            history.push_back(entry.get<std::string>());
            --need;
        }
        // A skip not used up, or a segment with no whole line while lines are still needed, means
        // a file ends early.
        if (skip > 0 || (need > 0 && read == 0)) return "the history's file " + path.filename().string() + " ends early";
        found.segments.push_back({k, read});
        // historyBytes is the offset just past the last line needed, where resume cuts the last
        // segment and appends.
        found.historyBytes = pos;
    }

    // The bounds the place gives are checked before the file is read.
    if (place.chartBase > 4 * ChartHistory::kMaxSamples) return "the chart history is too long";
    // A chartBase of 100 with chartLines of 90 is damaged, and so is more than kMaxAddedRows rows
    // after the base.
    if (place.chartLines < place.chartBase || place.chartLines - place.chartBase > kMaxAddedRows)
        return "the chart history's place is damaged";
    const fs::path path = folder / fileName(place.id, "chart", place.chartFile);
    if (auto why = readWhole(path, kJournalFileMaxBytes, text); !why.empty()) return "the chart's file " + why;
    std::vector<ChartSample> base;
    ChartHistory chart;
    std::size_t pos = 0;
    std::string_view line;
    for (std::uint64_t i = 0; i < place.chartLines; ++i) {
        ChartSample c;
        if (!nextLine(text, pos, line)) return "the chart's file " + path.filename().string() + " ends early";
        if (!rowOf(line, c)) return "chart sample " + std::to_string(i + 1) + " is damaged";
        if (i < place.chartBase) {
            base.push_back(c);
            // The base is handed over when its last row is read; with a chartBase of 0, restore is
            // never called and every row is added.
            if (i + 1 == place.chartBase) chart.restore(std::move(base));
        } else {
            chart.add(c);
        }
    }
    samples = chart.samples();
    // chartBytes is where the last named row ends; resume cuts the chart file there.
    found.chartBytes = pos;
    if (end) *end = std::move(found);
    return "";
}

} // namespace canopia
