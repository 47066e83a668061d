// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/Nutrients.h"

#include <array>

#include "engine/Feed.h"
#include "state/PlantWords.h"
#include "health/SoilPh.h"
#include "state/Text.h"

namespace canopia {

namespace {

// Reference to the slot's stored level of x; any value outside the first three cases lands on
// potassium. Templated so a const slot yields a const reference, letting the const checks below
// share it with addNutrient's writes.
template <class Slot>
auto& level(Slot& p, Nutrient x) {
    switch (x) {
    case Nutrient::Calcium: return p.calcium;
    case Nutrient::Nitrogen: return p.nitrogen;
    case Nutrient::Phosphorus: return p.Phosphours;
    default: return p.Potassium;
    }
}

// Reference to the matching struck flag: mayStrike lets a deficiency strike only while it is 0,
// and deficiencyCheck sets it to 1 and charges every flagged plant on each later check.
template <class Slot>
auto& deficient(Slot& p, Nutrient x) {
    switch (x) {
    case Nutrient::Calcium: return p.calciumd;
    case Nutrient::Nitrogen: return p.nitrogend;
    case Nutrient::Phosphorus: return p.phosphoursd;
    default: return p.potassiumd;
    }
}

// A level counts as empty when it shows as "0".
bool isEmpty(double level) { return level == 0; }

// One row per nutrient: range bounds the draw, dayLimit is the youngest age that can be struck,
// strike is the health lost on striking (indexed by the drawn number), and ongoing is charged on
// every check afterwards.
struct Deficiency {
    int range;               // the draw picks a plant only when it falls below 5
    double dayLimit;
    bool floweringOnly;
    std::array<double, kSlots> strike;
    double ongoing;
};

// Rows follow the enum order, calcium to potassium, since lookups cast the Nutrient to an index.
// Nitrogen's range of 40 gives a draw a 5 in 40 chance of landing on a slot, against 5 in 50 for
// the others; potassium strikes slots 3 to 5 for 5.
constexpr std::array<Deficiency, 4> kDeficiencies{{
    {50, 20, false, {4, 4, 4, 4, 4}, 0.4},
    {40, 20, false, {4, 4, 4, 4, 4}, 0.4},
    {50, 30, true, {4, 4, 4, 4, 4}, 0.4},
    {50, 20, false, {4, 4, 5, 5, 5}, 0.5},
}};

std::string deficiencyMessage(Nutrient x, const PlantSlot& p, int n) {
    switch (x) {
    case Nutrient::Calcium:
        return fill(CANOPIA_TEXT("Game", "Your %1 (plant%2) is suffering from root stunting, a result of calcium deficiency."), {p.strain, std::to_string(n)});
    case Nutrient::Nitrogen:
        return fill(CANOPIA_TEXT("Game", "Your %1's leaves are turning yellow as a result of nitrogen deficiency."), {p.strain});
    case Nutrient::Phosphorus:
        return fill(CANOPIA_TEXT("Game", "Your %1's leaves are turning purple and curling as a result of phosphours deficiency."), {p.strain});
    default:
        return fill(CANOPIA_TEXT("Game", "Your %1's leaves are developing dark necrotic lesions as a result of potassium deficiency."), {p.strain});
    }
}

} // namespace

void nutrientBurnCheck(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = g.s.slot(n);
        if (!p.nutrients.isNumber()) continue;
        const double hours = p.nutrients.hours;
        if (hours <= 48) p.health -= 2;
        // Between 24 and 48 hours only the 2 points are lost, with no message.
        if (hours > 24) continue;
        p.health -= 10;
        p.health -= p.Phosphours / 2;
        p.health -= p.Potassium / 2;
        const std::string text =
            fill(n <= 3 ? CANOPIA_TEXT("Game", "Your %1 has been given too much nutrients. If this is repeated too often the plant will die. Prevent nutrient burn by flushing out your plant with water.")
                        : CANOPIA_TEXT("Game", "Your %1 has been given too much nutrients. If this is repeated too often the plant will die."),
                 {p.strain});
        feed::post(g.s.feed, text);
    }
}

