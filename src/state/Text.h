// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own texts are English and stay so in the core and on the console. The window
// program shows them translated: it looks each text up in its catalogue at the edge.
//
// CANOPIA_TEXT marks a text for the catalogue and is the text itself; lupdate reads it as
// QT_TRANSLATE_NOOP (its -tr-function-alias). Every mark uses the context "Game". A text with
// names or numbers inside is written once as a pattern with %1, %2... and filled here, so the
// catalogue holds the whole sentence and a translation may put the pieces where its language
// wants them.

#include <initializer_list>
#include <string>
#include <string_view>

#define CANOPIA_TEXT(context, text) text

namespace canopia {

// Appends `pattern` to `out` with %1 to %9 replaced by the pieces in their order; any other
// '%' stays as it is.
inline void fillInto(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto k = static_cast<size_t>(pattern[i + 1] - '1');
            if (k < pieces.size()) {
                out.append(pieces.begin()[k]);
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
}

inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string out;
    out.reserve(pattern.size() + 16 * pieces.size());
    fillInto(out, pattern, pieces);
    return out;
}

} // namespace canopia
