#include "savegame/Snapshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "savegame/SaveFolder.h"
#include "state/Fields.h"

namespace canopia {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// A chart sample is one flat row: ref, dayref, price, cash, then status, days, height and bar
// of each plant. A row takes a fraction of the space of an object with named keys, and a long
// game keeps thousands of them.
constexpr std::size_t kSampleColumns = 4 + 4 * kSlots;

Json toJson(const FieldValue& v) {
    struct Visit {
        Json operator()(std::nullptr_t) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(double d) const {
            // Whole numbers as integers, so the file reads as the game shows them.
            if (d == std::trunc(d) && std::fabs(d) < 9e15) return static_cast<std::int64_t>(d);
            return d;
        }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(const FieldList& l) const { return l; }
    };
    return std::visit(Visit{}, v);
}

// A JSON value as the field table reads values; nullopt for what no field ever holds.
std::optional<FieldValue> fromJson(const Json& j) {
    if (j.is_boolean()) return FieldValue(j.get<bool>());
    if (j.is_number()) return FieldValue(j.get<double>());
    if (j.is_string()) return FieldValue(j.get<std::string>());
    if (j.is_array()) {
        FieldList list;
        list.reserve(j.size());
        for (const Json& item : j) {
            if (!item.is_string()) return std::nullopt;
            list.push_back(item.get<std::string>());
        }
        return FieldValue(std::move(list));
    }
    return std::nullopt;
}

Json sampleRow(const ChartSample& c) {
    Json row = Json::array({c.ref, c.dayref, c.price, c.cash});
    for (const PlantSample& p : c.plants) {
        row.push_back(p.status);
        row.push_back(p.days);
        row.push_back(p.height);
        row.push_back(p.bar);
    }
    return row;
}

// A number within [lo, hi] at row[i].
template <class T>
bool finiteAt(const Json& row, std::size_t i, double lo, double hi, T& out) {
    const Json& v = row[i];
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) return false;
    out = static_cast<T>(d);
    return true;
}

// A whole number within [lo, hi] at row[i].
template <class T>
bool wholeAt(const Json& row, std::size_t i, double lo, double hi, T& out) {
    double d = 0;
    if (!finiteAt(row, i, lo, hi, d) || d != std::trunc(d)) return false;
    out = static_cast<T>(d);
    return true;
}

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
        for (std::size_t k = same; k < samples.size(); ++k) {
            if (k > 0) text_ += ',';
            text_ += sampleRow(samples[k]).dump(-1, ' ', false, Json::error_handler_t::replace);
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

std::string readSamples(const Json& chart, std::vector<ChartSample>& out) {
    if (!chart.is_array()) return "the chart history is not a list";
    if (chart.size() > 4 * ChartHistory::kMaxSamples) return "the chart history is too long";
    out.reserve(chart.size());
    for (std::size_t k = 0; k < chart.size(); ++k) {
        const Json& row = chart[k];
        auto why = [k] { return "chart sample " + std::to_string(k + 1) + " is damaged"; };
        if (!row.is_array() || row.size() != kSampleColumns) return why();
        ChartSample c;
        if (!wholeAt(row, 0, 0, 2e9, c.ref) || !wholeAt(row, 1, 0, 2e9, c.dayref) ||
            !finiteAt(row, 2, -1e300, 1e300, c.price) || !finiteAt(row, 3, -1e300, 1e300, c.cash))
            return why();
        for (std::size_t n = 0; n < c.plants.size(); ++n) {
            PlantSample& p = c.plants[n];
            const std::size_t at = 4 + 4 * n;
            if (!wholeAt(row, at, 0, static_cast<double>(Words<PlantStatus>::list.size() - 1), p.status) ||
                !wholeAt(row, at + 1, -1, 32767, p.days) || !finiteAt(row, at + 2, -3e38, 3e38, p.height) ||
                !finiteAt(row, at + 3, -3e38, 3e38, p.bar))
                return why();
        }
        out.push_back(c);
    }
    return "";
}

// Syncs an open file or folder to the disk; false when the system says it failed.
bool syncPath(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), folder ? O_RDONLY | O_DIRECTORY : O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::string snapshotText(const Game& g, long earlierDraws) {
    Json fieldsJson = Json::object();
    for (const Field& f : fields())
        if (f.restore) fieldsJson[f.key] = toJson(f.read(g.s));
    Json root = Json::object();
    root["format"] = kSnapshotFormat;
    root["version"] = kSnapshotVersion;
    root["fields"] = std::move(fieldsJson);
    root["chart"] = 0;   // stands in for the rows, which are written apart
    root["draws"] = g.rng.draws() + earlierDraws;
    std::string text = root.dump(-1, ' ', false, Json::error_handler_t::replace);
    // An object's keys come out in order, so "chart" is the first.
    static const std::string kStandIn = "{\"chart\":0,";
    if (text.compare(0, kStandIn.size(), kStandIn) != 0) {   // not reached; written whole then
        Json chart = Json::array();
        for (const ChartSample& c : g.history.samples()) chart.push_back(sampleRow(c));
        root["chart"] = std::move(chart);
        return root.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    }
    // One per thread: the comparison of the rows lets games share it, but not threads.
    thread_local ChartRowsText rows;
    const std::string& chart = rows.rows(g.history.samples());
    std::string out;
    out.reserve(text.size() + chart.size() + 8);
    out += "{\"chart\":[";
    out += chart;
    out += "],";
    out.append(text, kStandIn.size(), std::string::npos);
    out += '\n';
    return out;
}

SnapshotRead parseSnapshot(std::string_view text) {
    SnapshotRead r;
    r.outcome = SnapshotRead::Outcome::Refused;
    if (text.size() > kSnapshotMaxBytes) {
        r.why = "the file is too large";
        return r;
    }
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        r.why = "the file is damaged (not whole JSON)";
        return r;
    }
    if (!root.is_object() || !root.contains("format") || root["format"] != kSnapshotFormat) {
        r.why = "it is not a Canopia snapshot";
        return r;
    }
    const Json& version = root["version"];
    if (!version.is_number_integer()) {
        r.why = "it has no format version";
        return r;
    }
    if (version.get<std::int64_t>() > kSnapshotVersion) {
        r.why = "it was written by a newer Canopia (format " + version.dump() + ", this one reads " +
                std::to_string(kSnapshotVersion) + ")";
        return r;
    }
    if (version.get<std::int64_t>() != kSnapshotVersion) {
        r.why = "its format " + version.dump() + " is not one this Canopia reads";
        return r;
    }
    for (const auto& [key, value] : root.items())
        if (key != "format" && key != "version" && key != "fields" && key != "chart" && key != "draws") {
            r.why = "it holds an unknown part: " + key;
            return r;
        }

    const Json& values = root["fields"];
    if (!values.is_object()) {
        r.why = "it holds no game";
        return r;
    }
    auto snap = std::make_optional<Snapshot>();
    std::size_t restored = 0;
    // A field whose check reads another one (the humidity needs the humidifier on) may come
    // before it in the table: what is refused once is tried again when all the rest is in.
    std::vector<std::pair<const Field*, FieldValue>> later;
    for (const Field& f : fields()) {
        if (!f.restore) continue;
        auto it = values.find(f.key);
        if (it == values.end()) {
            r.why = "the value of " + f.key + " is missing";
            return r;
        }
        auto value = fromJson(*it);
        if (!value) {
            r.why = "the value of " + f.key + " is refused: not a value of this field";
            return r;
        }
        if (!f.restore(snap->s, *value).empty()) later.emplace_back(&f, std::move(*value));
        ++restored;
    }
    for (const auto& [f, value] : later) {
        if (std::string why = f->restore(snap->s, value); !why.empty()) {
            r.why = "the value of " + f->key + " is refused: " + why;
            return r;
        }
    }
    if (restored != values.size()) {
        for (const auto& [key, value] : values.items()) {
            const Field* f = findField(key);
            if (!f || !f->restore) {
                r.why = "it holds an unknown value: " + key;
                return r;
            }
        }
    }

    if (std::string why = readSamples(root["chart"], snap->samples); !why.empty()) {
        r.why = why;
        return r;
    }
    const Json& draws = root["draws"];
    if (!draws.is_number_integer() || draws.get<std::int64_t>() < 0) {
        r.why = "the count of draws is damaged";
        return r;
    }
    snap->draws = static_cast<long>(draws.get<std::int64_t>());
    r.outcome = SnapshotRead::Outcome::Read;
    r.snapshot = std::move(snap);
    return r;
}

