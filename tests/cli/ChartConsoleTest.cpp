// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harness.h"

#include <sstream>

namespace canopia::cli::test {
namespace {

// The header the chart prints: five game columns, then status, time since potting, days, height
// and health for each of the five plant slots, 30 cells in all, which is why each row below must
// split into 30.
const std::string kHeader =
    "ref,day,dayref,price,cash,"
    "p1_status,p1_since_potted,p1_days,p1_height,p1_health,"
    "p2_status,p2_since_potted,p2_days,p2_height,p2_health,"
    "p3_status,p3_since_potted,p3_days,p3_height,p3_health,"
    "p4_status,p4_since_potted,p4_days,p4_height,p4_health,"
    "p5_status,p5_since_potted,p5_days,p5_height,p5_health";

// getline yields no cell after a final comma, so a line ending in one gets an empty last cell
// added: "a,b," gives "a", "b" and "", which keeps rows with empty trailing columns at full width;
// an empty line gives no cells.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

TEST(ChartConsole, PrintsAHeaderAndOneLinePerTurn) {
    Output r = runScript(kStocked +
                         "chart\n"
                         "germinate 1\n"
                         "step 6h\nrng 0 0 0 0\ndone\n"   // ref 1
                         "set ref 8\ndone\n"              // ref 9: germinated
                         "rng 0.5\npot bag=1 size=3.5\n"
                         "done\ndone\n"                   // refs 10 and 11, in its pot
                         "chart\nshow\n");
    EXPECT_TRUE(r.tagged("error").empty());
    const auto csv = r.tagged("csv");
    // The first chart, before any turn, prints the header alone; the second prints the header
    // again and one row for each of the four turns the script ran.
    ASSERT_EQ(csv.size(), 1u + 1u + 4u);
    EXPECT_EQ(csv[0], kHeader);   // no turn yet: the header alone
    EXPECT_EQ(csv[1], kHeader);

    struct Row { const char* ref; const char* day; const char* dayref; const char* status; const char* sincePotted; };
    // The refs jump from 1 to 9 because the script sets ref 8 before the next turn; since-potted
    // grows by 0.25 with each 6-hour turn after potting and stays empty before it.
    const Row rows[] = {{"1", "1", "1", "Germinating", ""},
                        {"9", "3", "2", "Germinated", ""},
                        {"10", "3", "3", "Planted", "0.25"},
                        {"11", "3", "4", "Planted", "0.5"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto c = cells(csv[i + 2]);
        ASSERT_EQ(c.size(), 30u);
        EXPECT_EQ(c[0], rows[i].ref);
        EXPECT_EQ(c[1], rows[i].day);
        EXPECT_EQ(c[2], rows[i].dayref);
        EXPECT_EQ(c[5], rows[i].status);
        EXPECT_EQ(c[6], rows[i].sincePotted);
        // Slot 1 holds the only plant, so the columns of slots 2 to 5, starting at cells 10, 15,
        // 20 and 25, hold an empty status, since-potted and days, height 0 and health 100.
        for (std::size_t k = 10; k < 30; k += 5) {   // the four free slots
            EXPECT_EQ(c[k], "");
            EXPECT_EQ(c[k + 1], "");
            EXPECT_EQ(c[k + 2], "");
            EXPECT_EQ(c[k + 3], "0");
            EXPECT_EQ(c[k + 4], "100");
        }
    }
    // The last line is the game as it stands after the last turn.
    const Json s = r.state();
    const auto last = cells(csv.back());
    EXPECT_EQ(std::stod(last[3]), s["p1"].get<double>());
    EXPECT_EQ(std::stod(last[4]), s["cash"].get<double>());
    // The days cell is empty while the state's days is still a placeholder string, and the number
    // itself once it is set.
    EXPECT_EQ(last[7], s["slots"][0]["days"].is_string() ? "" : s["slots"][0]["days"].dump());
    EXPECT_EQ(std::stod(last[8]), s["slots"][0]["height"].get<double>());
    EXPECT_EQ(last[9], s["slots"][0]["bar"].dump());
}

TEST(ChartConsole, ANewGameEmptiesTheChartAndArgumentsAreRefused) {
    Output r = runScript(kGame + "step day\ndone\nnewgame\nsettings ok\nchart\nchart now\n");
    // After New Game is confirmed the chart is back to its header alone, and "chart now" is the
    // one refused line because chart takes no argument.
    EXPECT_EQ(r.tagged("csv"), std::vector<std::string>{kHeader});
    ASSERT_EQ(r.tagged("error").size(), 1u);
}

} // namespace
} // namespace canopia::cli::test
