// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every draw of the game takes one uniform number in [0, 1) from here and scales it as its
// rule says. Numbers queued by a test or the console come first; then a constant, when one is
// set; then the source (a seeded Mersenne Twister unless another source is injected).

#include <cstdint>
#include <deque>
#include <optional>

namespace canopia {

class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual double next() = 0;   // in [0, 1)
};

// The 64-bit Mersenne Twister, number for number the sequence of std::mt19937_64 with the same
// seed (a seeded game must replay the same), but a turn's two dozen draws cost less: the state
// is twisted and tempered a block at a time, so a draw reads the next finished word.
class Twister64 {
public:
    static constexpr int kWords = 312;
    explicit Twister64(std::uint64_t seed) { this->seed(seed); }
    void seed(std::uint64_t seed);
    std::uint64_t operator()() {
        if (next_ == kWords) [[unlikely]] refill();
        return out_[static_cast<unsigned>(next_++)];
    }

private:
    void refill();
    std::uint64_t state_[kWords];
    std::uint64_t out_[kWords];   // the tempered words of the current block
    int next_ = kWords;
};

class SeededSource final : public UniformSource {
public:
    explicit SeededSource(std::uint64_t seed) : gen_(seed) {}
    // 53 random bits give every double of [0, 1) the same spacing and never 1.0.
    double next() override { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    void reseed(std::uint64_t seed) { gen_.seed(seed); }

private:
    Twister64 gen_;
};

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : seeded_(seed) {}

    double uniform() {
        ++draws_;
        // A turn draws a few dozen times; the plain seeded draw stays inline.
        if (!special_) [[likely]] return seeded_.next();
        return special();
    }
    // "Draw r uniformly from 0 to n-1": floor(n * u).
    int below(int n) {
        const double x = uniform() * n;
        // Every source gives u below 1, so n × u lies below n (an int's n is far below 2^53):
        // its whole part is already the draw.
        if (n > 0) [[likely]] return static_cast<int>(x);
        int r = static_cast<int>(x);
        if (x < r) --r;   // floor, also below zero
        return r < 0 ? 0 : (r >= n ? n - 1 : r);
    }
    // "n × u rounded to the nearest whole number": 0 to n, the two ends half as likely.
    int rounded(int n);

    void push(double u) {
        queue_.push_back(clampUnit(u));
        special_ = true;
    }
    void setConstant(std::optional<double> u) {
        constant_ = u ? std::optional(clampUnit(*u)) : u;
        noteSpecial();
    }
    void reseed(std::uint64_t seed) { seeded_.reseed(seed); }
    // Another source instead of the seeded generator; nullptr goes back to it. Not owned.
    void setSource(UniformSource* source) {
        source_ = source;
        noteSpecial();
    }
    void clearQueue() {
        queue_.clear();
        noteSpecial();
    }

    long draws() const { return draws_; }
    size_t queued() const { return queue_.size(); }

private:
    static double clampUnit(double u);
    double special();   // a queued number, the constant or the injected source
    // Whether a draw comes from anywhere but the seeded generator, kept with every change so a
    // plain draw asks one question.
    void noteSpecial() { special_ = !queue_.empty() || constant_.has_value() || source_ != nullptr; }

    SeededSource seeded_;
    UniformSource* source_ = nullptr;
    std::deque<double> queue_;
    std::optional<double> constant_;
    long draws_ = 0;
    bool special_ = false;
};

} // namespace canopia
