// Any bytes at all as the saved game, loaded into a running game the way the load window does,
// followed by the re-save the load arms. The game the load goes into is made once and copied
// for each input, so the fuzzer spends its time in the load and not in starting a program.
//
// Checked on every input, beyond the sanitizers: a load that restores nothing writes nothing;
// a load that restores something writes once, and when it could read the file only in part it
// keeps the file's bytes first. (That any record reads back to its values is the record
// target's to check, on inputs of its own.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Game.h"
#include "progress/NewGame.h"
#include "savegame/SaveWindows.h"
#include "turn/Startup.h"

namespace {

// The saved game held in memory: what was there to read, what the re-save wrote, the copy it kept.
class MemoryStore : public canopia::SaveStore {
public:
    explicit MemoryStore(std::string_view bytes) : original_(bytes) {}
    canopia::SaveRead read() override {
        canopia::SaveRead r;
        r.outcome = canopia::SaveRead::Outcome::Read;
        r.bytes = bytes();
        return r;
    }
    std::string write(const std::string& bytes) override {
        written_ = bytes;
        ++writes;
        return "";
    }
    std::string keepCopy() override {
        copy = bytes();
        kept = true;
        return "";
    }
    std::string_view bytes() const { return writes ? std::string_view(written_) : original_; }

    int writes = 0;
    bool kept = false;
    std::string copy;

private:
    std::string_view original_;
    std::string written_;
};

// A default game, started by opening the chooser with no game running, its load window open.
struct Start {
    canopia::Game game{nullptr, 1};
    Start() {
        canopia::startProgram(game);
        canopia::openSaveLoadChooser(game);
        canopia::fireAutoStart(game);
        canopia::chooserLoadGame(game);
    }
};

void check(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Start start;
    static canopia::Game g(nullptr, 1);
    g.s = start.game.s;
    g.rng = start.game.rng;
    g.settings = start.game.settings;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    MemoryStore store(bytes);
    const bool loaded = canopia::pressLoad(g, store);
    check(loaded == g.s.saveLoad.resaveArmed);
    const bool keepsCopy = g.s.saveLoad.resaveKeepsCopy;
    canopia::fireResave(g, store);
    if (!loaded) {
        check(store.writes == 0 && store.bytes() == bytes && !store.kept);
        return 0;
    }
    check(store.writes == 1 && store.kept == keepsCopy);
    if (keepsCopy) check(store.copy == bytes);
    return 0;
}