// Slider position p adds p tenths, 0.1 to 1.0, to each selected plant and resets its feeding hours
// to 0, which the next burn check measures from.
void addNutrient(Game& g, Nutrient x, int position) {
    if (position < 1 || position > 10) return;
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = g.s.slot(n);
        if (!p.selected) continue;
        // Tenths add up in fixed point: fifty feeds of a tenth make exactly 5, which the pH
        // correction below compares with.
        level(p, x) = addFixed4(level(p, x), position / 10.0);
        p.nutrients = Hours::of(0);
        feed::post(g.s.feed, fill(CANOPIA_TEXT("Game", "Nutrients have been added to your %1."), {p.strain}));
        // Runs after the level is raised, so the feed that brings calcium to 5 already moves the
        // pH.
        if (x == Nutrient::Calcium) phCorrectionAfterCalcium(g, n);
    }
}

namespace {

// The turn's nutrient levels cost a growing plant health for this empty level.
bool starves(const PlantSlot& p, Nutrient x) {
    if (p.isFree() || plant::isUnderground(p)) return false;
    switch (x) {
    case Nutrient::Nitrogen: return isEmpty(p.nitrogen);
    case Nutrient::Phosphorus: return isEmpty(p.Phosphours) && p.days.value() >= 30;
    case Nutrient::Potassium: return isEmpty(p.Potassium);
    // Calcium never costs health per turn; its only harm is the deficiency strike.
    case Nutrient::Calcium: break;
    }
    return false;
}

// The deficiency of x may strike plant p when the draw picks it on a day that is not calm.
bool mayStrike(const PlantSlot& p, Nutrient x) {
    const Deficiency& d = kDeficiencies[static_cast<size_t>(x)];
    return p.selectable && p.days.value() >= d.dayLimit && (!d.floweringOnly || plant::isFlowering(p)) &&
           isEmpty(level(p, x)) && deficient(p, x) == 0;
}

} // namespace

// Both rules punish only an empty level; a fed plant, the usual one, is done with at the first test.
bool lacksNutrient(const PlantSlot& p, Nutrient x) { return isEmpty(level(p, x)) && (starves(p, x) || mayStrike(p, x)); }

void deficiencyCheck(Game& g, Nutrient x) {
    GameState& s = g.s;
    const Deficiency& d = kDeficiencies[static_cast<size_t>(x)];
    const int k = g.rng.below(d.range);
    // A calm day blocks new strikes but not the ongoing charge below.
    if (k < kSlots && !s.hidden.calmDay()) {
        const int n = k + 1;
        PlantSlot& p = s.slot(n);
        if (mayStrike(p, x)) {
            deficient(p, x) = 1;
            const std::string text = deficiencyMessage(x, p, n);
            feed::post(s.feed, text);
            g.box(text);
            p.health -= d.strike[static_cast<size_t>(k)];
        }
    }
    // Also charges the plant struck above, so potassium striking slot 4 costs it 5 + 0.5 = 5.5 in
    // one check.
    for (auto& p : s.slots)
        if (deficient(p, x) == 1) p.health -= d.ongoing;
}

void hoursSinceFeeding(Game& g) {
    for (auto& p : g.s.slots)
        if (p.nutrients.isNumber()) p.nutrients.hours += 6;
}

// Example: on day 35 with nitrogen 1.5, phosphorus 0 and potassium 0.5, the empty phosphorus costs
// 0.05 and the levels give back 0.015 + 0.005, a net loss of 0.03.
void nutrientLevels(Game& g) {
    for (auto& p : g.s.slots) {
        if (starves(p, Nutrient::Nitrogen)) p.health -= 0.05;
        if (starves(p, Nutrient::Phosphorus)) p.health -= 0.05;
        if (starves(p, Nutrient::Potassium)) p.health -= 0.04;
        p.health += p.nitrogen / 100 + p.Phosphours / 100 + p.Potassium / 100;
    }
}

} // namespace canopia
