// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/SavedRecord.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <variant>

#include "progress/FieldWrites.h"
#include "state/Fields.h"

namespace canopia {

namespace {

// The fields of the saved game, indexed by position (0 unused): which field each place holds.
const std::array<const Field*, kSavedValues + 1>& fieldsBySavedPosition() {
    static const auto table = [] {
        std::array<const Field*, kSavedValues + 1> at{};
        for (const Field& f : fields()) {
            if (!f.saved) continue;
            at[static_cast<size_t>(f.savedAt)] = &f;
            if (f.savedAgainAt) at[static_cast<size_t>(f.savedAgainAt)] = &f;
        }
        return at;
    }();
    return table;
}

std::string valueText(FieldValue v, SavedKind kind) {
    if (const bool* b = std::get_if<bool>(&v)) {
        if (kind == SavedKind::Box) return *b ? "1" : "0";
        return *b ? "True" : "False";
    }
    if (const double* d = std::get_if<double>(&v)) {
        if (kind == SavedKind::Position) return std::to_string(static_cast<long long>(*d));
        return formatNumber(*d);
    }
    if (std::string* s = std::get_if<std::string>(&v)) return std::move(*s);
    return "";
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The text the field's write takes for a value read from the file, or nullopt when the value
// is not of the field's kind.
std::optional<std::string> writableText(const Field& f, const std::string& v) {
    switch (f.savedKind) {
    case SavedKind::Flag:
        if (equalsIgnoringCase(v, "true")) return "true";
        if (equalsIgnoringCase(v, "false")) return "false";
        return std::nullopt;
    case SavedKind::Box:
        if (v == "1") return "true";
        if (v == "0") return "false";
        return std::nullopt;
    case SavedKind::Position:
        return v;                         // the field takes whole numbers in its range only
    case SavedKind::Text:
        break;
    }
    if (f.accepts.kind != Accepts::Kind::Number) return v;
    // A number field reads the text the way the window's regional conversion would
    // ("1,234.50" is 1234.5); its placeholder words stand for the unset state.
    for (const auto& word : f.accepts.words)
        if (v == word) return v;
    if (!isNumericText(v)) return std::nullopt;
    return formatNumber(numberValue(v));
}

// Splits one line into quoted or bare values separated by commas, at most `count` of them.
void parseLine(std::string_view line, int first, int count, std::vector<std::optional<std::string>>& out) {
    if (line.empty()) return;
    size_t i = 0;
    for (int k = 0; k < count && i <= line.size(); ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::optional<std::string> value;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return;       // an open quote: nothing more here
            value = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
            // Anything between the closing quote and the comma is not part of the value.
            size_t comma = line.find(',', i);
            i = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
        } else {
            size_t comma = line.find(',', i);
            size_t end = comma == std::string_view::npos ? line.size() : comma;
            std::string_view bare = line.substr(i, end - i);
            while (!bare.empty() && (bare.back() == ' ' || bare.back() == '\t')) bare.remove_suffix(1);
            value = std::string(bare);
            i = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
        }
        out[static_cast<size_t>(first + k)] = std::move(value);
    }
}

} // namespace

void cipherInPlace(std::string& text, std::string_view key) {
    const auto k = static_cast<unsigned char>(key.size() & 0xFF);
    for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) ^ k);
}

std::string cipher(std::string_view text, std::string_view key) {
    std::string out(text);
    cipherInPlace(out, key);
    return out;
}

std::vector<std::string> recordValues(const GameState& s) {
    const auto& at = fieldsBySavedPosition();
    std::vector<std::string> values(kSavedValues);
    for (int pos = 1; pos <= kSavedValues; ++pos)
        if (const Field* f = at[static_cast<size_t>(pos)]) values[static_cast<size_t>(pos - 1)] = valueText(f->read(s), f->savedKind);
    return values;
}

