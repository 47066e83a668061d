// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Invariants.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "state/Fields.h"

namespace canopia {

namespace {

std::string numberText(double v) { return valueText(FieldValue(v)).value_or("?"); }

// Why a field's value is outside its table range, or "".
std::string outsideRange(const Accepts& a, const FieldValue& v) {
    const std::string* text = std::get_if<std::string>(&v);
    switch (a.kind) {
    case Accepts::Kind::Number: {
        if (text && std::find(a.words.begin(), a.words.end(), *text) != a.words.end()) return "";
        // A number the game keeps as the text its box shows ("06", "12.5") is read as the box is.
        const double* d = std::get_if<double>(&v);
        const double shown = text && isNumericText(*text) ? numberValue(*text) : NAN;
        if (!d && !std::isnan(shown)) d = &shown;
        if (!d) return "neither a number nor its placeholder word: " + (text ? *text : std::string());
        if (a.whole && *d != std::trunc(*d)) return "not a whole number: " + numberText(*d);
        if (*d < a.lo || *d > a.hi) return numberText(*d) + " outside " + numberText(a.lo) + " to " + numberText(a.hi);
        return "";
    }
    case Accepts::Kind::Words:
        if (text && std::find(a.words.begin(), a.words.end(), *text) != a.words.end()) return "";
        return "not one of its words: " + (text ? *text : std::string("(no word)"));
    case Accepts::Kind::Text:
    case Accepts::Kind::Flag:
    case Accepts::Kind::Nothing: break;
    }
    return "";
}

// The name is made only for a breach: the turn looks after every step in a strict build.
void notBelowZero(Breaches& out, const char* list, int k, const char* tail, double v) {
    if (v < 0) out.emplace(std::string(list) + std::to_string(k) + tail + " below zero", numberText(v));
}

} // namespace

Breaches brokenInvariants(const GameState& s) {
    Breaches out;
    const MainWindow& m = s.main;
    // Between turns the minutes stand at 00 and the hour is six times the quarter reached
    // (00 before the first turn).
    if (m.Text1 != 0 || (m.time != 6 * m.dayref && !(m.time == 0 && m.dayref == 0)))
        out.emplace("clock", "the clock shows " + std::to_string(m.time) + ":" + std::to_string(m.Text1) +
                                 " in quarter " + std::to_string(m.dayref));

    // The stash is its rows' total kept to four decimals, less what personal use took beyond
    // the one row that paid for it. Both say something only of rows that hold no less than
    // nothing (a row below zero is a breach of its own).
    double rows = 0, rounding = 0;
    bool rowsSound = true;
    for (const StashRow& row : s.harvest.stash) {
        rows += row.oz;
        if (row.oz != 0) rounding += 0.00005;
        rowsSound = rowsSound && row.oz >= 0;
    }
    if (rowsSound) {
        if (!(m.stash <= rows + rounding + 1e-9 * std::fabs(rows)))
            out.emplace("stash", numberText(m.stash) + " with its rows holding " + numberText(rows));
        if (m.stash < 0) out.emplace("stash below zero", numberText(m.stash));
    }
    for (int k = 1; k <= kSeedRows; ++k)
        notBelowZero(out, "seedStock.", k, ".quantity", s.seeds[static_cast<size_t>(k - 1)].quantity);
    for (int k = 1; k <= kCompostBags; ++k)
        notBelowZero(out, "compost.", k, ".litres", s.pots.bags[static_cast<size_t>(k - 1)].litres);
    for (int k = 1; k <= kPotSizes; ++k)
        notBelowZero(out, "pots.", k, "", s.pots.sizes[static_cast<size_t>(k - 1)].count);
    for (int k = 1; k <= kStashRows; ++k) {
        const StashRow& row = s.harvest.stash[static_cast<size_t>(k - 1)];
        notBelowZero(out, "stashRows.", k, ".oz", row.oz);
        notBelowZero(out, "stashRows.", k, ".value", row.value);
    }
    for (int n = 1; n <= kSlots; ++n) {
        notBelowZero(out, "slots.", n, ".ounces", s.slot(n).ounces);
        notBelowZero(out, "slots.", n, ".moisture", s.slot(n).moisture);
    }

    for (const Field& f : fields()) {
        // A text, a flag or a list holds no number and has no range: not read, as the turn
        // looks after every step in a strict build (reading the history would copy up to
        // 30,000 entries each time).
        if (f.accepts.kind == Accepts::Kind::Text || f.accepts.kind == Accepts::Kind::Flag ||
            f.accepts.kind == Accepts::Kind::Nothing)
            continue;
        const FieldValue v = f.read(s);
        if (const double* d = std::get_if<double>(&v); d && !std::isfinite(*d)) {
            out.emplace(f.key + " not finite", numberText(*d));
            continue;
        }
        if (std::string why = outsideRange(f.accepts, v); !why.empty()) out.emplace(f.key + " out of range", why);
    }
    return out;
}

} // namespace canopia
