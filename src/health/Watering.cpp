// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/Watering.h"

#include <algorithm>

#include "engine/Feed.h"
#include "engine/Windows.h"
#include "health/Nutrients.h"
#include "state/PlantWords.h"
#include "lifecycle/Death.h"
#include "state/Text.h"

namespace canopia {

namespace {

// ---- the window's model -------------------------------------------------------------------

// What each method gives the soil: millilitres, and the `W` it records.
struct MethodInfo {
    // Millilitres added to the plant's moisture by each watering with this method.
    double ml;
    // Value stored in the plant's W; the dryness table's spray rows test for 1.
    int W;
};

// Indexed by casting WateringMethod, so rows must keep the enum's order; Unchosen and None add no
// water, and waterPlant refuses them before reading here.
constexpr std::array<MethodInfo, 5> kMethods{{
    {0, 0},        // Unchosen
    {50, 1},       // Spray
    {200, 2},      // Watering
    {300, 3},      // Soak
    {0, 0},        // None
}};

const MethodInfo& info(WateringMethod m) { return kMethods[static_cast<size_t>(m)]; }

// Maps slider 1 to 4 onto A to D; any other number falls to D, so callers check the range first.
template <class Window>
auto& sliderRef(Window& w, int slider) {
    switch (slider) {
    case 1: return w.A;
    case 2: return w.B;
    case 3: return w.C;
    default: return w.D;
    }
}

bool anySelected(const GameState& s) {
    for (const auto& p : s.slots)
        if (p.selected) return true;
    return false;
}

// ---- watering one plant -------------------------------------------------------------------

// Watering again too soon damages the roots: the sooner and the heavier, the worse.
struct Overwatering {
    WateringMethod method;
    // Hours since the last watering at which the row applies; either value matches.
    double hoursA, hoursB;
    // Added to the plant's wd, which accumulates across waterings.
    double damage;
    bool message;
};

// Each method's hour pairs are disjoint, so at most one row matches a watering. Example: soaking
// 12 hours after the last watering adds 4 to wd and posts the warning.
constexpr std::array<Overwatering, 7> kOverwatering{{
    {WateringMethod::Soak, 6, 0, 5, true},
    {WateringMethod::Watering, 6, 0, 4, true},
    {WateringMethod::Spray, 6, 0, 1, false},
    {WateringMethod::Soak, 12, 18, 4, true},
    {WateringMethod::Watering, 12, 18, 3, false},
    {WateringMethod::Spray, 12, 18, 1, false},
    {WateringMethod::Soak, 24, 30, 1, false},
}};

// ---- dryness ------------------------------------------------------------------------------

enum Msg { Ma, Mb, Mc, Md, Me, Mf, Mg, Mh, Mi };

// Indexed by Msg, so the texts stay in the enum's order, Ma to Mi.
constexpr std::array<const char*, 9> kDryText{{
    CANOPIA_TEXT("Game", "Your %1 plant has not been given enough water and the soil is looking dry. All plants should be properly watered at least once every three days."),
    CANOPIA_TEXT("Game", "Your %1 plant has not been given enough water and the soil is looking dry."),
    CANOPIA_TEXT("Game", "Your %1s soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered."),
    CANOPIA_TEXT("Game", "Your %1s soil is looking dry and the leaves are curling up."),
    CANOPIA_TEXT("Game", "Your %1 plant is starting to shrivel up, the soil is dry and the leaves are also curling downward."),
    CANOPIA_TEXT("Game", "Your %1 plant has not been given enough water and the soil is looking dry. To water select the appropriate plant from one of the tabs, click on 'Water', choose a watering method and click ok. All plants should be watered at least once every three days."),
    CANOPIA_TEXT("Game", "Your %1 plant has not been given enough water and the soil is looking dry. All plants should be watered at least once every three days."),
    CANOPIA_TEXT("Game", "Your %1 plant has not been given enough water, the soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered."),
    CANOPIA_TEXT("Game", "Your %1 plant has not been given enough water, the soil is looking dry and the leaves are curling up."),
}};

// feed: posted; box: a message box, then the information box's text recorded again;
// bareBox: a message box alone.
enum class Posting { Feed, Box, BareBox };

// slot and level pick the plant and the game level, hours is the hours since watering plus the
// heat offset that triggers the row, and health is the cost paid when it fires.
struct DryRow {
    int slot;
    double hours;
    int level;
    Msg msg;
    Posting posting;
    double health;
};

// Plants last given only a light spray are warned sooner and suffer for it.
constexpr DryRow kSprayRows[] = {
    {1, 48, 2, Ma, Posting::Feed, 0.1}, {1, 48, 3, Mb, Posting::Feed, 0.1},
    {1, 96, 1, Mc, Posting::Box, 0.1},  {1, 96, 2, Md, Posting::Feed, 0.1},
    {1, 96, 3, Me, Posting::Feed, 0.2},
    {2, 48, 2, Ma, Posting::Feed, 0.1}, {2, 48, 3, Mb, Posting::Feed, 0.1},
    {2, 96, 1, Mc, Posting::Box, 0.2},  {2, 96, 2, Md, Posting::Feed, 0.2},
    {2, 96, 3, Me, Posting::Feed, 0.2},
    {3, 72, 2, Ma, Posting::Feed, 0.2}, {3, 72, 3, Mb, Posting::Feed, 0.2},
    {3, 150, 1, Mc, Posting::Box, 0.5}, {3, 150, 2, Md, Posting::Feed, 0.4},
    {3, 150, 3, Me, Posting::Feed, 0.4},
    {4, 72, 1, Mf, Posting::Box, 0.4},  {4, 72, 2, Ma, Posting::Feed, 0.2},
    {4, 72, 3, Mb, Posting::Feed, 0.2}, {4, 150, 1, Mc, Posting::Box, 0.4},
    {4, 150, 2, Md, Posting::Feed, 0.4}, {4, 150, 3, Me, Posting::Feed, 0.4},
    {5, 72, 1, Mf, Posting::Box, 0.2},  {5, 72, 2, Ma, Posting::Feed, 0.2},
    {5, 72, 3, Mb, Posting::Feed, 0.2}, {5, 150, 1, Mc, Posting::Box, 0.4},
    {5, 150, 2, Md, Posting::Feed, 0.4}, {5, 150, 3, Me, Posting::Feed, 0.4},
};

// Any plant, whatever watered it last; the same rows for every slot.
struct AnyRow {
    double hours;
    int level;
    Msg msg;
    Posting posting;
};

constexpr AnyRow kAnyRows[] = {
    {72, 1, Mf, Posting::Box}, {72, 2, Mg, Posting::Feed}, {72, 3, Mb, Posting::Feed},
    {150, 1, Mh, Posting::Box}, {150, 2, Mi, Posting::Feed}, {150, 3, Me, Posting::Feed},
};

// An exact hit, not a threshold: the warning fires on the single turn when hours since watering
// plus the offset equals the row's hours. Example: a plant watered 60 hours ago with offset 12
// matches the 72-hour rows.
bool dryAt(const PlantSlot& p, double hours, int T) {
    return p.watered.isNumber() && p.moisture == 0 && p.watered.hours + T == hours;
}

void warn(Game& g, const PlantSlot& p, Msg msg, Posting posting) {
    const std::string text = fill(kDryText[msg], {p.strain});
    if (posting == Posting::Feed) {
        feed::post(g.s.feed, text);
        return;
    }
    g.box(text);
    // Box postings then record the current information text in the feed; BareBox skips that step.
    if (posting == Posting::Box) feed::recordCurrent(g.s.feed);
}

// At most one dryness warning a turn for the whole grow room.
void drynessWarning(Game& g, int T) {
    GameState& s = g.s;
    // Every warning is for a plant with dry soil and hours since its watering; most turns have
    // none, and the tables need not be read.
    if (std::none_of(s.slots.begin(), s.slots.end(), [](const PlantSlot& p) { return p.watered.isNumber() && p.moisture == 0; }))
        return;
    const int level = s.main.level;
    // Spray rows come first, in table order; the first hit warns, costs health and ends the check,
    // so no generic row fires in the same turn.
    for (const DryRow& row : kSprayRows) {
        PlantSlot& p = s.slot(row.slot);
        if (row.level != level || !p.W.equals(1) || !dryAt(p, row.hours, T)) continue;
        warn(g, p, row.msg, row.posting);
        p.health -= row.health;
        return;
    }
    // Then the slots in order against the generic rows, which warn without costing health.
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = s.slot(n);
        for (const AnyRow& row : kAnyRows) {
            if (row.level != level || !dryAt(p, row.hours, T)) continue;
            // The first plant's reminder is not recorded a second time.
            Posting posting = n == 1 && row.msg == Mf ? Posting::BareBox : row.posting;
            warn(g, p, row.msg, posting);
            return;
        }
    }
}

void deathByDrought(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        const PlantSlot& p = g.s.slot(n);
        // Kills a plant 300 hours after watering, or one never watered by day 12; unlike the
        // warnings, every such plant dies in the same turn.
        bool tooLong = plant::hoursAre(p.watered, 300) || (p.watered.kind == Hours::Kind::Never && plant::dayIs(p, 12));
        if (!tooLong) continue;
        feed::post(g.s.feed, fill(CANOPIA_TEXT("Game", "Your %1 has gone too long without water and is now dead."), {p.strain}));
        clearSlot(g, n);
    }
}