void applySnapshot(Game& g, Snapshot&& snapshot) {
    g.s = std::move(snapshot.s);
    g.history.restore(std::move(snapshot.samples));
    g.resumeTurns();
}

bool worthContinuing(const GameState& s) { return s.main.level != 0 || s.gameOver; }

// A writer killed between making its temporary file and the rename leaves the file behind; it
// is never read, and the next write takes it away. Only names this writer makes are touched.
void SnapshotFile::removeLeftovers() const {
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryNameOf(kSnapshotFile, it->path().filename().string())) continue;
        std::error_code kind;
        if (fs::is_regular_file(it->symlink_status(kind)) && !kind) fs::remove(it->path(), kind);
    }
}

std::string SnapshotFile::write(const std::string& text) const {
    // Without a per-user folder nothing is written, least of all in whatever folder the
    // program was started in.
    if (folder_.empty()) return "there is no per-user data folder to keep it in";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot make the folder " + folder_.string() + ": " + ec.message();

    removeLeftovers();
    // A name of our own beside the snapshot, so the rename stays within one file system and
    // two programs writing at once never share a temporary file.
    std::random_device rd;
    const fs::path temp = folder_ / (std::string(kSnapshotFile) + "." + std::to_string(rd()) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write in " + folder_.string() + ": " + std::strerror(errno);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return "cannot write " + temp.string();
        }
    }
    // The data reaches the disk before the name does, so a crash never leaves a snapshot that
    // is named but empty.
    if (!syncPath(temp, false)) {
        fs::remove(temp, ec);
        return "cannot sync " + temp.string() + ": " + std::strerror(errno);
    }
    fs::rename(temp, file(), ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(temp, ec);
        return "cannot replace " + file().string() + ": " + why;
    }
    syncPath(folder_, true);   // the rename itself; a folder that cannot be synced still holds it
    return "";
}

std::string SnapshotFile::writeGame(const Game& g) const {
    if (!worthContinuing(g.s)) return "";
    return write(snapshotText(g));
}

SnapshotRead SnapshotFile::read() const {
    SnapshotRead r;
    if (folder_.empty()) {
        r.outcome = SnapshotRead::Outcome::Refused;
        r.why = "there is no per-user data folder";
        return r;
    }
    std::error_code ec;
    const fs::path path = file();
    if (!fs::exists(path, ec)) {
        if (ec) {
            r.outcome = SnapshotRead::Outcome::Refused;
            r.why = ec.message();
        }
        return r;
    }
    r.outcome = SnapshotRead::Outcome::Refused;
    if (!fs::is_regular_file(path, ec)) {
        r.why = "it is not a file";
        return r;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > kSnapshotMaxBytes) {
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
    return parseSnapshot(text);
}

bool SnapshotFile::offers() const {
    const SnapshotRead r = read();
    return r.snapshot && !r.snapshot->lost();
}

} // namespace canopia
