// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/FieldWrites.h"

#include "progress/CashWrite.h"
#include "health/Growth.h"
#include "health/Watering.h"
#include "lifecycle/LightCycle.h"
#include "progress/Objectives.h"
#include "state/Fields.h"

namespace canopia {

namespace {

// The table's writer stores the text's value as such; the game's own setter must see the old
// value to run its handling. So the new value is taken out, the old put back, and the setter
// handed the new one. `part` picks what the field writes; `apply` is the game's setter.
template <class Part, class Apply>
std::string writeThrough(Game& g, const Field& f, std::string_view value, Part part, Apply apply) {
    const auto before = part(g.s);
    std::string why = f.write(g.s, value);
    if (!why.empty()) return why;
    const auto after = part(g.s);
    part(g.s) = before;
    apply(after);
    return "";
}

// A humidifier switched on makes the humidity slider usable; one switched off, or not owned,
// takes the slider and the room's humidity to 0, as the Options menu does.
void humidifierChanged(Game& g, HumidifierSetting before) {
    auto& m = g.s.main;
    const HumidifierSetting now = humidifierSetting(g.s);
    if (now == HumidifierSetting::On) {
        if (before != HumidifierSetting::On) m.humidityUsable = true;
    } else {
        m.humidityUsable = false;
        m.humidity = 0;
    }
}

} // namespace

std::string writeField(Game& g, std::string_view key, std::string_view value) {
    const Field* f = findField(key);
    if (!f) return "unknown field: " + std::string(key);
    return writeField(g, *f, value);
}

std::string writeField(Game& g, const Field& field, std::string_view value) {
    const Field* f = &field;
    if (!f->write) return "read-only field: " + std::string(f->key);
    const int n = f->slot;
    switch (f->effect) {
    case WriteEffect::None:
        return f->write(g.s, value);
    case WriteEffect::Status:
        return writeThrough(g, *f, value, [n](GameState& s) -> auto& { return s.slot(n).status; },
                            [&](PlantStatus after) { setStatus(g, n, after); });
    case WriteEffect::Cycle:
        return writeThrough(g, *f, value, [n](GameState& s) -> auto& { return s.slot(n).cycle; },
                            [&](const std::string& after) { setCycle(g, n, after); });
    case WriteEffect::Cash:
        return writeThrough(g, *f, value, [](GameState& s) -> auto& { return s.main.budget; },
                            [&](double after) { setCash(g, after); });
    case WriteEffect::Watered:
        return writeThrough(g, *f, value, [n](GameState& s) -> auto& { return s.slot(n).watered; },
                            [&](Hours after) { setWatered(g.s.slot(n), after); });
    case WriteEffect::Feeder:
        return writeThrough(g, *f, value, [n](GameState& s) -> auto& { return s.slot(n).feeder; },
                            [&](double after) { setFeeder(g.s.slot(n), after); });
    case WriteEffect::Humidifier: {
        const HumidifierSetting before = humidifierSetting(g.s);
        std::string why = f->write(g.s, value);
        if (why.empty()) humidifierChanged(g, before);
        return why;
    }
    case WriteEffect::Title: {
        const Progress before = g.s.progress;
        std::string why = f->write(g.s, value);
        if (!why.empty()) return why;
        const int rank = currentRank(g.s);
        g.s.progress.titleSelected = before.titleSelected;
        g.s.progress.titleEnabled = before.titleEnabled;
        makeCurrentTitle(g, rank);
        return "";
    }
    case WriteEffect::SelectTitle: {
        // Selecting a title by its option, as a loaded game does: the enabled flags stay, and the
        // title's reaction runs when the selection moved.
        const auto before = g.s.progress.titleSelected;
        std::string why = f->write(g.s, value);
        if (!why.empty()) return why;
        if (g.s.progress.titleSelected == before) return "";
        const int rank = currentRank(g.s);
        g.s.progress.titleSelected = before;
        selectTitle(g, rank);
        return "";
    }
    }
    return "";
}

} // namespace canopia