// ---- moisture -----------------------------------------------------------------------------

struct SlotLoss {
    double small;       // 3.5-inch pot
    double medium;      // 5-inch pot
    double flowering;
};

// One row per slot, indexed by n - 1.
constexpr std::array<SlotLoss, kSlots> kLoss{{
    {19, 12, 14}, {20, 11, 13}, {18, 14, 10}, {19, 12, 14}, {19, 12, 14},
}};

// Each turn the soil gives up a drawn amount below this, never less than kLeastDrawnLoss; on
// the turn the hours since watering reach kSoilSettlesAt it gives up kSettlingLoss more.
constexpr int kDrawnLossBelow = 40;
constexpr int kLeastDrawnLoss = 20;
// Matched exactly against hours since watering, so the settling loss falls on one turn only.
constexpr double kSoilSettlesAt = 66;
constexpr double kSettlingLoss = 20;
// Pots of 3.5 and 5 inches lose their extra from this day on.
constexpr int kEstablishedDay = 7;

// Worst turn: a draw of 39, the settling loss, and the slot's larger pot loss plus its flowering
// loss. With these tables that is 39 + 20 + 33 = 92, which must not exceed kMostTurnLoss.
static_assert([] {
    double most = 0;
    for (const SlotLoss& l : kLoss) most = std::max(most, std::max(l.small, l.medium) + l.flowering);
    return kDrawnLossBelow - 1 + kSettlingLoss + most;
}() <= kMostTurnLoss, "a pot can lose more in a turn than kMostTurnLoss says");

} // namespace

