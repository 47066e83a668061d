// The record parser and the cipher alone, on any bytes: read as a plain record and as a saved
// file. Checked beyond the sanitizers: the cipher is its own inverse and keeps the length; the
// parser always gives every place; whatever it read writes back as a record that reads back to
// the same values; and a saved file made of those values deciphers to exactly that record.

#include <cstddef>
#include <cstdint>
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

void roundTrip(std::string_view plain, std::string_view key) {
    const auto read = canopia::parseRecord(plain);
    check(read.size() == static_cast<std::size_t>(canopia::kSavedValues));
    canopia::holdsAGame(plain, read);
    std::vector<std::string> values;
    values.reserve(read.size());
    for (const auto& v : read) values.push_back(v.value_or(""));
    const std::string plain = canopia::plainRecord(values);
    const auto again = canopia::parseRecord(plain);
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (char& c : values[i]) c = c == '"' ? '\'' : c == '\r' || c == '\n' ? ' ' : c;
        check(again[i] == values[i]);
    }
    check(canopia::plainFromFile(canopia::savedFileBytes(values, key), key) == plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The key's length is all the cipher uses: the first byte picks one, the rest is the input.
    const std::string key(size > 0 ? static_cast<unsigned char>(data[0]) % 40 : 12, 'k');

    const std::string once = canopia::cipher(bytes, key);
    check(once.size() == bytes.size());
    check(canopia::cipher(once, key) == bytes);

    roundTrip(bytes, key);
    roundTrip(canopia::plainFromFile(bytes, canopia::kDefaultCipherKey), key);
    return 0;
}
