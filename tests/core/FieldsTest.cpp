#include "Fixture.h"

#include <set>

#include "progress/FieldWrites.h"
#include "state/Fields.h"

namespace canopia::test {
namespace {

// Texts to try writing into a field, in order, until one is taken and changes it.
std::vector<std::string> dirtyCandidates(const Field& f, const FieldValue& now) {
    const Accepts& a = f.accepts;
    switch (a.kind) {
    case Accepts::Kind::Flag: return {std::get<bool>(now) ? "false" : "true"};
    case Accepts::Kind::Text: return {"dirty", "7"};
    case Accepts::Kind::Words: return a.words;
    case Accepts::Kind::Number: {
        std::vector<std::string> out{"3", "1", "2", "12"};
        if (a.lo > -1e9) out.push_back(formatNumber(a.lo));
        if (a.hi < 1e9) out.push_back(formatNumber(a.hi));
        return out;
    }
    case Accepts::Kind::Nothing: break;
    }
    return {};
}

// Puts a value other than its present one into every field that can be written from outside.
// Returns the keys it could not change.
std::set<std::string> dirtyEveryField(Game& g) {
    std::set<std::string> unchanged;
    for (const Field& f : fields()) {
        if (!f.write) continue;
        const FieldValue before = f.read(g.s);
        bool changed = false;
        for (const std::string& text : dirtyCandidates(f, before)) {
            if (writeField(g, f.key, text).empty() && f.read(g.s) != before) {
                changed = true;
                break;
            }
        }
        if (!changed) unchanged.insert(f.key);
    }
    return unchanged;
}

class Fields : public GameTest {};

TEST_F(Fields, KeysAreUniqueAndEveryWritableFieldSaysWhatItAccepts) {
    std::set<std::string> keys;
    for (const Field& f : fields()) {
        EXPECT_TRUE(keys.insert(f.key).second) << f.key;
        if (f.write) { EXPECT_NE(f.accepts.kind, Accepts::Kind::Nothing) << f.key; }
        EXPECT_EQ(findField(f.key), &f);
    }
    EXPECT_EQ(findField("slots.6.health"), nullptr);
}

// New Game and its OK bring every field back to a fresh game's value, except the ones no reset
// returns (those the rules keep writing).
TEST_F(Fields, NewGameAndOkResetEveryFieldTheyOwn) {
    RecordingFrontend freshUi;
    Game fresh{&freshUi, 1};
    startProgram(fresh);
    newGameCommand(fresh);
    ASSERT_TRUE(settingsOk(fresh));

    startGame();
    // The room has a humidity, and a usable slider, only while a humidifier is on.
    ASSERT_EQ(writeField(g, "humidifier", "On"), "");
    const std::set<std::string> unchanged = dirtyEveryField(g);
    // The lowest title is always reached, so it cannot be unticked; the title options are one
    // group, so selecting each in turn leaves the first unselected.
    EXPECT_EQ(unchanged, (std::set<std::string>{"titleOptions.1", "titles.1"}));

    newGameCommand(g);
    ASSERT_TRUE(settingsOk(g));
    for (const Field& f : fields()) {
        if (f.group == ResetGroup::Survives) continue;
        EXPECT_TRUE(f.read(g.s) == f.read(fresh.s)) << f.key;
    }
}

// The New Game command alone resets its own groups and leaves the game's records to the OK.
TEST_F(Fields, NewGameCommandLeavesTheGamesRecordsToTheOk) {
    startGame();
    dirtyEveryField(g);
    GameState dirty = g.s;
    newGameCommand(g);
    const std::set<ResetGroup> kept{ResetGroup::Survives, ResetGroup::PlantStats, ResetGroup::Hidden,
                                    ResetGroup::Progress, ResetGroup::Harvest,   ResetGroup::Market,
                                    ResetGroup::GameOver};
    Game freshGame;
    startProgram(freshGame);
    for (const Field& f : fields()) {
        if (f.key == "open") continue;   // the settings window opens
        // ... and the main window waits for it, to be made afresh
        if (f.key == "mainWindowShown" || f.key == "mainWindowMade") continue;
        if (kept.count(f.group)) EXPECT_TRUE(f.read(g.s) == f.read(dirty)) << f.key;
        else EXPECT_TRUE(f.read(g.s) == f.read(freshGame.s)) << f.key;
    }
}

} // namespace
} // namespace canopia::test