// ---- the window ---------------------------------------------------------------------------

WateringMethod wateringMethod(const GameState& s) {
    return s.watering.method;
}

int wateringSlider(const GameState& s, int slider) {
    // Out-of-range sliders read as 0, which wateringOk treats as no feeding.
    if (slider < 1 || slider > kNutrientSliders) return 0;
    return sliderRef(s.watering, slider);
}

std::string moistureBox(const GameState& s, int n) { return formatNumber(s.slot(n).moisture); }

void openWateringWindow(Game& g) { g.openWindow(win::Watering); }

void wateringCancel(Game& g) { g.closeWindow(win::Watering); }

void wateringChooseMethod(Game& g, WateringMethod m) {
    // Unchosen cannot be set back this way; wateringOk resets to None instead.
    if (m == WateringMethod::Unchosen) return;
    g.s.watering.method = m;
}

bool wateringSetSlider(Game& g, int slider, int position) {
    if (slider < 1 || slider > kNutrientSliders || position < 0 || position > kSliderMax) return false;
    sliderRef(g.s.watering, slider) = position;
    return true;
}

void wateringOk(Game& g) {
    GameState& s = g.s;
    if (!anySelected(s)) {
        g.box(CANOPIA_TEXT("Game", "You haven't selected any plants to water or add nutrients to."));
    } else {
        // Runs before any feeding, so it measures from each plant's previous feeding rather than
        // from the feed about to be given. It runs even when every slider is 0.
        nutrientBurnCheck(g);
        // Slider k feeds order[k - 1]: A calcium, B nitrogen, C phosphorus, D potassium.
        const Nutrient order[] = {Nutrient::Calcium, Nutrient::Nitrogen, Nutrient::Phosphorus, Nutrient::Potassium};
        for (int k = 1; k <= kNutrientSliders; ++k)
            if (int v = wateringSlider(s, k); v != 0) addNutrient(g, order[k - 1], v);

        const WateringMethod m = wateringMethod(s);
        // Nutrients have already been fed; the window stays open because the method is still
        // Unchosen when the close check at the end runs.
        if (m == WateringMethod::Unchosen) {
            g.box(CANOPIA_TEXT("Game", "You haven't selected a watering method to water the plants with."));
        } else if (m != WateringMethod::None) {
            g.closeWindow(win::Watering);
            for (int n = 1; n <= kSlots; ++n) {
                const PlantSlot& p = s.slot(n);
                // Only selected, potted plants are watered; the message is posted before
                // waterPlant, so it shows even for a plant whose roots rot.
                if (!p.selected || !plant::isPotted(p)) continue;
                feed::post(s.feed, fill(CANOPIA_TEXT("Game", "Your %1 has been watered."), {p.strain}));
                waterPlant(g, n, m);
            }
            // Resetting to None means a later OK without a newly chosen method feeds nutrients but
            // waters nothing, and closes the window.
            wateringChooseMethod(g, WateringMethod::None);
            g.closeWindow(win::Watering);
        }
    }
    // The sliders clear in every branch, including when no plant was selected.
    s.watering.A = s.watering.B = s.watering.C = s.watering.D = 0;
    if (wateringMethod(s) == WateringMethod::None) g.closeWindow(win::Watering);
}

