// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information box, the new-message mark and the history list of "Previous Information".
// Only the data lives with the record; the posting operations are in engine/Feed.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace canopia {

// The history list, oldest first. Every turn adds at least one entry, so a game that is never
// cleared would grow without end: the list keeps its newest entries only, with a note in the
// first place once older ones have gone. No player scrolls back that far.
class HistoryList {
public:
    static constexpr std::size_t kMaxEntries = 30000;   // the note included
    // Old entries go a thousand at a time, so a full list costs one move of the rest per
    // thousand new entries rather than one per entry.
    static constexpr std::size_t kDropBatch = 1000;
    static constexpr std::string_view kDroppedNote = "(Older entries were dropped: the history keeps the newest 30,000.)";

    HistoryList() = default;
    HistoryList(std::vector<std::string> entries) { assign(std::move(entries)); }
    HistoryList& operator=(std::vector<std::string> entries) {
        assign(std::move(entries));
        return *this;
    }

    template <class... Args>
    std::string& emplace_back(Args&&... args) {
        if (entries_.size() >= kMaxEntries) dropOldest();
        ++appended_;
        return entries_.emplace_back(std::forward<Args>(args)...);
    }
    void push_back(std::string text) { emplace_back(std::move(text)); }
    void clear() { assign({}); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::string& operator[](std::size_t i) const { return entries_[i]; }
    const std::string& front() const { return entries_.front(); }
    const std::string& back() const { return entries_.back(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<std::string>& entries() const { return entries_; }

    // What keeping the game reads to write only what is new: the list as it was given at its
    // last replacement (`generation`, unique in the program's run), then `appended` entries
    // added one by one; `drops` counts the times the oldest went, each time leaving the note
    // first and the newest entries after it.
    std::uint64_t generation() const { return generation_; }
    std::uint64_t appended() const { return appended_; }
    std::uint64_t drops() const { return drops_; }

    friend bool operator==(const HistoryList& a, const HistoryList& b) { return a.entries_ == b.entries_; }
    friend bool operator==(const HistoryList& a, const std::vector<std::string>& b) { return a.entries_ == b; }

private:
    void assign(std::vector<std::string> entries) {
        entries_ = std::move(entries);
        generation_ = nextGeneration();
        appended_ = 0;
        drops_ = 0;
        // A list given whole (a kept game, a console's `set`) keeps within the bound too; it
        // is then the given list, so later drops count from it.
        if (entries_.size() > kMaxEntries) {
            const std::size_t extra = entries_.size() - kMaxEntries;
            entries_.erase(entries_.begin() + 1, entries_.begin() + 1 + static_cast<std::ptrdiff_t>(extra));
            entries_.front() = kDroppedNote;
        }
    }
    // The first place is the oldest entry or the note; it becomes the note.
    void dropOldest() {
        const std::size_t gone = entries_.size() - (kMaxEntries - kDropBatch);
        entries_.erase(entries_.begin() + 1, entries_.begin() + 1 + static_cast<std::ptrdiff_t>(gone));
        ++drops_;
        entries_.front() = kDroppedNote;
    }
    static std::uint64_t nextGeneration() {
        static std::uint64_t last = 0;   // one thread plays the game
        return ++last;
    }

    std::vector<std::string> entries_;
    std::uint64_t generation_ = nextGeneration();
    std::uint64_t appended_ = 0;
    std::uint64_t drops_ = 0;
};

struct MessageFeed {
    std::string feedback = "Welcome";       // the information box; the main window replaces it
    bool isnew = true;                      // a message has been posted during this turn
    HistoryList history;
};

} // namespace canopia
