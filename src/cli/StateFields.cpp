// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StateFields.h"

#include <cmath>
#include <string_view>
#include <variant>

#include "progress/FieldWrites.h"
#include "state/Fields.h"

namespace canopia::cli {

namespace {

// Whole numbers are written without a fraction (100, not 100.0); others as stored.
Json num(double v) {
    // The 1e15 bound keeps the value well inside long long; infinities, NaN and larger values stay
    // doubles.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return static_cast<long long>(v);
    return v;
}

Json toJson(const FieldValue& v) {
    struct Visit {
        Json operator()(std::nullptr_t) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(double d) const { return num(d); }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(const FieldList& l) const { return l; }
    };
    return std::visit(Visit{}, v);
}

bool isPosition(std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
}

// Puts `value` at the dotted key: a numeric part is a list position counted from 1.
void place(Json& root, std::string_view key, Json value) {
    // Tracing slots.2.health: slots is an object key; 2 makes that child an array, padded with
    // nulls up to index 1; health keys a new object there, which gets the value.
    Json* node = &root;
    while (true) {
        size_t dot = key.find('.');
        std::string_view part = key.substr(0, dot);
        Json* child;
        if (isPosition(part)) {
            size_t i = std::stoul(std::string(part)) - 1;
            while (node->size() <= i) node->push_back(nullptr);
            child = &(*node)[i];
        } else {
            child = &(*node)[std::string(part)];
        }
        if (dot == std::string_view::npos) {
            *child = std::move(value);
            return;
        }
        key = key.substr(dot + 1);
        // A container is made only while the child is still null, so later keys sharing a prefix
        // reuse it; its kind follows the next part.
        if (child->is_null()) *child = isPosition(key.substr(0, key.find('.'))) ? Json::array() : Json::object();
        node = child;
    }
}

} // namespace

// ordered_json keeps insertion order, so keys come out in the field table's order, with fields not
// marked shown left out and draws appended last.
Json stateJson(const Game& g, long earlierDraws) {
    Json out = Json::object();
    for (const Field& f : fields())
        if (f.shown) place(out, f.key, toJson(f.read(g.s)));
    out["draws"] = g.rng.draws() + earlierDraws;
    return out;
}

std::string stateLine(const Game& g, long earlierDraws) {
    // An indent of -1 keeps the text on one line, and the replace handler writes invalid UTF-8 as
    // U+FFFD instead of throwing.
    return stateJson(g, earlierDraws).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string setStateField(Game& g, const std::string& path, const std::string& value) {
    // For a path that is no field, draws is reported read-only because stateJson adds it outside
    // the table, and the start of a longer key, such as slots.2, is not a single field.
    const Field* f = findField(path);
    if (!f) {
        if (path == "draws") return "read-only field: " + path;
        for (const Field& other : fields())
            if (!path.empty() && other.key.rfind(path + ".", 0) == 0) return "not a single field: " + path;
        return "unknown field: " + path;
    }
    if (!f->write) return "read-only field: " + path;
    std::string why = writeField(g, path, value);
    return why.empty() ? why : path + ": " + why;
}

} // namespace canopia::cli
