// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/Snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "savegame/FolderLock.h"
#include "savegame/AtomicFile.h"
#include "savegame/SaveFolder.h"
#include "state/Fields.h"

namespace canopia {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

Json toJson(FieldValue&& v) {
    struct Visit {
        Json operator()(std::nullptr_t) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(double d) const {
            // Whole numbers as integers, so the file reads as the game shows them.
            if (d == std::trunc(d) && std::fabs(d) < 9e15) return static_cast<std::int64_t>(d);
            return d;
        }
        Json operator()(std::string& s) const { return std::move(s); }
        Json operator()(FieldList& l) const { return std::move(l); }
    };
    return std::visit(Visit{}, v);
}

// Writes JSON text as the library's own dump does, value by value, into one string: the text
// comes out as the dump of the whole tree would be, without the tree, and without the buffers
// a dump sets up each time.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out)
        : out_(out), serializer_(nlohmann::detail::output_adapter<char>(out), ' ', Json::error_handler_t::replace) {}
    JsonWriter& operator<<(const Json& value) {
        serializer_.dump(value, false, false, 0);
        return *this;
    }
    JsonWriter& operator<<(const char* text) {
        out_ += text;
        return *this;
    }
    JsonWriter& operator<<(char c) {
        out_ += c;
        return *this;
    }

private:
    std::string& out_;
    nlohmann::detail::serializer<Json> serializer_;
};

bool sameSample(const ChartSample& a, const ChartSample& b) {
    if (a.ref != b.ref || a.dayref != b.dayref || a.price != b.price || a.cash != b.cash) return false;
    for (std::size_t i = 0; i < a.plants.size(); ++i) {
        const PlantSample& x = a.plants[i];
        const PlantSample& y = b.plants[i];
        if (x.status != y.status || x.days != y.days || x.height != y.height || x.bar != y.bar) return false;
    }
    return true;
}

// The chart rows as text, kept from one snapshot to the next: the history only grows by a turn
// between two writes, so writing all of it again each turn would cost a long game milliseconds.
// The rows already written are compared with the history (a cheap pass), and only those after
// the first difference are written again; any change at all (a thinning, another game) is
// therefore caught.
class ChartRowsText {
public:
    const std::string& rows(const std::vector<ChartSample>& samples) {
        std::size_t same = 0;
        while (same < kept_.size() && same < samples.size() && sameSample(kept_[same], samples[same])) ++same;
        kept_.resize(same);
        ends_.resize(same);
        text_.resize(same == 0 ? 0 : ends_.back());
        if (same == samples.size()) return text_;
        for (std::size_t k = same; k < samples.size(); ++k) {
            if (k > 0) text_ += ',';
            appendChartRow(text_, samples[k]);
            kept_.push_back(samples[k]);
            ends_.push_back(text_.size());
        }
        return text_;
    }

private:
    std::vector<ChartSample> kept_;
    std::vector<std::size_t> ends_;   // where each row's text ends
    std::string text_;
};

// The fields a snapshot restores, in the order of their keys (the order the file holds them),
// each with its key already written as JSON, and the places of all fields by key.
struct RestoredFields {
    struct Entry {
        const Field* field;
        std::size_t place;     // in the field table
        std::string keyText;   // "key":
    };
    std::vector<Entry> byKey;
    // Every field by its key (the keys are unique).
    std::unordered_map<std::string_view, std::size_t> place;
    std::vector<std::size_t> inOrder;   // a restored field's position in byKey, by its place

    RestoredFields() {
        const std::vector<Field>& all = fields();
        for (std::size_t i = 0; i < all.size(); ++i) {
            place.emplace(all[i].key, i);
            if (all[i].restore) byKey.push_back({&all[i], i, Json(all[i].key).dump() + ":"});
        }
        std::sort(byKey.begin(), byKey.end(), [](const Entry& a, const Entry& b) { return a.field->key < b.field->key; });
        inOrder.resize(all.size());
        for (std::size_t k = 0; k < byKey.size(); ++k) inOrder[byKey[k].place] = k;
    }
    std::optional<std::size_t> find(std::string_view key) const {
        const auto it = place.find(key);
        if (it == place.end()) return std::nullopt;
        return it->second;
    }
};

