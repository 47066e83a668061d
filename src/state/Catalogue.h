// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The goods of the game, each written once: the strains, the composts with the pH they give a
// pot, the pots, the lamps with their wattage and kind, and the climate equipment. The shops
// list them; the rules find the entry of a name the record holds and read what it says, so no
// rule compares names. A name is text only where a window, the console or the saved game shows
// it, and the record keeps goods by those names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameState.h"

namespace canopia {

// Every strain the game knows, in the order of the strains-grown record. Five are never sold:
// the strains window keeps their flags and never shows them.
struct Strain {
    std::string_view key;      // the strains-grown record's key
    std::string_view name;     // as the shop, the seed rows and the plant tabs write it
    std::string_view label;    // the strains window's caption, when it is not the name
    bool sold;
    int price;                 // pounds for a pack of ten
    bool feminized;            // only female seeds: the shop lists them apart
    bool extraYield;           // flowers a little heavier
    bool fastRipening;         // ripens faster
    std::string_view info;
    std::string_view caption() const { return label.empty() ? name : label; }
};
inline constexpr int kStrains = 20;
std::span<const Strain, kStrains> strains();
// The strain of this name, or nullptr (below).
inline const Strain* findStrain(std::string_view name);

// A compost sold by the bag: the shop's entry writes the bag's name into the pot window.
struct Compost {
    std::string_view entry;
    std::string_view bag;
    double ph;                 // of a plant potted in it
    int price;
    std::string_view info;
};
std::span<const Compost> composts();
// The compost whose bag bears this name, or nullptr.
const Compost* findCompost(std::string_view bag);

// A pack of pots of one size.
struct PotPack {
    std::string_view entry;
    PotSize size;
    int pots;
    int price;
    std::string_view info;
};
std::span<const PotPack> potPacks();

enum class LampKind { HighPressureSodium, MetalHalide };
struct Lamp {
    std::string_view name;     // as the lighting window and the messages write it
    int watts;
    LampKind kind;
    int price;
    std::string_view info;
};
std::span<const Lamp> lamps();
// The lamp of this name, or nullptr (below).
inline const Lamp* findLamp(std::string_view name);

enum class Equipment { Humidifier, Fan, MiniHeater, PhTester };
struct EquipmentItem {
    Equipment item;
    std::string_view name;
    int price;
    std::string_view info;
};
std::span<const EquipmentItem> equipment();

// What a shop's list entry sells; Header for the group titles between them.
enum class Goods { Header, Seeds, Compost, Pots, Vermiculite, Perlite, Lamp, Equipment };

// A shop's list entry. `item` is the entry's place in strains(), composts(), potPacks(),
// lamps() or equipment(), by its goods; -1 for the others.
struct CatalogueEntry {
    std::string text;          // the list text, headers included
    int price = 0;             // whole pounds; 0 for a header
    std::string info;          // the "Information" text
    Goods goods = Goods::Header;
    int item = -1;
    bool isHeader() const { return price == 0; }
};
const std::vector<CatalogueEntry>& catalogue(ShopId shop);

// The strain of ounces bought rather than grown (a stash row's "hstrain").
inline constexpr const char* kBoughtStrain = "Unknown";

// ---- finding strains and lamps by name ---------------------------------------------------------
// Several steps of every turn ask for each plant's lamp or strain, so the names are kept in small
// hash tables made when the program is compiled, and the lookup is compiled into its callers: it
// reads the length and two letters of the name and compares it with the one entry they lead to
// (the next ones only where two names meet).
namespace catalogue_detail {

inline constexpr std::size_t kNameSlots = 64;

constexpr std::size_t nameHash(std::string_view name) {
    const std::size_t n = name.size();
    return (n + 2 * static_cast<unsigned char>(name[0]) + 8 * static_cast<unsigned char>(name[n - 2])) % kNameSlots;
}

template <class T>
struct NameSlot {
    const T* entry = nullptr;   // nullptr: a free slot
    const char* text = nullptr;
    std::size_t size = 0;
};
template <class T>
using NameSlots = std::array<NameSlot<T>, kNameSlots>;
extern const NameSlots<Strain> kStrainSlots;
extern const NameSlots<Lamp> kLampSlots;

template <class Word>
[[gnu::always_inline]] inline Word load(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Two texts of n characters are the same: compared a word at a time, the last word overlapping
// the one before it.
[[gnu::always_inline]] inline bool sameText(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (load<std::uint64_t>(a + i) != load<std::uint64_t>(b + i)) return false;
        return load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
    }
    if (n >= 4)
        return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
               load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

template <class T>
[[gnu::always_inline]] inline const T* find(const NameSlots<T>& slots, std::string_view wanted) {
    if (wanted.size() < 2) return nullptr;   // every name has two letters or more
    for (std::size_t h = nameHash(wanted); slots[h].entry; h = (h + 1) % kNameSlots) {
        const NameSlot<T>& s = slots[h];
        if (s.size == wanted.size() && sameText(s.text, wanted.data(), s.size)) return s.entry;
    }
    return nullptr;
}

} // namespace catalogue_detail

inline const Strain* findStrain(std::string_view name) {
    return catalogue_detail::find(catalogue_detail::kStrainSlots, name);
}
inline const Lamp* findLamp(std::string_view name) {
    return catalogue_detail::find(catalogue_detail::kLampSlots, name);
}

} // namespace canopia
