// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"
#include "Members.h"

#include <cmath>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "economy/Harvest.h"
#include "lifecycle/Death.h"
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


// A number field takes both ends of its range and reads them back unchanged: a whole number's
// range fits its type, and no range reaches where a product of two values leaves the doubles.
TEST_F(Fields, EveryNumberFieldKeepsTheEndsOfItsRange) {
    startGame();
    ASSERT_EQ(writeField(g, "humidifier", "On"), "");   // the humidity needs one that is on
    for (const Field& f : fields()) {
        if (!f.write || f.accepts.kind != Accepts::Kind::Number) continue;
        for (double end : {f.accepts.lo, f.accepts.hi}) {
            const std::string text = *valueText(FieldValue(end));
            ASSERT_EQ(f.write(s, text), "") << f.key << " = " << text;
            const FieldValue back = f.read(s);
            const std::string* shown = std::get_if<std::string>(&back);
            EXPECT_EQ(shown ? parseFullNumber(*shown) : std::get<double>(back), end) << f.key;
        }
        EXPECT_TRUE(std::isfinite(f.accepts.lo * f.accepts.lo) && std::isfinite(f.accepts.hi * f.accepts.hi)) << f.key;
    }
}

// ---- the end of a plant -----------------------------------------------------------------------

// The plant records are counted (Members.h), so that a member added to them without its line in
// the field table fails below rather than being left out of every clearing and emptying: the
// compiler sees the record, the table is checked against it.
// A PlantSlot's initializers are its two bases and its own members.
constexpr size_t kPlantMembers = memberCount<PlantTab>() + memberCount<PlantStats>() + memberCount<PlantSlot>() - 2;

std::vector<const Field*> plantFieldsOf(int n) {
    std::vector<const Field*> out;
    for (const Field& f : fields())
        if (f.slot == n) out.push_back(&f);
    return out;
}

TEST(PlantFields, EveryMemberOfAPlantIsOneFieldOfEachSlotThatSaysHowItsPlantEnds) {
    ASSERT_GT(kPlantMembers, 40u);   // the count sees the records' members
    for (int n = 1; n <= kSlots; ++n) {
        SCOPED_TRACE(n);
        const auto plant = plantFieldsOf(n);
        EXPECT_EQ(plant.size(), kPlantMembers);
        const std::string prefix = "slots." + std::to_string(n) + ".";
        for (const Field* f : plant) {
            EXPECT_EQ(f->key.rfind(prefix, 0), 0u) << f->key;
            EXPECT_NE(f->emptying, Emptying::NotAPlantField) << f->key;
            EXPECT_TRUE(static_cast<bool>(f->restore)) << f->key;
        }
    }
    for (const Field& f : fields())
        if (f.slot == 0) { EXPECT_EQ(f.emptying, Emptying::NotAPlantField) << f.key; }
}

// ---- every value of the record is a field ------------------------------------------------------

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class>
inline constexpr bool kUnknownKind = false;

// A record type's name, for the messages.
template <class T>
std::string recordName() {
    const std::string_view f = __PRETTY_FUNCTION__;   // "... [with T = canopia::HiddenGlobals; ...]"
    const size_t at = f.find("T = ") + 4;
    std::string name(f.substr(at, f.find_first_of(";]", at) - at));
    if (name.rfind("canopia::", 0) == 0) name.erase(0, 9);
    return name;
}

// Calls f(value, where) for every value the record holds: each member of each record, each
// item of each list, down to the values no record is made of.
template <class V, class F>
void eachValue(V& v, const std::string& where, F& f) {
    using T = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<T, PlantSlot>) {
        eachValue(static_cast<PlantTab&>(v), where, f);
        eachValue(static_cast<PlantStats&>(v), where, f);
        eachValue(v.moisture, where + " > PlantSlot.moisture", f);
    } else if constexpr (IsStdArray<T>::value) {
        for (size_t i = 0; i < v.size(); ++i) eachValue(v[i], where + "[" + std::to_string(i) + "]", f);
    } else if constexpr (std::is_class_v<T> && std::is_aggregate_v<T> && !std::is_same_v<T, Hours>) {
        eachMember(v, [&](auto& m, size_t place) {
            eachValue(m, where + (where.empty() ? "" : " > ") + recordName<T>() + " member " + std::to_string(place), f);
        });
    } else {
        f(v, where);
    }
}

// Gives a value another one of its kind.
template <class T>
void change(T& v) {
    if constexpr (std::is_same_v<T, bool>) v = !v;
    else if constexpr (std::is_enum_v<T>) v = static_cast<T>(static_cast<std::underlying_type_t<T>>(v) == 0 ? 1 : 0);
    else if constexpr (std::is_arithmetic_v<T>) v = static_cast<T>(v + 1);
    else if constexpr (std::is_same_v<T, std::string>) v += "x";
    else if constexpr (std::is_same_v<T, std::optional<std::string>>) v = v ? std::nullopt : std::optional<std::string>("x");
    else if constexpr (std::is_same_v<T, UnsetInt>) {
        if (v.isSet()) v.unset();
        else v.set(1);
    } else if constexpr (std::is_same_v<T, Hours>) v = v.isNumber() ? Hours{} : Hours::of(1);
    else if constexpr (std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, HistoryList>) v.push_back("x");
    else if constexpr (std::is_same_v<T, std::optional<FameLine>>) v = v ? std::nullopt : std::optional<FameLine>(FameLine{});
    else static_assert(kUnknownKind<T>, "a value of a kind `change` does not know: teach it");
}

