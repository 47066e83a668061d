// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record parser and the cipher alone, on any bytes, read as a plain record or as a saved
// file. Checked beyond the sanitizers: the cipher is its own inverse and keeps the length; the
// parser always gives every place; and whatever it read, saved as a file, reads back to the
// same values (but for the quotes and line breaks the format cannot hold).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/SaveWindows.h"
#include "savegame/SavedRecord.h"
#include "state/Fields.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

void roundTrip(std::string_view input, std::string_view key) {
    const auto read = canopia::parseRecord(input);
    check(read.size() == static_cast<std::size_t>(canopia::kSavedValues));
    canopia::holdsAGame(input, read);
    std::vector<std::string> values;
    values.reserve(read.size());
    for (const auto& v : read) values.push_back(v.value_or(""));
    const std::string file = canopia::savedFileBytes(values, key);
    const auto again = canopia::parseRecord(canopia::plainFromFile(file, key));
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string& v = values[i];
        // What the format cannot hold is written as an apostrophe or a blank. (Searched in the
        // C library first: a value may be long, and most hold neither.)
        if (std::memchr(v.data(), '"', v.size()) || std::memchr(v.data(), '\r', v.size()) ||
            std::memchr(v.data(), '\n', v.size()))
            for (char& c : v) c = c == '"' ? '\'' : c == '\r' || c == '\n' ? ' ' : c;
        check(again[i] == v);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the key's length (all the cipher uses) and whether the rest is read
    // as a plain record or as a saved file; the rest is the input.
    const std::string key(data[0] % 40, 'k');
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::string once = canopia::cipher(bytes, key);
    check(once.size() == bytes.size());
    check(canopia::cipher(once, key) == bytes);

    if (data[0] & 0x80) roundTrip(canopia::plainFromFile(bytes, canopia::kDefaultCipherKey), key);
    else roundTrip(bytes, key);
    return 0;
}