const RestoredFields& restoredFields() {
    static const RestoredFields table;
    return table;
}

// Reads the snapshot's JSON as it streams past the parser and keeps only what the checks look
// at: no tree of the whole text is built. What it keeps is what the tree would give: a key
// given twice counts with its last value, and of the keys a snapshot must not hold, the first
// in key order is the one named.
class SnapshotReader {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    SnapshotReader() : values(fields().size()) {}

    bool rootIsObject = false;
    bool formatIsOurs = false;   // "format" is there and is this format's name
    Json version;                // scalars as given; an object or a list as an empty one
    Json draws;
    std::optional<std::string> unknownPart;

    bool fieldsIsObject = false;
    // By the field's place in the table: whether its key came, and its value as the field table
    // reads values (none for what no field ever holds).
    struct Value {
        bool given = false;
        bool valid = false;
        bool tooLong = false;   // a text longer than any field holds, not kept
        FieldValue value;
    };
    std::vector<Value> values;
    std::optional<std::string> unknownValue;

    // The record's names of its journal (format 2), in the order of kJournalKeys; scalars as
    // given, an object or a list as an empty one.
    static constexpr std::array<std::string_view, 8> kJournalKeys = {
        "chartBase", "chartFile", "chartLines", "historyLines", "historyNote", "historySegment", "historySkip", "journal"};
    std::array<std::optional<Json>, kJournalKeys.size()> journal;
    std::optional<Json> records;   // format 3: the record log that follows

    bool chartGiven = false;
    bool chartIsList = false;
    std::size_t chartRows = 0;
    std::size_t firstDamagedRow = 0;   // counted from 1; 0 while none is
    std::vector<ChartSample> samples;

