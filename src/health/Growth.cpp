// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/Growth.h"

#include <cmath>

#include "state/Catalogue.h"
#include "state/PlantWords.h"

namespace canopia {

namespace {

// u scaled and rounded to four decimals, ties to even. The ten-thousandths lie below 2^52, where
// adding 2^52 leaves no fraction: the addition rounds as std::nearbyint would, without its
// library call on every draw.
double fourDecimals(double u, double scale) {
    const double tenThousandths = u * scale * 10000.0;
    return ((tenThousandths + 0x1p52) - 0x1p52) / 10000.0;
}

// Health and feeder count as equal when they would show as the same text.
bool showsSame(double a, double b) {
    if (a == b) return true;
    if (std::fabs(a - b) > 1e-9 * std::fmax(1.0, std::fabs(b))) return false;
    return formatNumber(a) == formatNumber(b);
}

// A flowering plant past its first days grows fast while small and slows as it gets tall.
// Whole draws are added in fixed point, so heights stay exact to four decimals; the halves and
// fifths are plain arithmetic.
void floweringGrowth(PlantSlot& p, double r) {
    if (p.percent == 100) return;
    p.height = addFixed4(p.height, r);
    if (p.height >= 10) p.height = addFixed4(p.height, r);
    if (p.height >= 50) p.height = addFixed4(p.height, -r);
    if (p.height >= 65) p.height -= r / 2;
    if (p.height >= 75) p.height = p.height - r / 2 + r / 5;
}

} // namespace

double earlyDraw(Random& rng) { return fourDecimals(rng.uniform(), 0.4); }

double lateDraw(Random& rng) {
    double r = fourDecimals(rng.uniform(), 0.3);
    return r <= 0.25 ? r + 0.1 : r;
}

void setFeeder(PlantSlot& p, double feeder) {
    if (feeder == p.feeder) return;
    p.feeder = feeder;
    // A bar cannot show what lies beyond its ends.
    if (feeder <= 99 && feeder >= 0) p.bar = static_cast<int>(feeder);
}

void feedingStatistic(Game& g) {
    for (auto& p : g.s.slots) {
        if (p.isFree() || showsSame(p.health, p.feeder) || !(p.feeder > 0)) continue;
        if (p.health >= p.feeder) setFeeder(p, p.feeder + 1);
        if (p.health <= p.feeder) setFeeder(p, p.feeder - 1);
    }
}

void growth(Game& g) {
    for (auto& p : g.s.slots) {
        if (!p.days.isSet()) continue;
        if (plant::isVegetating(p)) {
            p.height = addFixed4(p.height, plant::inFirstDays(p) ? earlyDraw(g.rng) : lateDraw(g.rng));
        } else if (plant::isFlowering(p)) {
            if (plant::inFirstDays(p)) p.height = addFixed4(p.height, earlyDraw(g.rng));
            else floweringGrowth(p, lateDraw(g.rng));
        }
    }
}

void noviceHealthHelp(Game& g) {
    if (g.s.main.level != 1) return;
    for (auto& p : g.s.slots)
        if (plant::hasStatus(p) && p.health <= 50) p.health += 1;
}

void strainGrowthModifiers(Game& g) {
    // A ripe plant has stopped growing: the bonuses end at 100 percent, and the faster
    // ripening never carries it past.
    for (auto& p : g.s.slots) {
        if (!(p.percent >= 5 && p.percent < 100)) continue;
        const Strain* strain = findStrain(p.strain);
        if (!strain) continue;
        if (strain->extraYield) p.ounces += 0.01;
        if (strain->fastRipening) {
            const double percent = addFixed4(p.percent, 0.1);
            p.percent = percent < 100 ? percent : 100;
        }
    }
}

} // namespace canopia
