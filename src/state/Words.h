// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closed word sets of the game. Inside the game they are enums, so a misspelt status does
// not compile; the exact words are made only where a player or a file sees them: the windows,
// the console and the saved game.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "state/Text.h"

namespace canopia {

// A plant slot's status; Empty is a free slot.
enum class PlantStatus { Empty, Germinating, Germinated, Planted, Vegetating, Flowering };

// The pot a plant stands in, in the pot window's order; None before potting.
enum class PotSize { None, Inch3_5, Inch5_0, Gallon1, Gallon3 };

// The "no"/"yes" fields (`fem`, `phtester`).
enum class YesNo { No, Yes };

// The last sexing draw (`sex`): not drawn yet, male, female.
enum class Sex { Unknown, Male, Female };

// The watering window's method option; Unchosen before the player picks one, None the
// "don't water" option.
enum class WateringMethod { Unchosen, Spray, Watering, Soak, None };

// A compost bag's "Contents" word.
enum class BagContents { Full, PlentyLeft, NearlyEmpty, NotApplicable };

// Climate equipment: None when the device is not owned, otherwise its Options menu setting.
enum class HumidifierSetting { None, On, Off };
enum class FanSetting { None, Fast, Normal, Slow, Off };
enum class HeaterSetting { None, High, Low, Off };

// The words of each set, indexed by the enum's value.
template <class E> struct Words;
template <> struct Words<PlantStatus> {
    static constexpr std::array<std::string_view, 6> list{
        "", CANOPIA_TEXT("Game", "Germinating"), CANOPIA_TEXT("Game", "Germinated"), CANOPIA_TEXT("Game", "Planted"), CANOPIA_TEXT("Game", "Vegetating"), CANOPIA_TEXT("Game", "Flowering")};
};
template <> struct Words<PotSize> {
    static constexpr std::array<std::string_view, 5> list{"", "3.5", "5.0", CANOPIA_TEXT("Game", "1 Gallon"), CANOPIA_TEXT("Game", "3 Gallon")};
};
template <> struct Words<YesNo> {
    static constexpr std::array<std::string_view, 2> list{"no", "yes"};
};
template <> struct Words<Sex> {
    static constexpr std::array<std::string_view, 3> list{"", "M", "F"};
};
template <> struct Words<WateringMethod> {
    static constexpr std::array<std::string_view, 5> list{"", "spray", "watering", "soak", "none"};
};
template <> struct Words<HumidifierSetting> {
    static constexpr std::array<std::string_view, 3> list{"none", "On", "Off"};
};
template <> struct Words<FanSetting> {
    static constexpr std::array<std::string_view, 5> list{"none", "Fast", "Normal", "Slow", "Off"};
};
template <> struct Words<HeaterSetting> {
    static constexpr std::array<std::string_view, 4> list{"none", "High", "Low", "Off"};
};
template <> struct Words<BagContents> {
    static constexpr std::array<std::string_view, 4> list{CANOPIA_TEXT("Game", "Full"), CANOPIA_TEXT("Game", "Plenty Left"), CANOPIA_TEXT("Game", "Nearly Empty"), CANOPIA_TEXT("Game", "N/A")};
};

// The exact word of a value.
template <class E>
constexpr std::string_view wordOf(E value) {
    return Words<E>::list[static_cast<std::size_t>(value)];
}

// The value a word stands for; nullopt for any other text (the words are case-sensitive).
template <class E>
constexpr std::optional<E> parseWord(std::string_view word) {
    for (std::size_t i = 0; i < Words<E>::list.size(); ++i)
        if (Words<E>::list[i] == word) return static_cast<E>(i);
    return std::nullopt;
}

constexpr YesNo yesNo(bool yes) { return yes ? YesNo::Yes : YesNo::No; }

// The pot window's size option k (1..4) and back; 0 for PotSize::None.
constexpr PotSize potSizeOption(int k) {
    return k >= 1 && k <= 4 ? static_cast<PotSize>(k) : PotSize::None;
}
constexpr int optionOf(PotSize size) { return static_cast<int>(size); }

} // namespace canopia
