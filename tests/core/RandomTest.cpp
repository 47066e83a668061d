// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/Random.h"

namespace canopia::test {
namespace {

// The seeded draws a fresh source gives, for comparison.
std::vector<double> seededDraws(int count) {
    Random fresh(42);
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(fresh.uniform());
    return out;
}

// A seeded game replays the same: the generator gives the standard 64-bit Mersenne Twister's
// numbers, across many blocks of the state, for seeds at the ends of the range too, and again
// from the start after a new seed given part-way through a block.
TEST(Random, TheSeededGeneratorIsTheStandardMersenneTwister) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{42}, std::uint64_t{5489},
                                     std::uint64_t{0x9E3779B97F4A7C15}, ~std::uint64_t{0}}) {
        Twister64 ours(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 10 * Twister64::kWords + 7; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
        ours.seed(seed + 1);
        standard.seed(seed + 1);
        for (int i = 0; i < 2 * Twister64::kWords; ++i) ASSERT_EQ(ours(), standard()) << "reseeded " << seed + 1 << ", draw " << i;
    }
}

class FixedSource final : public UniformSource {
public:
    double next() override { return 0.25; }
};

// Queued numbers, a constant and an injected source each come first while they last; after
// them the seeded generator goes on where it stood, not skipping or repeating a draw.
TEST(Random, EachSourceGivesWayToTheSeededDrawsWhereTheyLeftOff) {
    const std::vector<double> seeded = seededDraws(6);
    Random r(42);
    EXPECT_EQ(r.uniform(), seeded[0]);
    r.push(0.5);
    r.push(0.75);
    EXPECT_EQ(r.uniform(), 0.5);
    EXPECT_EQ(r.uniform(), 0.75);
    EXPECT_EQ(r.uniform(), seeded[1]);

    r.setConstant(0.125);
    EXPECT_EQ(r.uniform(), 0.125);
    r.push(0.5);                               // a queued number goes before the constant
    EXPECT_EQ(r.uniform(), 0.5);
    EXPECT_EQ(r.uniform(), 0.125);
    r.setConstant(std::nullopt);
    EXPECT_EQ(r.uniform(), seeded[2]);

    FixedSource source;
    r.setSource(&source);
    EXPECT_EQ(r.uniform(), 0.25);
    r.setSource(nullptr);
    EXPECT_EQ(r.uniform(), seeded[3]);

    r.push(0.5);
    r.clearQueue();
    EXPECT_EQ(r.uniform(), seeded[4]);
    EXPECT_EQ(r.draws(), 11);
}

// below(n) is floor(n × u) and rounded(n) is n × u rounded half away from zero, at the ends of
// [0, 1) and on the halves, from the queue and from the constant alike.
TEST(Random, ScaledDrawsAtTheEndsAndOnTheHalves) {
    const double top = std::nextafter(1.0, 0.0);
    struct Case {
        double u;
        int n;
        int below;
        int rounded;
    };
    const Case cases[] = {
        {0, 9, 0, 0},       {top, 9, 8, 9},         {top, 1, 0, 1},       {0.5, 9, 4, 5},
        {0.3, 3, 0, 1},      {0.7, 3, 2, 2},           {0.5, 2, 1, 1},       {0.25, 2, 0, 1},
        {top, 85, 84, 85},  {0.05, 10, 0, 1},       {0.65, 10, 6, 7},     {0.45, 10, 4, 5},
        {-1, 9, 0, 0},      {2, 40, 39, 40},        {0.999, 0, -1, 0},    {0.5, -4, 0, 0},
    };
    for (const Case& c : cases) {
        Random r(1);
        r.push(c.u);
        EXPECT_EQ(r.below(c.n), c.below) << c.u << " below " << c.n;
        r.push(c.u);
        EXPECT_EQ(r.rounded(c.n), c.rounded) << c.u << " rounded " << c.n;
        r.setConstant(c.u);
        EXPECT_EQ(r.below(c.n), c.below) << c.u << " below " << c.n << " (constant)";
        EXPECT_EQ(r.rounded(c.n), c.rounded) << c.u << " rounded " << c.n << " (constant)";
    }
}

// The seeded draws scaled: floor(n × u) over many draws and sizes.
TEST(Random, SeededBelowIsTheWholePartOfTheScaledDraw) {
    Random a(7), b(7);
    for (int i = 0; i < 20000; ++i) {
        const int n = 1 + i % 97;
        const double u = b.uniform();
        EXPECT_EQ(a.below(n), static_cast<int>(std::floor(n * u))) << i;
    }
}

} // namespace
} // namespace canopia::test