void waterPlant(Game& g, int n, WateringMethod m) {
    if (m != WateringMethod::Spray && m != WateringMethod::Watering && m != WateringMethod::Soak) return;
    PlantSlot& p = g.s.slot(n);
    for (const Overwatering& row : kOverwatering) {
        if (row.method != m || !(plant::hoursAre(p.watered, row.hoursA) || plant::hoursAre(p.watered, row.hoursB)))
            continue;
        p.wd += row.damage;
        if (row.message) feed::post(g.s.feed, fill(CANOPIA_TEXT("Game", " %1 (Plant%2) has been overwatered."), {p.strain, std::to_string(n)}));
    }
    // Checked before the hours and moisture change, so a rotted plant gets no water; wd is never
    // lowered here, so damage builds over repeated early waterings.
    if (p.wd >= 20) {
        clearSlot(g, n);   // the roots have rotted: the plant is gone without a word
        return;
    }
    // Every watering costs a tenth of the accumulated damage; for example, wd 5 costs 0.5.
    p.health -= p.wd / 10;
    setWatered(p, Hours::of(0));
    p.moisture += info(m).ml;
    p.W = info(m).W;
}

// Costs 5 health whenever the value changes to kDryHours or more; because hoursSinceWatering calls
// this every turn, a dry plant pays on each turn it stays unwatered.
void setWatered(PlantSlot& p, Hours watered) {
    if (watered == p.watered) return;
    p.watered = watered;
    if (watered.value() >= kDryHours) p.health -= 5;
}

// Upper bound on slot n's loss in the next moistureLoss, following its steps with the largest
// draw, 39. Example: slot 2 in an established 5-inch pot, flowering, off the settling turn, gives
// 39 + 11 + 13 = 63.
double mostMoistureLoss(const GameState& s, int n) {
    const PlantSlot& p = s.slot(n);
    const SlotLoss& loss = kLoss[static_cast<size_t>(n - 1)];
    double most = kDrawnLossBelow - 1;
    // The hours are counted up in the turn before the soil loses its water.
    if (p.days.isSet() && p.watered.isNumber() && p.watered.hours + kTurnHours == kSoilSettlesAt) most += kSettlingLoss;
    // The day counter may move on in the same turn.
    const bool established = p.days.value() + 1 >= kEstablishedDay;
    if (plant::inSmallPot(p) && established) most += loss.small;
    if (plant::inMediumPot(p) && established) most += loss.medium;
    if (plant::isFlowering(p)) most += loss.flowering;
    return most;
}

