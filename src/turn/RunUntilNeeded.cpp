// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/RunUntilNeeded.h"

#include <array>
#include <charconv>

#include "economy/Cash.h"
#include "engine/CommandGate.h"
#include "lifecycle/Maturity.h"
#include "state/Text.h"
#include "turn/Turn.h"

namespace canopia {

namespace {

// A day is four turns: "1 Day" presses run until the quarter of the day reaches this.
constexpr int kTurnsPerDay = 4;

// Passes everything on to the player's front end and notes what reached the player.
class Watch : public Frontend {
public:
    explicit Watch(Frontend& inner) : inner_(inner) {}

    void messageBox(const std::string& text) override {
        ++boxes;
        inner_.messageBox(text);
    }
    bool askYesNo(const std::string& text) override {
        ++questions;
        return inner_.askYesNo(text);
    }
    bool askYesNoDefaultNo(const std::string& text) override {
        ++questions;
        return inner_.askYesNoDefaultNo(text);
    }
    void openedByGame(const std::string& window) override {
        if (opened.empty()) opened = window;
        inner_.openedByGame(window);
    }
    void windowsChanged() override { inner_.windowsChanged(); }
    void clockTick() override { inner_.clockTick(); }
    bool showsClockSteps() const override { return inner_.showsClockSteps(); }

    int boxes = 0;
    int questions = 0;
    std::string opened;

private:
    Frontend& inner_;
};

// What a press may change that the player has to see, taken before and after it.
struct Look {
    struct Plant {
        PlantStatus status = PlantStatus::Empty;
        bool occupied = false;
        int sexed = 0;
        bool ripe = false;
        int bar = 100;
        bool sinking = false;   // the health lies below the bar, which will follow it down
    };
    std::array<Plant, kSlots> plants;
    RoomNeeds needs;
    int count7 = 0;
    long turns = 0;

    static Look of(const GameState& s) {
        Look l;
        for (int n = 1; n <= kSlots; ++n) {
            const PlantSlot& p = s.slot(n);
            l.plants[static_cast<size_t>(n - 1)] = {p.status, !p.isFree(), p.sexed, p.percent >= kRipePercent, p.bar,
                                                    p.health < p.feeder};
        }
        l.needs = roomNeeds(s);
        l.count7 = s.hidden.count7;
        l.turns = s.main.ref;
        return l;
    }
};

// The change a plant went through, as a pattern with the plant's number for %1, or nullptr.
const char* statusChange(const Look::Plant& before, const Look::Plant& after) {
    if (before.occupied && !after.occupied) return CANOPIA_TEXT("Game", "plant %1 is gone");
    if (!before.occupied && after.occupied) return CANOPIA_TEXT("Game", "plant %1 was planted");
    if (before.status != after.status) {
        switch (after.status) {
        case PlantStatus::Germinated: return CANOPIA_TEXT("Game", "plant %1 germinated");
        case PlantStatus::Planted: return CANOPIA_TEXT("Game", "plant %1 was potted");
        case PlantStatus::Vegetating: return CANOPIA_TEXT("Game", "plant %1 sprouted");
        case PlantStatus::Flowering: return CANOPIA_TEXT("Game", "plant %1 is flowering");
        default: return CANOPIA_TEXT("Game", "plant %1 is %2");
        }
    }
    if (before.sexed != after.sexed) return CANOPIA_TEXT("Game", "plant %1 was sexed");
    if (!before.ripe && after.ripe) return CANOPIA_TEXT("Game", "plant %1 is ripe");
    return nullptr;
}

// Per plant, whether its bar is on its way down already: the player has seen it start, and a
// bar that keeps following the health down stops the run no more.
using Falling = std::array<bool, kSlots>;

// The first thing after a press that needs the player, in the order of RunStop.
bool stopAfterPress(const GameState& s, const Watch& watch, const Look& before, const Look& after, Falling& falling,
                    RunResult& r) {
    auto stop = [&r](RunStop why, int slot, std::string reason) {
        r.stop = why;
        r.slot = slot;
        r.reason = std::move(reason);
        return true;
    };
    // The reasons are the game's texts: the console prints them as they are, the window program
    // shows them in the player's language.
    if (s.gameOver) return stop(RunStop::GameOver, 0, CANOPIA_TEXT("Game", "the game is over"));
    if (watch.boxes > 0) return stop(RunStop::MessageBox, 0, CANOPIA_TEXT("Game", "a message box"));
    if (watch.questions > 0) return stop(RunStop::Question, 0, CANOPIA_TEXT("Game", "a question"));
    if (!watch.opened.empty()) return stop(RunStop::Window, 0, fill(CANOPIA_TEXT("Game", "the game opened %1"), {watch.opened}));
    for (int n = 1; n <= kSlots; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        if (const char* change = statusChange(before.plants[i], after.plants[i]))
            return stop(RunStop::Status, n, fill(change, {std::to_string(n), wordOf(after.plants[i].status)}));
    }
    for (int n = 1; n <= kSlots; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        const bool fell = after.plants[i].occupied && after.plants[i].bar < before.plants[i].bar;
        const bool started = fell && !falling[i];
        falling[i] = fell;
        if (started) return stop(RunStop::Health, n, fill(CANOPIA_TEXT("Game", "plant %1's health fell"), {std::to_string(n)}));
    }
    if (before.count7 == kPersonalUseDay - 1 && after.count7 != before.count7 && after.count7 != kPersonalUseDay)
        return stop(RunStop::PersonalUse, 0, CANOPIA_TEXT("Game", "personal use"));
    if (s.main.budget <= 0) return stop(RunStop::Cash, 0, CANOPIA_TEXT("Game", "cash at or below zero"));
    for (int n = 1; n <= kSlots; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        const NeedSet fresh = static_cast<NeedSet>(after.needs.plants[i] & ~before.needs.plants[i]);
        for (int k = 0; k < kNeeds; ++k)
            if (has(fresh, static_cast<Need>(k)))
                return stop(RunStop::Need, n,
                            fill(CANOPIA_TEXT("Game", "plant %1 needs %2"), {std::to_string(n), needWord(static_cast<Need>(k))}));
    }
    return false;
}

} // namespace

std::string runDaysRefusal(const std::string& text, int& days) {
    int value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || value < kRunDaysMin || value > kRunDaysMax)
        return "run takes a whole number of days from " + std::to_string(kRunDaysMin) + " to " +
               std::to_string(kRunDaysMax) + ", not: " + text;
    days = value;
    return "";
}

