#include "progress/FieldWrites.h"

#include "economy/Cash.h"
#include "health/Watering.h"
#include "lifecycle/LightCycle.h"
#include "progress/Objectives.h"
#include "state/Fields.h"

namespace canopia {

std::string writeField(Game& g, std::string_view key, std::string_view value) {
    const Field* f = findField(key);
    if (!f) return "unknown field: " + std::string(key);
    if (!f->write) return "read-only field: " + std::string(key);
    switch (f->effect) {
    case WriteEffect::None:
        return f->write(g.s, value);
    case WriteEffect::Status: {
        PlantSlot& p = g.s.slot(f->slot);
        const PlantStatus before = p.status;
        std::string why = f->write(g.s, value);
        if (!why.empty()) return why;
        const PlantStatus after = p.status;
        p.status = before;
        setStatus(g, f->slot, after);
        return "";
    }
    case WriteEffect::Cycle: {
        PlantSlot& p = g.s.slot(f->slot);
        const std::string before = p.cycle;
        std::string why = f->write(g.s, value);
        if (!why.empty()) return why;
        const std::string after = p.cycle;
        p.cycle = before;
        setCycle(g, f->slot, after);
        return "";
    }
    case WriteEffect::Cash: {
        const double before = g.s.main.budget;
        std::string why = f->write(g.s, value);
        if (!why.empty()) return why;
        const double after = g.s.main.budget;
        g.s.main.budget = before;
        setCash(g, after);
        return "";
    }
    case WriteEffect::Watered: {
        PlantSlot& p = g.s.slot(f->slot);
        const Hours before = p.watered;
        std::string why = f->write(g.s, value);
        if (!why.empty()) return why;
        const Hours after = p.watered;
        p.watered = before;
        setWatered(p, after);
        return "";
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
