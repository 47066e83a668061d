// One entry point for the fuzzer and for the corpus replay: any bytes at all as the saved game
// file, loaded into a running game the way the load window does, and the record parser on
// the same bytes read as a plain record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Game.h"
#include "progress/NewGame.h"
#include "savegame/SaveWindows.h"
#include "state/Fields.h"
#include "turn/Startup.h"

namespace {

// The saved game held in memory: what was there to read, what the re-save wrote.
class MemoryStore : public canopia::SaveStore {
public:
    explicit MemoryStore(std::string bytes) : bytes_(std::move(bytes)) {}
    canopia::SaveRead read() override {
        canopia::SaveRead r;
        r.outcome = canopia::SaveRead::Outcome::Read;
        r.bytes = bytes_;
        return r;
    }
    std::string write(const std::string& bytes) override {
        bytes_ = bytes;
        return "";
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    canopia::parseRecord(bytes);

    canopia::Game g(nullptr, 1);
    canopia::startProgram(g);
    MemoryStore store(bytes);
    canopia::openSaveLoadChooser(g);
    canopia::fireAutoStart(g);
    canopia::chooserLoadGame(g);
    canopia::pressLoad(g, store);
    canopia::fireResave(g, store);

    // Whatever was restored saves and reads back to the same record, but for the quotes and
    // line breaks the format cannot hold.
    auto values = canopia::recordValues(g.s);
    const auto again = canopia::parseRecord(canopia::plainRecord(values));
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (char& c : values[i]) c = c == '"' ? '\'' : c == '\r' || c == '\n' ? ' ' : c;
        if (again[i] != values[i]) __builtin_trap();
    }
    return 0;
}