std::string plainRecord(const std::vector<std::string>& values) {
    size_t size = 0;
    for (const auto& v : values) size += v.size() + 3;
    std::string out;
    out.reserve(size + 3 * kSavedValues + 4);
    for (int pos = 1; pos <= kSavedValues; ++pos) {
        out += '"';
        if (static_cast<size_t>(pos) <= values.size()) {
            const std::string& v = values[static_cast<size_t>(pos - 1)];
            const size_t at = out.size();
            out += v;
            // The format has no escape: a quote or a line break inside a value would end it and
            // shift every value after it, so they are written as an apostrophe and a blank. (The
            // search runs in the C library: a value may be long.)
            char* begin = out.data() + at;
            char* end = begin + v.size();
            if (std::memchr(begin, '"', v.size()) || std::memchr(begin, '\r', v.size()) ||
                std::memchr(begin, '\n', v.size()))
                for (char* c = begin; c != end; ++c)
                    *c = *c == '"' ? '\'' : *c == '\r' || *c == '\n' ? ' ' : *c;
        }
        out += '"';
        out += pos == kSavedFirstLine || pos == kSavedValues ? "\r\n" : ",";
    }
    return out;
}

std::vector<std::optional<std::string>> parseRecord(std::string_view plain) {
    std::vector<std::optional<std::string>> values(kSavedValues);
    std::array<std::string_view, 2> lines;
    for (size_t n = 0; n < lines.size() && !plain.empty(); ++n) {
        const size_t end = std::min(plain.find('\r'), plain.find('\n'));
        lines[n] = plain.substr(0, end);
        if (end == std::string_view::npos) {
            plain = {};
        } else {
            plain.remove_prefix(end + (plain.compare(end, 2, "\r\n") == 0 ? 2 : 1));
        }
    }
    parseLine(lines[0], 0, kSavedFirstLine, values);
    parseLine(lines[1], kSavedFirstLine, kSavedValues - kSavedFirstLine, values);
    return values;
}

bool holdsAGame(std::string_view plain, const std::vector<std::optional<std::string>>& values) {
    if (plain.empty() || plain.front() != '"') return false;
    const auto& at = fieldsBySavedPosition();
    int typed = 0;
    int ofTheirKind = 0;
    for (int pos = 1; pos <= kSavedValues && static_cast<size_t>(pos) <= values.size(); ++pos) {
        const Field* f = at[static_cast<size_t>(pos)];
        const auto& value = values[static_cast<size_t>(pos - 1)];
        if (!f || !f->write || !value) continue;
        switch (f->savedKind) {
        case SavedKind::Flag:
            ++typed;
            if (equalsIgnoringCase(*value, "true") || equalsIgnoringCase(*value, "false")) ++ofTheirKind;
            break;
        case SavedKind::Box:
            ++typed;
            if (*value == "0" || *value == "1") ++ofTheirKind;
            break;
        case SavedKind::Position:
            ++typed;
            if (isNumericText(*value)) ++ofTheirKind;
            break;
        case SavedKind::Text:
            if (f->accepts.kind != Accepts::Kind::Number) break;
            ++typed;
            if (isNumericText(*value)) ++ofTheirKind;
            break;
        }
    }
    return ofTheirKind > 0 && 2 * ofTheirKind >= typed;
}

int restorablePlaces() {
    const auto& at = fieldsBySavedPosition();
    int places = 0;
    for (const Field* f : at)
        if (f && f->write) ++places;
    return places;
}

int restoreRecord(Game& g, const std::vector<std::optional<std::string>>& values) {
    const auto& at = fieldsBySavedPosition();
    int restored = 0;
    for (int pos = 1; pos <= kSavedValues && static_cast<size_t>(pos) <= values.size(); ++pos) {
        const Field* f = at[static_cast<size_t>(pos)];
        const auto& value = values[static_cast<size_t>(pos - 1)];
        if (!f || !f->write || !value) continue;
        auto text = writableText(*f, *value);
        if (text && writeField(g, *f, *text).empty()) ++restored;
    }
    return restored;
}

} // namespace canopia