// Only slot 1's hours are checked. When they sit on one of the hour counts the dryness rows use,
// the offset is 0; otherwise it is 6 hours per degree above 9, up to 36. Example: temperature 12
// exceeds 9, 10 and 11, giving 18.
int heatOffset(const GameState& s) {
    const Hours& first = s.slot(1).watered;
    for (double h : {48, 72, 96, 150})
        if (plant::hoursAre(first, h)) return 0;
    const int t = s.main.temperature;
    int T = 0;
    for (int a = 9, hours = 6; a <= 14; ++a, hours += 6)
        if (t > a) T = hours;
    return T;
}

// ---- turn steps ---------------------------------------------------------------------------

void hoursSinceWatering(Game& g) {
    for (auto& p : g.s.slots)
        if (p.watered.isNumber()) setWatered(p, Hours::of(p.watered.hours + kTurnHours));
}

// Takes the offset from the caller, such as heatStep's result; the overload below computes it from
// the room temperature.
void wateringAndDryness(Game& g, int heatOffset) {
    drynessWarning(g, heatOffset);
    deathByDrought(g);
}

void wateringAndDryness(Game& g) { wateringAndDryness(g, heatOffset(g.s)); }

// Only slot 1 gets this reminder, on day 3 if it was never watered, and it is posted without
// history.
void neverWateredWarning(Game& g) {
    const PlantSlot& p = g.s.slot(1);
    if (p.isFree() || p.watered.kind != Hours::Kind::Never || !plant::dayIs(p, 3)) return;
    feed::postWithoutHistory(g.s.feed, fill(CANOPIA_TEXT("Game", "Your %1 has never been watered. Plants should be watered at least once every three days. To water your plants select those to be watered from the tabs and click on 'Water' to bring up the water form. Select a watering method and click 'ok'."), {p.strain}));
}

// Order matters: the settling loss, the draw, the pot and flowering losses, then the clamp to 0.
// Draws of 20 or less count as 20, so each turn takes 20 to 39. Example: slot 3 at 200 in an
// established 5-inch pot while flowering, drawing 33, keeps 200 - 33 - 14 - 10 = 143.
void moistureLoss(Game& g) {
    for (int n = 1; n <= kSlots; ++n) {
        PlantSlot& p = g.s.slot(n);
        const SlotLoss& loss = kLoss[static_cast<size_t>(n - 1)];
        if (p.days.isSet() && plant::hoursAre(p.watered, kSoilSettlesAt)) p.moisture -= kSettlingLoss;
        int d = g.rng.below(kDrawnLossBelow);
        if (d <= kLeastDrawnLoss) d = kLeastDrawnLoss;
        // Dry soil skips the draw, but the fixed losses are still subtracted and then clamped.
        if (p.moisture != 0) p.moisture -= d;
        const bool established = p.days.value() >= kEstablishedDay;
        if (plant::inSmallPot(p) && established) p.moisture -= loss.small;
        if (plant::inMediumPot(p) && established) p.moisture -= loss.medium;
        if (plant::isFlowering(p)) p.moisture -= loss.flowering;
        if (p.moisture <= 0) p.moisture = 0;
        // Planted slots with no moisture lose 0.3 every turn, besides any dryness warning cost.
        if (p.days.isSet() && p.moisture == 0) p.health -= 0.3;
    }
}

// Repeats on every turn the moisture stays at or above kDrownedMoisture, costing 5 health each
// time.
void overwateringWarning(Game& g) {
    for (auto& p : g.s.slots) {
        if (p.moisture < kDrownedMoisture) continue;
        feed::showOnly(g.s.feed, fill(CANOPIA_TEXT("Game", "Your %1 has been overwatered! Keep an eye on the moisture levels in the watering section."), {p.strain}));
        p.health -= 5;
    }
}

} // namespace canopia
