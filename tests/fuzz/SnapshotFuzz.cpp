// One entry point for the fuzzer and for the seed replay: any bytes at all as the kept game
// (continue.json). A snapshot the reader takes must be a game the rules can play on, and must
// write itself back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Game.h"
#include "savegame/Snapshot.h"
#include "turn/Turn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    canopia::SnapshotRead r = canopia::parseSnapshot(bytes);
    if (!r.snapshot) {
        if (r.why.empty()) __builtin_trap();   // a refusal always says why
        return 0;
    }
    const long draws = r.snapshot->draws;
    canopia::Game g(nullptr, 1);
    canopia::applySnapshot(g, std::move(*r.snapshot));
    const std::string text = canopia::snapshotText(g, draws);
    canopia::SnapshotRead again = canopia::parseSnapshot(text);
    if (!again.snapshot) __builtin_trap();
    canopia::Game g2(nullptr, 1);
    canopia::applySnapshot(g2, std::move(*again.snapshot));
    if (canopia::snapshotText(g2, draws) != text) __builtin_trap();

    // The taken-up game plays on.
    canopia::pressDone(g);
    canopia::pressDone(g);
    return 0;
}
