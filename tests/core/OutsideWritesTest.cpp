// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What comes from outside the game (a `set`, a saved game, a snapshot) is held to the same
// limits: every text has a length limit and every amount its range, and what the game itself
// produces (a cash below nothing, a health below nothing) is never refused.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "progress/FieldWrites.h"
#include "savegame/SavedRecord.h"
#include "savegame/Snapshot.h"
#include "state/Fields.h"

namespace canopia::test {
namespace {

using Json = nlohmann::json;

class OutsideWrites : public GameTest {
protected:
    // The snapshot of the game with one value replaced, read back.
    SnapshotRead snapshotWith(const std::string& key, const Json& value) {
        Json j = Json::parse(snapshotText(g));
        j["fields"][key] = value;
        return parseSnapshot(j.dump());
    }
    // A saved game of the game with the value at one place replaced, loaded into the game.
    void loadWith(const Field& f, const std::string& value) {
        std::vector<std::string> values = recordValues(s);
        values.at(static_cast<size_t>(f.savedAt - 1)) = value;
        restoreRecord(g, parseRecord(plainRecord(values)));
    }
};

// A text one character too long is refused by every text field, with a reason that quotes only
// its start; one at the limit is taken.
TEST_F(OutsideWrites, EveryTextFieldHasItsLengthLimit) {
    startGame();
    const std::string longest(kMaxTextLength, 'x');
    const std::string tooLong = longest + "x";
    for (const Field& f : fields()) {
        if (!f.write || f.accepts.kind != Accepts::Kind::Text) continue;
        EXPECT_EQ(f.accepts.maxLength, kMaxTextLength) << f.key;
        const FieldValue before = f.read(s);
        const std::string why = f.write(s, tooLong);
        EXPECT_NE(why.find("longer than 32767 characters"), std::string::npos) << f.key << ": " << why.substr(0, 200);
        EXPECT_LT(why.size(), 200u) << f.key;
        EXPECT_TRUE(f.read(s) == before) << f.key;
    }
    EXPECT_EQ(writeField(g, "slots.1.strain", longest), "");
}

// Each text, and each line of the history, is held to it by the snapshot and the saved game.
TEST_F(OutsideWrites, TheSnapshotAndTheSavedGameRefuseAnOverlongText) {
    startGame();
    const std::string tooLong(kMaxTextLength + 1, '7');
    for (const char* key : {"slots.1.strain", "feedback", "budget", "personal", "cheat.code"}) {
        const SnapshotRead r = snapshotWith(key, tooLong);
        EXPECT_FALSE(r.snapshot) << key;
        EXPECT_NE(r.why.find("longer than"), std::string::npos) << key << ": " << r.why.substr(0, 200);
    }
    const SnapshotRead history = snapshotWith("history", Json::array({"a line", tooLong}));
    EXPECT_FALSE(history.snapshot);
    EXPECT_NE(history.why.find("history"), std::string::npos) << history.why.substr(0, 200);

    const Field& lamp = *findField("lights.1");
    loadWith(lamp, tooLong);
    EXPECT_EQ(s.lighting.lamps[0].type, "");
    loadWith(lamp, "250w HPS");
    EXPECT_EQ(s.lighting.lamps[0].type, "250w HPS");
}

// The ranges the amounts keep, at every outside write. A stash, a stash row's ounces and worth,
// a price, a plant's weight and hours are never below nothing and a percentage never above 100;
// the cash, a health and a height go below nothing in play and are taken there.
TEST_F(OutsideWrites, EveryAmountKeepsItsRangeAtEveryOutsideWrite) {
    struct Case {
        const char* key;
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {"stashRows.2.oz", "-0.25", false},
        {"stashRows.2.oz", "0", true},
        {"stashRows.6.value", "-1", false},
        {"stash", "-0.25", false},
        {"p1", "-0.01", false},
        {"p1", "0", true},
        {"seedStock.1.quantity", "-1", false},
        {"compost.1.litres", "-1", false},
        {"pots.1", "-1", false},
        {"harvesting.ounces.1", "-1", false},
        {"slots.1.ounces", "-0.5", false},
        {"slots.1.percent", "100.5", false},
        {"slots.1.percent", "100", true},
        {"slots.1.watered", "-6", false},
        {"slots.1.moisture", "-1", false},
        {"cash", "-13", true},
        {"budget", "-13.00", true},
        {"slots.1.health", "-5", true},
        {"slots.1.height", "-2.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        startGame();
        const Field& f = *findField(c.key);
        const FieldValue before = f.read(s);
        EXPECT_EQ(writeField(g, c.key, c.value).empty(), c.taken);
        EXPECT_EQ(f.read(s) == before, !c.taken || *valueText(before) == c.value);

        startGame();
        const std::optional<double> number = parseFullNumber(c.value);
        const SnapshotRead r = number && f.accepts.kind == Accepts::Kind::Number ? snapshotWith(c.key, *number)
                                                                                  : snapshotWith(c.key, c.value);
        if (f.restore) { EXPECT_EQ(r.snapshot.has_value(), c.taken) << r.why; }

        if (f.saved) {
            startGame();
            loadWith(f, c.value);
            EXPECT_EQ(f.read(s) == before, !c.taken || *valueText(before) == c.value);
        }
    }
}

} // namespace
} // namespace canopia::test
