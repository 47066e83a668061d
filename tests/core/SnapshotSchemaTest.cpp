// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot's format is written down in tests/core/continue.schema.json (JSON Schema). A
// field added to the record changes what the snapshot holds: this test then fails until the
// schema, and with it the format's version when old snapshots no longer read, says so too.
// Set CANOPIA_WRITE_SNAPSHOT_SCHEMA=FILE to write the schema the field table makes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "savegame/Snapshot.h"
#include "state/Fields.h"
#include "turn/Turn.h"

namespace canopia::test {
namespace {

using Json = nlohmann::ordered_json;
const char* const kSchemaFile = "tests/core/continue.schema.json";

// ---- a small validator for the part of JSON Schema the file uses -------------------------

bool isType(const Json& v, const std::string& type) {
    if (type == "object") return v.is_object();
    if (type == "array") return v.is_array();
    if (type == "string") return v.is_string();
    if (type == "boolean") return v.is_boolean();
    if (type == "number") return v.is_number();
    if (type == "integer") return v.is_number() && std::trunc(v.get<double>()) == v.get<double>();
    return false;
}

// Appends what is wrong with `v` under `schema` to `errors`, each with its place.
void validate(const Json& v, const Json& schema, const std::string& at, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    auto fail = [&](const std::string& why) { errors.push_back(at + ": " + why); };
    if (schema.contains("type") && !isType(v, schema["type"].get<std::string>())) return fail("not " + schema["type"].get<std::string>());
    if (schema.contains("const") && v != schema["const"]) return fail("not " + schema["const"].dump());
    if (schema.contains("enum")) {
        bool found = false;
        for (const Json& e : schema["enum"]) found = found || e == v;
        if (!found) return fail("not one of " + schema["enum"].dump());
    }
    if (schema.contains("maxLength") && v.is_string() && v.get<std::string>().size() > schema["maxLength"].get<size_t>())
        fail("too long");
    if (schema.contains("minimum") && v.is_number() && v.get<double>() < schema["minimum"].get<double>()) fail("below the minimum");
    if (schema.contains("maximum") && v.is_number() && v.get<double>() > schema["maximum"].get<double>()) fail("above the maximum");
    if (schema.contains("anyOf")) {
        bool any = false;
        for (const Json& option : schema["anyOf"]) {
            std::vector<std::string> none;
            validate(v, option, at, none);
            any = any || none.empty();
        }
        if (!any) fail("matches none of anyOf");
    }
    if (v.is_object()) {
        for (const Json& key : schema.value("required", Json::array()))
            if (!v.contains(key.get<std::string>())) fail("lacks " + key.get<std::string>());
        const Json properties = schema.value("properties", Json::object());
        for (const auto& [key, value] : v.items()) {
            if (properties.contains(key)) validate(value, properties[key], at + "/" + key, errors);
            else if (schema.value("additionalProperties", true) == false) fail("holds " + key);
        }
    }
    if (v.is_array()) {
        if (schema.contains("minItems") && v.size() < schema["minItems"].get<size_t>()) fail("too short");
        if (schema.contains("maxItems") && v.size() > schema["maxItems"].get<size_t>()) fail("too long");
        if (schema.contains("items"))
            for (size_t i = 0; i < v.size(); ++i) validate(v[i], schema["items"], at + "/" + std::to_string(i), errors);
    }
    (void)before;
}

std::vector<std::string> problems(const Json& v, const Json& schema) {
    std::vector<std::string> errors;
    validate(v, schema, "", errors);
    return errors;
}

// ---- the schema the field table makes ------------------------------------------------------

Json fieldSchema(const Field& f) {
    const Accepts& a = f.accepts;
    // A number the game keeps as the text it shows (the clock, a box) is that text.
    if (a.kind == Accepts::Kind::Number && std::holds_alternative<std::string>(f.read(GameState{})) && a.words.empty())
        return {{"type", "string"}};
    if (a.kind == Accepts::Kind::Number && f.key.rfind("harvesting.weight.", 0) == 0) return {{"type", "string"}};
    auto wordsEnum = [&] { return Json{{"enum", a.words}}; };
    switch (a.kind) {
    case Accepts::Kind::Flag: return {{"type", "boolean"}};
    // The limit counts bytes of UTF-8, which are never fewer than the characters the schema counts.
    case Accepts::Kind::Text: return {{"type", "string"}, {"maxLength", a.maxLength}};
    case Accepts::Kind::Words: return wordsEnum();
    case Accepts::Kind::Number: {
        Json n{{"type", a.whole ? "integer" : "number"}, {"minimum", a.lo}, {"maximum", a.hi}};
        if (a.words.empty()) return n;
        return {{"anyOf", Json::array({n, wordsEnum()})}};
    }
    case Accepts::Kind::Nothing: break;
    }
    return {{"type", "array"}, {"items", {{"type", "string"}}}};   // the lists the game keeps
}

Json tableSchema() {
    Json properties = Json::object();
    Json required = Json::array();
    for (const Field& f : fields()) {
        // The history is in the journal's files beside the record.
        if (!f.restore || f.key == "history") continue;
        properties[f.key] = fieldSchema(f);
        // A field added after the first snapshots may be missing from an older one.
        if (f.since == 1) required.push_back(f.key);
    }
    const Json count{{"type", "integer"}, {"minimum", 0}};
    return {
        {"$schema", "https://json-schema.org/draft/2020-12/schema"},
        {"title", "Canopia: the game kept to continue (continue.json)"},
        {"type", "object"},
        {"required", {"format", "version", "fields", "draws", "journal", "historySegment", "historySkip", "historyLines",
                      "historyNote", "chartFile", "chartBase", "chartLines", "records"}},
        {"additionalProperties", false},
        {"properties",
         {{"format", {{"const", kSnapshotFormat}}},
          {"version", {{"const", kSnapshotVersion}}},
          {"fields", {{"type", "object"}, {"required", required}, {"additionalProperties", false}, {"properties", properties}}},
          {"draws", count},
          {"journal", {{"type", "string"}}},
          {"historySegment", count},
          {"historySkip", count},
          {"historyLines", count},
          {"historyNote", {{"type", "boolean"}}},
          {"chartFile", count},
          {"chartBase", count},
          {"chartLines", count},
          {"records", count}}},
    };
}

Json checkedInSchema() {
    std::ifstream in(kSchemaFile);
    if (!in) return nullptr;
    return Json::parse(in, nullptr, false);
}

class SnapshotSchema : public GameTest {};

// A folder a game is kept in, and what continue.json holds then.
struct KeptFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("canopia-schema-" + std::to_string(std::random_device()()));
    ~KeptFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    Json keep(Game& g) const {
        g.played = true;   // only a game the player has acted in is kept
        SnapshotFile file(path);
        if (!file.keep(g).empty()) return nullptr;
        std::ifstream in(path / kSnapshotFile);
        return Json::parse(in, nullptr, false);
    }
};

TEST_F(SnapshotSchema, TheWrittenSchemaIsTheOneTheFieldTableMakes) {
    if (const char* out = std::getenv("CANOPIA_WRITE_SNAPSHOT_SCHEMA")) std::ofstream(out) << tableSchema().dump(2) << '\n';
    const Json schema = checkedInSchema();
    ASSERT_TRUE(schema.is_object()) << kSchemaFile << " is missing or not JSON";
    EXPECT_EQ(schema["properties"]["version"]["const"], kSnapshotVersion) << "the schema describes another version";
    const Json made = tableSchema();
    const Json& want = made["properties"]["fields"]["properties"];
    const Json& have = schema["properties"]["fields"]["properties"];
    for (const auto& [key, value] : want.items())
        EXPECT_TRUE(have.contains(key) && have[key] == value) << "the schema does not describe " << key << " as " << value.dump();
    for (const auto& [key, value] : have.items()) EXPECT_TRUE(want.contains(key)) << "the snapshot no longer holds " << key;
    EXPECT_EQ(schema, made);
}

TEST_F(SnapshotSchema, SnapshotsOfAFreshAndAPlayedGameFollowIt) {
    const Json schema = checkedInSchema();
    ASSERT_TRUE(schema.is_object());
    EXPECT_EQ(problems(Json::parse(recordText(g, 0, JournalPlace{})), schema), std::vector<std::string>{});
    startGame("300", "1.1", 3);
    chooseTimeStep(g, TimeStep::Day);
    for (int i = 0; i < 3; ++i) {
        pressDone(g);
        g.history.record(g.s);
    }
    KeptFolder dir;
    EXPECT_EQ(problems(dir.keep(g), schema), std::vector<std::string>{});
}

// The validator finds what it is there to find.
TEST_F(SnapshotSchema, TheValidatorCatchesWhatTheReaderRefuses) {
    const Json schema = checkedInSchema();
    ASSERT_TRUE(schema.is_object());
    startGame();
    g.played = true;   // a game the player has acted in: only such a game is kept
    KeptFolder dir;
    const Json good = dir.keep(g);
    struct Case { const char* name; void (*change)(Json&); const char* finding; };
    const Case cases[] = {
        {"out of range", [](Json& j) { j["fields"]["slots.1.bar"] = 101; }, "/fields/slots.1.bar: above the maximum"},
        {"missing", [](Json& j) { j["fields"].erase("p1"); }, "/fields: lacks p1"},
        {"extra", [](Json& j) { j["fields"]["p9"] = 1; }, "/fields: holds p9"},
        {"wrong type", [](Json& j) { j["fields"]["gameOver"] = 0; }, "/fields/gameOver: not boolean"},
        {"not a word", [](Json& j) { j["fields"]["slots.1.days"] = "X"; }, "/fields/slots.1.days: matches none of anyOf"},
        {"version", [](Json& j) { j["version"] = 99; }, "/version: not"},
    };
    for (const Case& c : cases) {
        Json j = good;
        c.change(j);
        const auto found = problems(j, schema);
        ASSERT_FALSE(found.empty()) << c.name;
        EXPECT_EQ(found.front().rfind(c.finding, 0), 0u) << c.name << ": " << found.front();
        EXPECT_FALSE(parseSnapshot(j.dump(), dir.path).snapshot) << c.name;
    }
}

} // namespace
} // namespace canopia::test
