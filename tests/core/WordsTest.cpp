// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "state/Words.h"

namespace canopia::test {
namespace {

// Every word reads back as the value it was made from; words are exact and case-sensitive.
template <class E>
void expectRoundTrip() {
    // Walks indices 0 to list.size()-1, so each word of the set's list is tested once.
    for (std::size_t i = 0; i < Words<E>::list.size(); ++i) {
        // The cast assumes the enum's values run from 0 in the same order as Words<E>::list.
        const E e = static_cast<E>(i);
        // Streaming the word into the assertion names the failing word in the test output.
        EXPECT_EQ(parseWord<E>(wordOf(e)), e) << wordOf(e);
    }
}

TEST(Words, EverySetReadsBackItsOwnWords) {
    expectRoundTrip<PlantStatus>();
    expectRoundTrip<PotSize>();
    expectRoundTrip<YesNo>();
    expectRoundTrip<Sex>();
    expectRoundTrip<WateringMethod>();
    expectRoundTrip<HumidifierSetting>();
    expectRoundTrip<FanSetting>();
    expectRoundTrip<HeaterSetting>();
    expectRoundTrip<BagContents>();
}

TEST(Words, TheGamesExactTexts) {
    // The empty status is written as an empty text, not as a name.
    EXPECT_EQ(wordOf(PlantStatus::Empty), "");
    EXPECT_EQ(wordOf(PlantStatus::Vegetating), "Vegetating");
    EXPECT_EQ(wordOf(PotSize::Inch5_0), "5.0");
    EXPECT_EQ(wordOf(PotSize::Gallon1), "1 Gallon");
    EXPECT_EQ(wordOf(YesNo::Yes), "yes");
    EXPECT_EQ(wordOf(Sex::Female), "F");
    EXPECT_EQ(wordOf(BagContents::PlentyLeft), "Plenty Left");
    EXPECT_EQ(potSizeOption(4), PotSize::Gallon3);
    EXPECT_EQ(potSizeOption(0), PotSize::None);
    // Parsing is exact. "flowering" fails on its case, "5" because the word is "5.0", and "Yes"
    // because the word is "yes".
    EXPECT_EQ(parseWord<PlantStatus>("flowering"), std::nullopt);
    EXPECT_EQ(parseWord<PotSize>("5"), std::nullopt);
    EXPECT_EQ(parseWord<YesNo>("Yes"), std::nullopt);
}

} // namespace
} // namespace canopia::test