    // The parser's events: each says "go on".
    bool null() { return scalar(Scalar::Null); }
    bool boolean(bool b) { return scalar(Scalar::Bool, b); }
    bool number_integer(number_integer_t i) {
        if (here_ == In::Row) return number(static_cast<double>(i));
        return scalar(Scalar::Integer, false, static_cast<double>(i), i);
    }
    bool number_unsigned(number_unsigned_t u) {
        if (here_ == In::Row) return number(static_cast<double>(u));
        return scalar(Scalar::Unsigned, false, static_cast<double>(u), 0, u);
    }
    bool number_float(number_float_t d, const string_t&) {
        if (here_ == In::Row) return number(d);
        return scalar(Scalar::Float, false, d);
    }
    bool string(string_t& s) { return scalar(Scalar::String, false, 0, 0, 0, &s); }
    bool binary(binary_t&) { return scalar(Scalar::Null); }   // never in JSON text
    bool start_object(std::size_t) { return open(false); }
    bool start_array(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(string_t& k) {
        if (here_ == In::Fields) {
            // The game writes the keys in order, so the one after the last is tried first.
            const std::vector<RestoredFields::Entry>& byKey = restoredFields().byKey;
            if (nextKey_ < byKey.size() && byKey[nextKey_].field->key == k) {
                value_ = &values[byKey[nextKey_].place];
                value_->given = true;
                value_->valid = value_->tooLong = false;
                ++nextKey_;
            } else {
                fieldKey(k);
            }
        } else if (here_ == In::Root) {
            startPart(k);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // What a value is part of: the root object, the fields, a field's list, the chart, a row.
    enum class In : unsigned char { Nothing, Top, Root, Fields, List, Chart, Row };
    enum class Part : unsigned char { Unknown, Format, Version, Fields, Chart, Draws, Journal, Records };
    static constexpr int kTracked = 3;   // nothing deeper than a row's numbers is looked at

    struct Scalar {
        enum Kind { Null, Bool, Integer, Unsigned, Float, String };
        static Json json(Kind kind, bool b, double d, std::int64_t i, std::uint64_t u, const string_t* s) {
            switch (kind) {
            case Null: break;
            case Bool: return b;
            case Integer: return i;
            case Unsigned: return u;
            case Float: return d;
            case String: return *s;
            }
            return nullptr;
        }
    };

    // A key of the fields out of the order the game writes.
    [[gnu::noinline]] void fieldKey(const std::string& k) {
        const RestoredFields& table = restoredFields();
        const std::optional<std::size_t> at = table.find(k);
        const bool restored = at && fields()[*at].restore;
        value_ = at ? &values[*at] : nullptr;
        // Where a key was changed, the next is the one after it.
        nextKey_ = restored ? table.inOrder[*at] + 1 : nextKey_ + 1;
        if (!restored && (!unknownValue || k < *unknownValue)) unknownValue = k;
        if (value_) {
            value_->given = true;
            value_->valid = value_->tooLong = false;
        }
    }

    [[gnu::noinline]] void startPart(const std::string& k) {
        if (k == "format") {
            part_ = Part::Format;
            formatIsOurs = false;
        } else if (k == "version") {
            part_ = Part::Version;
            version = nullptr;
        } else if (k == "fields") {
            part_ = Part::Fields;
            fieldsIsObject = false;
            for (Value& v : values) v.given = v.valid = false;
            unknownValue.reset();
            nextKey_ = 0;
        } else if (k == "chart") {
            part_ = Part::Chart;
            chartGiven = true;
            chartIsList = false;
            chartRows = 0;
            firstDamagedRow = 0;
            samples.clear();
        } else if (k == "draws") {
            part_ = Part::Draws;
            draws = nullptr;
        } else if (k == "records") {
            part_ = Part::Records;
            records = nullptr;
        } else if (const auto at = std::find(kJournalKeys.begin(), kJournalKeys.end(), k); at != kJournalKeys.end()) {
            part_ = Part::Journal;
            journalAt_ = static_cast<std::size_t>(at - kJournalKeys.begin());
            journal[journalAt_] = nullptr;
        } else {
            part_ = Part::Unknown;
            if (!unknownPart || k < *unknownPart) unknownPart = k;
        }
    }

    void damagedRow() {
        ++chartRows;
        if (firstDamagedRow == 0) firstDamagedRow = chartRows;
    }

    bool number(double d) {
        if (columns_ < kChartColumns) row_[columns_] = d;
        ++columns_;
        return true;
    }

    bool scalar(Scalar::Kind kind, bool b = false, double d = 0, std::int64_t i = 0, std::uint64_t u = 0,
                string_t* s = nullptr) {
        switch (here_) {
        case In::Nothing: case In::Top: break;
        case In::Root:
            if (part_ == Part::Format) formatIsOurs = kind == Scalar::String && *s == kSnapshotFormat;
            else if (part_ == Part::Version) version = Scalar::json(kind, b, d, i, u, s);
            else if (part_ == Part::Draws) draws = Scalar::json(kind, b, d, i, u, s);
            else if (part_ == Part::Journal) journal[journalAt_] = Scalar::json(kind, b, d, i, u, s);
            else if (part_ == Part::Records) records = Scalar::json(kind, b, d, i, u, s);
            break;
        case In::Fields:
            if (!value_) break;
            value_->valid = kind != Scalar::Null;
            value_->tooLong = kind == Scalar::String && s->size() > kMaxTextLength;
            if (kind == Scalar::Bool) value_->value = b;
            else if (value_->tooLong) value_->valid = false;
            else if (kind == Scalar::String) value_->value = *s;
            else if (kind != Scalar::Null) value_->value = d;
            break;
        case In::List:
            if (kind == Scalar::String && s->size() > kMaxTextLength) value_->tooLong = true;
            if (kind == Scalar::String && !value_->tooLong) list_.push_back(*s);
            else listHolds_ = false;
            break;
        case In::Chart: damagedRow(); break;
        case In::Row:
            rowHolds_ = false;   // not a number
            ++columns_;
            break;
        }
        return true;
    }

    bool open(bool list) {
        In inside = In::Nothing;
        switch (here_) {
        case In::Nothing: break;
        case In::Top:
            rootIsObject = !list;
            inside = list ? In::Nothing : In::Root;
            break;
        case In::Root:
            switch (part_) {
            case Part::Format: formatIsOurs = false; break;
            case Part::Version: version = list ? Json::array() : Json::object(); break;
            case Part::Draws: draws = list ? Json::array() : Json::object(); break;
            case Part::Journal: journal[journalAt_] = list ? Json::array() : Json::object(); break;
            case Part::Records: records = list ? Json::array() : Json::object(); break;
            case Part::Fields:
                fieldsIsObject = !list;
                inside = list ? In::Nothing : In::Fields;
                break;
            case Part::Chart:
                chartIsList = list;
                inside = list ? In::Chart : In::Nothing;
                break;
            case Part::Unknown: break;
            }
            break;
        case In::Fields:
            if (!value_) break;
            if (list) {
                list_.clear();
                listHolds_ = true;
                inside = In::List;
            }
            break;
        case In::List: listHolds_ = false; break;
        case In::Chart:
            if (list) {
                columns_ = 0;
                rowHolds_ = true;
                inside = In::Row;
            } else {
                damagedRow();
            }
            break;
        case In::Row:
            rowHolds_ = false;
            ++columns_;
            break;
        }
        ++depth_;
        if (depth_ <= kTracked) in_[static_cast<std::size_t>(depth_)] = inside;
        here_ = inside;
        return true;
    }

    bool close() {
        const In closing = here_;
        --depth_;
        here_ = depth_ == 0 ? In::Top : depth_ <= kTracked ? in_[static_cast<std::size_t>(depth_)] : In::Nothing;
        if (closing == In::List) {
            value_->valid = listHolds_ && !value_->tooLong;
            if (value_->valid) value_->value = std::move(list_);
            list_ = FieldList{};
        } else if (closing == In::Row) {
            ChartSample c;
            if (!rowHolds_ || columns_ != kChartColumns || !chartSampleOf(row_, c)) {
                damagedRow();
            } else {
                ++chartRows;
                if (firstDamagedRow == 0 && chartRows <= 4 * ChartHistory::kMaxSamples) samples.push_back(c);
            }
        }
        return true;
    }

    int depth_ = 0;
    std::array<In, kTracked + 1> in_{};
    In here_ = In::Top;                  // what the next value is part of
    Part part_ = Part::Unknown;
    std::size_t journalAt_ = 0;
    Value* value_ = nullptr;             // the field whose value comes next
    std::size_t nextKey_ = 0;            // the key expected next in the fields, in byKey
    FieldList list_;
    bool listHolds_ = true;              // only texts so far
    std::array<double, kChartColumns> row_{};
    std::size_t columns_ = 0;
    bool rowHolds_ = true;               // only numbers so far
};

} // namespace

namespace {

// The one field a record of format 2 leaves to its journal.
constexpr std::string_view kHistoryKey = "history";

// The record's names of its journal, checked; "" or why not.
std::string journalPlace(const std::array<std::optional<Json>, SnapshotReader::kJournalKeys.size()>& given, JournalPlace& p) {
    std::uint64_t* numbers[] = {&p.chartBase, &p.chartFile, &p.chartLines, &p.historyLines, nullptr, &p.historySegment, &p.historySkip, nullptr};
    for (std::size_t k = 0; k < given.size(); ++k) {
        const std::string key(SnapshotReader::kJournalKeys[k]);
        if (!given[k]) return "the value of " + key + " is missing";
        const Json& v = *given[k];
        if (numbers[k]) {
            if (!v.is_number_integer() || v.get<std::int64_t>() < 0) return "the value of " + key + " is damaged";
            *numbers[k] = v.get<std::uint64_t>();
        } else if (key == "historyNote") {
            if (!v.is_boolean()) return "the value of " + key + " is damaged";
            p.historyNote = v.get<bool>();
        } else {
            if (!v.is_string()) return "the value of " + key + " is damaged";
            p.id = v.get<std::string>();
        }
    }
    return "";
}

// `"fields":{...}` with every restored field, the history only when `withHistory`.
void writeFields(JsonWriter& w, std::string& out, const Game& g, bool withHistory) {
    w << "\"fields\":{";
    bool first = true;
    for (const RestoredFields::Entry& e : restoredFields().byKey) {
        if (!withHistory && e.field->key == kHistoryKey) continue;
        if (!first) w << ',';
        first = false;
        out += e.keyText;
        w << toJson(e.field->read(g.s));
    }
    w << '}';
}

} // namespace

std::string snapshotText(const Game& g, long earlierDraws) {
    // One per thread: the comparison of the rows lets games share it, but not threads.
    thread_local ChartRowsText rows;
    const std::string& chart = rows.rows(g.history.samples());
    // The parts in the order of their keys, as the library writes an object.
    std::string out;
    out.reserve(chart.size() + 16384);
    out += "{\"chart\":[";
    out += chart;
    out += "],\"draws\":";
    JsonWriter w(out);
    w << Json(g.rng.draws() + earlierDraws) << ',';
    writeFields(w, out, g, true);
    w << ",\"format\":" << Json(kSnapshotFormat) << ",\"version\":" << Json(kWholeSnapshotVersion) << "}\n";
    return out;
}

std::string recordText(const Game& g, long earlierDraws, const JournalPlace& place, std::uint64_t records) {
    std::string out;
    out.reserve(16384);
    JsonWriter w(out);
    // The parts in the order of their keys, as the library writes an object.
    w << "{\"chartBase\":" << Json(place.chartBase) << ",\"chartFile\":" << Json(place.chartFile)
      << ",\"chartLines\":" << Json(place.chartLines) << ",\"draws\":" << Json(g.rng.draws() + earlierDraws) << ',';
    writeFields(w, out, g, false);
    w << ",\"format\":" << Json(kSnapshotFormat) << ",\"historyLines\":" << Json(place.historyLines)
      << ",\"historyNote\":" << Json(place.historyNote) << ",\"historySegment\":" << Json(place.historySegment)
      << ",\"historySkip\":" << Json(place.historySkip) << ",\"journal\":" << Json(place.id)
      << ",\"records\":" << Json(records) << ",\"version\":" << Json(kSnapshotVersion) << "}\n";
    return out;
}

namespace {

// A record read from a record log: it must be one of that log's.
struct LogLine {
    std::string id;
    std::uint64_t records;
};

SnapshotRead parseRecord(std::string_view text, const fs::path& folder, const LogLine* line) {
    SnapshotRead r;
    r.outcome = SnapshotRead::Outcome::Refused;
    if (text.size() > kSnapshotMaxBytes) {
        r.why = "the file is too large";
        return r;
    }
    SnapshotReader in;
    if (!Json::sax_parse(text.begin(), text.end(), &in)) {
        r.why = "the file is damaged (not whole JSON)";
        return r;
    }
    if (!in.rootIsObject || !in.formatIsOurs) {
        r.why = "it is not a Canopia snapshot";
        return r;
    }
    const Json& version = in.version;
    if (!version.is_number_integer()) {
        r.why = "it has no format version";
        return r;
    }
    if (version.get<std::int64_t>() > kSnapshotVersion) {
        r.why = "it was written by a newer Canopia (format " + version.dump() + ", this one reads " +
                std::to_string(kSnapshotVersion) + ")";
        return r;
    }
    // Every earlier format is read: what it lacks is what later versions added.
    const std::int64_t fileVersion = version.get<std::int64_t>();
    if (fileVersion < kWholeSnapshotVersion) {
        r.why = "its format " + version.dump() + " is not one this Canopia reads";
        return r;
    }
    if (line && fileVersion < kRecordLogVersion) {
        r.why = "it is another log's record";
        return r;
    }
    // Format 1 holds the chart itself, format 2 names its journal instead.
    const bool whole = version.get<std::int64_t>() == kWholeSnapshotVersion;
    std::optional<std::string> unknownPart = in.unknownPart;
    auto unknown = [&](std::string_view key) {
        if (!unknownPart || key < *unknownPart) unknownPart = std::string(key);
    };
    for (std::size_t k = 0; k < in.journal.size(); ++k)
        if (whole && in.journal[k]) unknown(SnapshotReader::kJournalKeys[k]);
    if (!whole && in.chartGiven) unknown("chart");
    if (fileVersion < kRecordLogVersion && in.records) unknown("records");
    if (unknownPart) {
        r.why = "it holds an unknown part: " + *unknownPart;
        return r;
    }

    if (!in.fieldsIsObject) {
        r.why = "it holds no game";
        return r;
    }
    auto snap = std::make_optional<Snapshot>();
    if (!whole) {
        const std::size_t historyPlace = *restoredFields().find(kHistoryKey);
        SnapshotReader::Value& history = in.values[historyPlace];
        if (history.given) {
            r.why = "it holds an unknown value: " + std::string(kHistoryKey);
            return r;
        }
        JournalPlace place;
        std::string why = journalPlace(in.journal, place);
        std::uint64_t records = 0;
        if (why.empty() && fileVersion >= kRecordLogVersion) {
            if (!in.records) why = "the value of records is missing";
            else if (!in.records->is_number_integer() || in.records->get<std::int64_t>() < 0) why = "the value of records is damaged";
            else records = in.records->get<std::uint64_t>();
        }
        if (why.empty() && line && (line->id != place.id || line->records != records)) why = "it is another log's record";
        if (why.empty() && folder.empty()) why = "its history and chart are not at hand";
        if (why.empty() && !line && fileVersion >= kRecordLogVersion) {
            // The newest record that reads back whole wins; one cut short or damaged by a crash
            // leaves the one before it, and continue.json is the oldest.
            std::vector<std::string> lines;
            why = readRecordLog(folder, place.id, records, lines);
            const LogLine log{place.id, records};
            for (auto it = lines.rbegin(); why.empty() && it != lines.rend(); ++it) {
                SnapshotRead later = parseRecord(*it, folder, &log);
                if (!later.snapshot) continue;
                later.snapshot->recordLog = records;
                return later;
            }
        }
        snap->recordLog = records;
        FieldList entries;
        JournalEnd end;
        if (why.empty()) why = readJournal(folder, place, entries, snap->samples, &end);
        snap->journal = std::move(end);
        if (!why.empty()) {
            r.why = why;
            return r;
        }
        history.given = history.valid = true;
        history.value = std::move(entries);
    }
    // A field whose check reads another one (the humidity needs the humidifier on) may come
    // before it in the table: what is refused once is tried again when all the rest is in.
    std::vector<std::pair<const Field*, const FieldValue*>> later;
    const std::vector<Field>& all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Field& f = all[i];
        if (!f.restore) continue;
        const SnapshotReader::Value& given = in.values[i];
        if (!given.given && f.since > fileVersion) {
            // Added after the file was written: the field starts as a fresh record has it.
            if (f.whenMissing && !f.restore(snap->s, *f.whenMissing).empty()) later.emplace_back(&f, &*f.whenMissing);
            continue;
        }
        if (!given.given) {
            r.why = "the value of " + f.key + " is missing";
            return r;
        }
        if (!given.valid) {
            r.why = "the value of " + f.key + " is refused: " +
                    (given.tooLong ? "longer than " + std::to_string(kMaxTextLength) + " characters"
                                   : std::string("not a value of this field"));
            return r;
        }
        if (!f.restore(snap->s, given.value).empty()) later.emplace_back(&f, &given.value);
    }
    for (const auto& [f, value] : later) {
        if (std::string why = f->restore(snap->s, *value); !why.empty()) {
            r.why = "the value of " + f->key + " is refused: " + why;
            return r;
        }
    }
    if (in.unknownValue) {
        r.why = "it holds an unknown value: " + *in.unknownValue;
        return r;
    }

    if (whole) {
        if (!in.chartIsList) {
            r.why = "the chart history is not a list";
            return r;
        }
        if (in.chartRows > 4 * ChartHistory::kMaxSamples) {
            r.why = "the chart history is too long";
            return r;
        }
        if (in.firstDamagedRow != 0) {
            r.why = "chart sample " + std::to_string(in.firstDamagedRow) + " is damaged";
            return r;
        }
        snap->samples = std::move(in.samples);
    }
    const Json& draws = in.draws;
    if (!draws.is_number_integer() || draws.get<std::int64_t>() < 0) {
        r.why = "the count of draws is damaged";
        return r;
    }
    snap->draws = static_cast<long>(draws.get<std::int64_t>());
    r.outcome = SnapshotRead::Outcome::Read;
    r.snapshot = std::move(snap);
    return r;
}

} // namespace

SnapshotRead parseSnapshot(std::string_view text, const fs::path& folder) { return parseRecord(text, folder, nullptr); }

void applySnapshot(Game& g, Snapshot&& snapshot) {
    g.s = std::move(snapshot.s);
    g.history.restore(std::move(snapshot.samples));
    g.resumeTurns();
    // Taken up again, the game is the one kept: only playing it on replaces that. Whether it
    // was saved after its last turn is not known, so a load asks before replacing it.
    g.began();
    g.turnsSinceSave = g.s.main.ref != 0;
}

bool worthContinuing(const GameState& s) { return s.main.level != 0 || s.gameOver; }

bool worthKeeping(const Game& g) { return g.played && worthContinuing(g.s); }

namespace {

// What tells one file from another that took its name: all zero when there is none.
std::array<std::int64_t, 5> identity(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {static_cast<std::int64_t>(st.st_dev), static_cast<std::int64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_ctim.tv_sec), static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

} // namespace

// A writer killed between making its temporary file and the rename leaves the file behind; it
// is never read, and the next write takes it away. Only names this writer makes are touched.
SnapshotFile::SnapshotFile(fs::path folder, std::size_t maxBytes) : folder_(std::move(folder)), maxBytes_(maxBytes) {}
SnapshotFile::SnapshotFile(fs::path folder, std::string whyNoFolder, std::size_t maxBytes)
    : folder_(std::move(folder)), whyNoFolder_(std::move(whyNoFolder)), maxBytes_(maxBytes) {}
SnapshotFile::~SnapshotFile() = default;
SnapshotFile::SnapshotFile(SnapshotFile&&) noexcept = default;
SnapshotFile& SnapshotFile::operator=(SnapshotFile&&) noexcept = default;

std::string SnapshotFile::write(const std::string& text) {
    // Without a per-user folder nothing is written, least of all in whatever folder the
    // program was started in.
    if (folder_.empty()) return whyNoFolder_.empty() ? kNoGameFolder : whyNoFolder_;
    // A file the reader would refuse is no game kept.
    if (text.size() > maxBytes_) return "the game is too large to keep (" + std::to_string(text.size()) + " bytes)";
    if (std::string why = keepUnreadable(); !why.empty()) return why;
    // The record log the file named until now is followed no more.
    if (log_) log_->close();
    return replaceFileAtomically(folder_, kSnapshotFile, text);
}

std::string SnapshotFile::keep(const Game& g, long earlierDraws) {
    if (!worthKeeping(g)) return "";
    if (folder_.empty()) return whyNoFolder_.empty() ? kNoGameFolder : whyNoFolder_;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot make the folder " + folder_.string() + ": " + ec.message();
    // The journal is appended to before the record is replaced: both only by the program that
    // holds the folder.
    if (std::string why = folderLock(folder_).take(); !why.empty()) return why;
    if (!journal_) journal_ = std::make_unique<JournalWriter>(folder_);
    if (std::string why = journal_->update(g.s.feed.history, g.history); !why.empty()) return why;
    const JournalPlace& place = journal_->place();
    if (!log_) log_ = std::make_unique<RecordLog>();
    if (log_->isOpen() && log_->id() == place.id && written_[1] != 0 && identity(file()) == written_) {
        const std::string line = recordText(g, earlierDraws, place, log_->number());
        if (log_->size() + line.size() <= std::min<std::uintmax_t>(kRecordLogMaxBytes, maxBytes_) && log_->append(line).empty()) {
            journal_->named();
            return "";
        }
        // Full, or the append failed: continue.json takes the record and a new log begins.
    }
    const std::uint64_t k = ++logNumber_;
    if (std::string why = write(recordText(g, earlierDraws, place, k)); !why.empty()) return why;
    written_ = identity(file());
    journal_->named();
    // Without a log the next keep writes continue.json again, as slowly as before but as safely.
    (void)log_->begin(folder_, place.id, k);
    return "";
}

std::string SnapshotFile::keepUnreadable() {
    if (fileIsReadable_) return "";
    if (read().outcome != SnapshotRead::Outcome::Refused) {
        fileIsReadable_ = true;
        return "";
    }
    std::ifstream in(file(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::string why = in.bad() ? std::string("cannot read it: ") + std::strerror(errno) : "";
    if (why.empty()) why = replaceFileAtomically(folder_, kSnapshotCopy, bytes);
    if (!why.empty()) return "cannot keep a copy of " + file().string() + ", which cannot be continued: " + why;
    fileIsReadable_ = true;   // the copy holds it; the next write may replace it
    return "";
}

SnapshotRead SnapshotFile::read() const {
    SnapshotRead r;
    if (folder_.empty()) {
        r.outcome = SnapshotRead::Outcome::Refused;
        r.why = whyNoFolder_.empty() ? kNoGameFolder : whyNoFolder_;
        return r;
    }
    std::error_code ec;
    const fs::path path = file();
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        // Nothing kept, unless the folder itself is something else.
        const fs::file_status where = fs::status(folder_, ec);
        if (where.type() == fs::file_type::not_found || fs::is_directory(where)) return r;
        r.outcome = SnapshotRead::Outcome::Refused;
        r.why = ec ? ec.message() : folder_.string() + " is not a folder";
        return r;
    }
    r.outcome = SnapshotRead::Outcome::Refused;
    if (ec) {
        r.why = ec.message();
        return r;
    }
    if (!fs::is_regular_file(status)) {
        r.why = "it is not a file";
        return r;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes_) {
        r.why = ec ? ec.message() : "the file is too large";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.why = std::strerror(errno);
        return r;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        r.why = "read error";
        return r;
    }
    return parseSnapshot(text, folder_);
}

void SnapshotFile::takeUp(Game& g, Snapshot&& snapshot) {
    std::optional<JournalEnd> end = std::move(snapshot.journal);
    // A log this program begins must not take the number of one a continue.json may still name.
    logNumber_ = std::max(logNumber_, snapshot.recordLog);
    applySnapshot(g, std::move(snapshot));
    if (!end || folder_.empty()) return;
    if (!journal_) journal_ = std::make_unique<JournalWriter>(folder_);
    journal_->resume(*end, g.s.feed.history, g.history);
}

bool SnapshotFile::offers() const {
    const SnapshotRead r = read();
    return r.snapshot && !r.snapshot->lost();
}

} // namespace canopia