RunResult runUntilNeeded(Game& g, int days) {
    RunResult r;
    if (days < kRunDaysMin || days > kRunDaysMax) {
        r.stop = RunStop::Refused;
        r.reason = "run takes a whole number of days from " + std::to_string(kRunDaysMin) + " to " + std::to_string(kRunDaysMax);
        return r;
    }
    Frontend& player = g.ui();
    Watch watch(player);
    // The player's front end comes back however the run ends.
    struct Restore {
        Game& g;
        Frontend& player;
        ~Restore() { g.setFrontend(&player); }
    } restore{g, player};
    g.setFrontend(&watch);
    const long turnsAsked = static_cast<long>(days) * kTurnsPerDay;
    const long firstTurn = g.s.main.ref;
    Look before = Look::of(g.s);
    Falling falling{};
    for (size_t i = 0; i < falling.size(); ++i) falling[i] = before.plants[i].sinking;
    for (;;) {
        if (std::string why = whyNot(g.s, Command::Done); !why.empty()) {
            r.stop = RunStop::Refused;
            r.reason = why;
            break;
        }
        const long refBefore = g.s.main.ref;
        pressDone(g);
        // A lost game starts the turn count again; the turns it ran still count.
        r.turns += static_cast<int>(g.s.gameOver ? 1 : g.s.main.ref - refBefore);
        const Look after = Look::of(g.s);
        if (stopAfterPress(g.s, watch, before, after, falling, r)) break;
        if (g.s.main.ref - firstTurn >= turnsAsked) {
            r.stop = RunStop::Days;
            r.reason = days == 1 ? std::string(CANOPIA_TEXT("Game", "1 day passed"))
                                 : fill(CANOPIA_TEXT("Game", "%1 days passed"), {std::to_string(days)});
            break;
        }
        if (g.s.main.ref == refBefore) {
            // A press that ran no turn and said nothing would run for ever.
            r.stop = RunStop::Refused;
            r.reason = CANOPIA_TEXT("Game", "no turn ran");
            break;
        }
        before = after;
    }
    return r;
}

} // namespace canopia
