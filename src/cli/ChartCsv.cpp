// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChartCsv.h"

#include <array>
#include <charconv>

#include "state/GameState.h"
#include "state/Values.h"
#include "state/Words.h"

namespace canopia::cli {

namespace {

// A float in its shortest exact form, so 12.3 stays "12.3" rather than its double's digits.
void appendFloat(std::string& out, float v) {
    // std::to_chars with a float and no format writes the shortest text that reads back as the
    // same float; 32 bytes is room enough for any float in that form.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // On a conversion error nothing is appended, so the field is left empty; the caller's commas
    // still keep the column count right.
    if (ec == std::errc()) out.append(buf, end);
}

} // namespace

std::vector<std::string> chartCsv(const std::vector<ChartSample>& samples) {
    std::vector<std::string> lines;
    // One header line plus one line per sample.
    lines.reserve(samples.size() + 1);
    std::string header = "ref,day,dayref,price,cash";
    // Slots are numbered from 1 in the header, so slot 2 adds
    // ",p2_status,p2_since_potted,p2_days,p2_height,p2_health", five columns per slot, matching
    // the five fields written per slot below.
    for (int n = 1; n <= kSlots; ++n) {
        const std::string p = ",p" + std::to_string(n) + "_";
        header += p + "status" + p + "since_potted" + p + "days" + p + "height" + p + "health";
    }
    lines.push_back(std::move(header));

    // For each sample and slot, the potting of the plant standing there (-1: none).
    const std::vector<PlantRun> runs = plantRuns(samples);
    // A lookup from (sample, slot) to the index of the run covering it, so each row finds its run
    // without searching; where runs overlap on a sample and slot, the later run in `runs` wins.
    std::vector<std::array<int, kSlots>> runAt(samples.size());
    for (auto& r : runAt) r.fill(-1);
    for (std::size_t k = 0; k < runs.size(); ++k)
        for (std::size_t i = runs[k].first; i <= runs[k].last; ++i)
            runAt[i][static_cast<std::size_t>(runs[k].slot - 1)] = static_cast<int>(k);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const ChartSample& c = samples[i];
        // The day column comes from the turn counter through gameDay, not from any field of the
        // sample.
        std::string line = std::to_string(c.ref) + ',' + std::to_string(gameDay(c.ref)) + ',' +
                           std::to_string(c.dayref) + ',' + formatNumber(c.price) + ',' + formatNumber(c.cash);
        for (std::size_t k = 0; k < static_cast<std::size_t>(kSlots); ++k) {
            const PlantSample& p = c.plants[k];
            line += ',';
            // A status outside the word list, as a free slot has, leaves the field empty.
            if (p.status < Words<PlantStatus>::list.size())
                line += wordOf(static_cast<PlantStatus>(p.status));
            line += ',';
            // Empty when no run covers this sample and slot; otherwise the days come from that run
            // and this sample.
            if (runAt[i][k] >= 0) line += formatNumber(daysSincePotted(runs[static_cast<std::size_t>(runAt[i][k])], c));
            line += ',';
            // A negative day counter means unset and gives an empty field.
            if (p.days >= 0) line += std::to_string(p.days);
            line += ',';
            appendFloat(line, p.height);
            line += ',';
            // The health column holds the bar value.
            appendFloat(line, p.bar);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace canopia::cli