std::vector<FieldValue> readEveryField(const GameState& s) {
    std::vector<FieldValue> out;
    for (const Field& f : fields()) out.push_back(f.read(s));
    return out;
}

class RecordFields : public GameTest {};

// Every value of every record of the game is read by a field of the table, and one that a
// snapshot puts back: a member added to any record without its line is named here (by its
// record and place), rather than left out of `show`, `set` and the snapshot.
TEST_F(RecordFields, EveryValueOfEveryRecordIsAFieldASnapshotKeeps) {
    startGame();
    size_t values = 0;
    auto count = [&](auto&, const std::string&) { ++values; };
    eachValue(s, "", count);
    ASSERT_GT(values, 400u);   // the walk sees the records' members

    const std::vector<FieldValue> before = readEveryField(s);
    std::vector<std::string> unread, unrestored;
    for (size_t k = 0; k < values; ++k) {
        GameState changed = s;
        size_t at = 0;
        std::string where;
        auto changeOne = [&](auto& v, const std::string& w) {
            if (at++ != k) return;
            change(v);
            where = w;
        };
        eachValue(changed, "", changeOne);
        const std::vector<FieldValue> after = readEveryField(changed);
        bool read = false, restored = false;
        for (size_t i = 0; i < after.size(); ++i) {
            if (after[i] == before[i]) continue;
            read = true;
            restored = restored || static_cast<bool>(fields()[i].restore);
        }
        if (!read) unread.push_back(where);
        else if (!restored) unrestored.push_back(where);
    }
    // Two marks of the saved-game windows have no field yet: the re-save keeping the file as it
    // was (resaveKeepsCopy) and the chooser opened with no game (chooserWithoutGame). A line
    // for each would change `show` and the snapshot's file, so they wait for a change that may.
    // The line of a game just lost (lostGame) lives only until its command is over: it carries
    // the game to the hall of fame and is never kept.
    const std::vector<std::string> knownUnread{"GameState member 16 > SaveLoadWindows member 8",
                                               "GameState member 16 > SaveLoadWindows member 9",
                                               "GameState member 21"};
    EXPECT_EQ(unread, knownUnread) << "values no field reads";
    EXPECT_EQ(unrestored, std::vector<std::string>{}) << "values only fields without a restore read";
}

// Values to try for a field, in order.
std::vector<FieldValue> candidates(const Field& f) {
    const Accepts& a = f.accepts;
    switch (a.kind) {
    case Accepts::Kind::Flag: return {true, false};
    case Accepts::Kind::Text: return {std::string("dirty"), std::string("7")};
    case Accepts::Kind::Words: return {a.words.begin(), a.words.end()};
    case Accepts::Kind::Number: return {3.0, 1.0, 2.0, 12.0, a.lo, a.hi};
    case Accepts::Kind::Nothing: break;
    }
    return {};
}

class EndOfAPlant : public GameTest {
protected:
    // Puts into every plant field of every slot a value that is neither its present one nor its
    // cleared one, so that what the end of a plant does shows in each. The slots take the same
    // values: each shares its lamp with every other.
    void dirtyEveryPlantField() {
        for (int n = 1; n <= kSlots; ++n)
            for (const Field* f : plantFieldsOf(n)) {
                const FieldValue before = f->read(s);
                bool dirty = false;
                for (const FieldValue& v : candidates(*f)) {
                    if (!f->restore(s, v).empty()) continue;
                    const FieldValue now = f->read(s);
                    dirty = now != before && (f->emptying == Emptying::Kept || now != f->cleared);
                    if (dirty) break;
                }
                EXPECT_TRUE(dirty) << f->key;
            }
    }

    std::map<std::string, FieldValue> readAll() const {
        std::map<std::string, FieldValue> out;
        for (const Field& f : fields()) out.emplace(f.key, f.read(s));
        return out;
    }

    // Slot n's fields end as the table says, and nothing else changes but the mark the
    // clearing sets.
    void expectEnded(int n, PlantEnd end, const std::map<std::string, FieldValue>& before) {
        for (const Field& f : fields()) {
            const FieldValue now = f.read(s);
            if (f.slot != n) {
                if (f.key == "isnew") EXPECT_EQ(std::get<bool>(now), end == PlantEnd::Cleared);
                else EXPECT_TRUE(now == before.at(f.key)) << f.key;
                continue;
            }
            const bool kept = f.emptying == Emptying::Kept ||
                              (end == PlantEnd::Harvested && f.emptying == Emptying::KeptByHarvest);
            EXPECT_TRUE(now == (kept ? before.at(f.key) : f.cleared)) << f.key << (kept ? " kept" : " cleared");
        }
    }
};

TEST_F(EndOfAPlant, ClearingAndEmptyingDoToEachFieldWhatItsTableEntrySays) {
    for (PlantEnd end : {PlantEnd::Cleared, PlantEnd::Harvested})
        for (int n = 1; n <= kSlots; ++n) {
            SCOPED_TRACE(std::string(end == PlantEnd::Cleared ? "cleared" : "harvested") + " slot " + std::to_string(n));
            startGame();
            dirtyEveryPlantField();
            s.feed.isnew = false;
            const auto before = readAll();
            if (end == PlantEnd::Cleared) clearSlot(g, n);
            else emptyHarvestedSlot(g, n);
            expectEnded(n, end, before);
        }
}

} // namespace
} // namespace canopia::test
