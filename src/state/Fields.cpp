// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace canopia {

std::optional<double> parseFullNumber(std::string_view text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> valueText(const FieldValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return std::string(*b ? "true" : "false");
    if (const std::string* t = std::get_if<std::string>(&v)) return *t;
    if (const double* d = std::get_if<double>(&v)) {
        char buf[32];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        if (ec != std::errc()) return std::nullopt;
        return std::string(buf, p);
    }
    return std::nullopt;
}

namespace {

using Read = std::function<FieldValue(const GameState&)>;
using Write = std::function<std::string(GameState&, std::string_view)>;

struct Range { double lo; double hi; bool whole; };
constexpr double kBig = 1e9;
constexpr Range kCount{0, kBig, true};
// Money and ounces: the rules multiply prices by ounces and add the results to the cash, so
// each stays small enough that no product or sum of them leaves the finite doubles.
constexpr double kMaxAmount = 1e15;
constexpr Range kAmount{-kMaxAmount, kMaxAmount, false};
constexpr Range kNonNegative{0, kMaxAmount, false};

// The range of a number field given none of its own: a whole number's type holds every value
// written, and any other number keeps to the amounts' range, so that the rules' products and
// sums of such values stay finite.
template <class T>
constexpr Range rangeOf() {
    if constexpr (std::is_integral_v<T>) {
        // Bounds a double holds exactly, so that every whole number let in converts back.
        constexpr int drop = std::numeric_limits<T>::digits > 53 ? std::numeric_limits<T>::digits - 53 : 0;
        constexpr T step = static_cast<T>(T{1} << drop);
        return {static_cast<double>(std::numeric_limits<T>::lowest() / step * step),
                static_cast<double>(std::numeric_limits<T>::max() / step * step), true};
    } else {
        return kAmount;
    }
}

Accepts numbers(Range r, std::vector<std::string> placeholders = {}) {
    return {Accepts::Kind::Number, r.lo, r.hi, r.whole, std::move(placeholders)};
}
Accepts words(std::vector<std::string> allowed) { return {Accepts::Kind::Words, 0, 0, false, std::move(allowed)}; }
const Accepts kText{Accepts::Kind::Text, 0, 0, false, {}, kMaxTextLength};
const Accepts kFlag{Accepts::Kind::Flag, 0, 0, false, {}};

// A refused value as a reason quotes it: a long one only by its start.
std::string quoted(std::string_view v) {
    constexpr std::size_t kShown = 40;
    if (v.size() <= kShown) return std::string(v);
    return std::string(v.substr(0, kShown)) + "... (" + std::to_string(v.size()) + " characters)";
}

std::string tooLong(std::string_view v) {
    return "longer than " + std::to_string(kMaxTextLength) + " characters: " + quoted(v);
}

std::optional<double> parseIn(std::string_view text, Range r, std::string& why) {
    auto v = parseFullNumber(text);
    if (!v) {
        why = "not a number: " + quoted(text);
    } else if (r.whole && *v != std::trunc(*v)) {
        why = "not a whole number: " + quoted(text);
    } else if (*v < r.lo || *v > r.hi) {
        why = "out of range: " + quoted(text);
    } else {
        return v;
    }
    return std::nullopt;
}

std::string oneOfReason(std::string_view value, const std::vector<std::string>& allowed) {
    for (const auto& a : allowed)
        if (a == value) return "";
    std::string why = "not one of";
    for (const auto& a : allowed) why += " \"" + a + "\"";
    return why + ": " + quoted(value);
}

std::optional<bool> parseFlag(std::string_view v) {
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

template <class E>
std::vector<std::string> wordList() {
    return {Words<E>::list.begin(), Words<E>::list.end()};
}


// Window names as the game keeps them: letters and digits, each once.
std::string windowNamesReason(const FieldList& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& w = names[i];
        if (w.empty() || w.size() > 32 || w.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos)
            return "not a window name: " + w;
        for (size_t j = 0; j < i; ++j)
            if (names[j] == w) return "a window listed twice: " + w;
    }
    return "";
}

// Builds the table. `group` applies to the fields added until it is changed. Where a field
// stands in the saved game is said once, by the saved game's order (placeInSavedGame).
class Table {
public:
    std::vector<Field> out;
    ResetGroup group = ResetGroup::Survives;
    bool shown = true;
    int slot = 0;
    std::string prefix;

    Field& add(const std::string& key, Read read, Write write, Accepts accepts) {
        Field f;
        f.key = prefix + key;
        f.read = std::move(read);
        f.write = std::move(write);
        f.accepts = std::move(accepts);
        // Every text has its limit, whoever writes it: a script, a saved game, a snapshot.
        if (f.write && f.accepts.kind == Accepts::Kind::Text)
            f.write = [write = std::move(f.write)](GameState& s, std::string_view v) {
                return v.size() > kMaxTextLength ? tooLong(v) : write(s, v);
            };
        f.group = group;
        f.shown = shown;
        f.slot = slot;
        if (f.write) f.restore = restoreThrough(f.write, f.accepts);
        out.push_back(std::move(f));
        return out.back();
    }

    // The field's own write, fed the text of a value of the kind it accepts: a text field takes
    // only text, a flag only a flag, a number a number or one of its placeholder words.
    static std::function<std::string(GameState&, const FieldValue&)> restoreThrough(Write write, const Accepts& accepts) {
        return [write = std::move(write), kind = accepts.kind, words = accepts.words](GameState& s, const FieldValue& v) {
            const std::string* text = std::get_if<std::string>(&v);
            const bool fits = kind == Accepts::Kind::Flag ? std::holds_alternative<bool>(v)
                              : kind == Accepts::Kind::Number
                                  ? std::holds_alternative<double>(v) ||
                                        (text && std::find(words.begin(), words.end(), *text) != words.end())
                                  : text != nullptr;
            auto asText = valueText(v);
            if (!fits || !asText) return std::string("not a value of this field");
            return write(s, *asText);
        };
    }

    // A field the game alone writes: the snapshot restores it, nothing else writes it.
    static Field& gameOnly(Field& f) {
        f.write = {};
        return f;
    }
    // A number the game shows and keeps as text (the clock's two digits, a box's text): it comes
    // back as that text, through the field's own write.
    static Field& restoredAsText(Field& f) {
        f.restore = [write = f.write](GameState& s, const FieldValue& v) {
            const std::string* text = std::get_if<std::string>(&v);
            return text ? write(s, *text) : std::string("not a value of this field");
        };
        return f;
    }
    // A field that shows a value another field carries: the snapshot restores the other one.
    static Field& view(Field& f) {
        f.restore = {};
        return f;
    }

    // ---- field kinds, over an accessor `acc(state) -> field&` ---------------------------

    template <class Acc>
    Field& text(const std::string& key, Acc acc) {
        return add(key, [acc](const GameState& s) { return FieldValue(acc(s)); },
                   [acc](GameState& s, std::string_view v) {
                       acc(s) = std::string(v);
                       return std::string();
                   },
                   kText);
    }

    template <class Acc>
    Field& number(const std::string& key, Acc acc) {
        return number(key, acc, rangeOf<std::remove_cvref_t<decltype(acc(std::declval<GameState&>()))>>());
    }

    template <class Acc>
    Field& number(const std::string& key, Acc acc, Range r) {
        return add(key, [acc](const GameState& s) { return FieldValue(static_cast<double>(acc(s))); },
                   [acc, r](GameState& s, std::string_view v) {
                       std::string why;
                       if (auto d = parseIn(v, r, why))
                           acc(s) = static_cast<std::remove_reference_t<decltype(acc(s))>>(*d);
                       return why;
                   },
                   numbers(r));
    }

    template <class Acc>
    Field& flag(const std::string& key, Acc acc) {
        return add(key, [acc](const GameState& s) { return FieldValue(static_cast<bool>(acc(s))); },
                   [acc](GameState& s, std::string_view v) {
                       auto b = parseFlag(v);
                       if (!b) return "not true or false: " + quoted(v);
                       acc(s) = *b;
                       return std::string();
                   },
                   kFlag);
    }

    // A whole number that shows its placeholder word until set; the word sets it back to unset.
    template <class Acc>
    Field& unsetNumber(const std::string& key, Acc acc, Range r, const char* word) {
        return add(key,
                   [acc](const GameState& s) {
                       const UnsetInt& u = acc(s);
                       return u.isSet() ? FieldValue(static_cast<double>(u.value())) : FieldValue(std::string(u.word()));
                   },
                   [acc, r](GameState& s, std::string_view v) {
                       UnsetInt& u = acc(s);
                       if (v == u.word()) {
                           u.unset();
                           return std::string();
                       }
                       std::string why;
                       if (auto d = parseIn(v, r, why)) u.set(static_cast<int>(*d));
                       return why;
                   },
                   numbers(r, {word}));
    }

    // A closed word set of the game, stored as its enum.
    template <class E, class Acc>
    Field& word(const std::string& key, Acc acc) {
        return add(key, [acc](const GameState& s) { return FieldValue(std::string(wordOf<E>(acc(s)))); },
                   [acc](GameState& s, std::string_view v) {
                       auto e = parseWord<E>(v);
                       if (!e) return oneOfReason(v, wordList<E>());
                       acc(s) = *e;
                       return std::string();
                   },
                   words(wordList<E>()));
    }

    // A level the rules keep to four decimals: a written value is rounded to them too.
    template <class Acc>
    Field& fixed4(const std::string& key, Acc acc) {
        return add(key, [acc](const GameState& s) { return FieldValue(acc(s)); },
                   [acc](GameState& s, std::string_view v) {
                       std::string why;
                       if (auto d = parseIn(v, rangeOf<double>(), why)) acc(s) = addFixed4(*d, 0);
                       return why;
                   },
                   numbers(rangeOf<double>()));
    }

    // A value that follows from other fields: read only.
    Field& derived(const std::string& key, Read read) { return add(key, std::move(read), {}, {}); }
};

#define FIELD(expr) [](auto& s) -> auto& { return s.expr; }

// Hours since water or nutrients: "", "never" or a number.
template <class Acc>
Field& hours(Table& t, const std::string& key, Acc acc) {
    return t.add(key,
          [acc](const GameState& s) {
              const Hours& h = acc(s);
              return h.isNumber() ? FieldValue(h.value()) : FieldValue(h.text());
          },
          [acc](GameState& s, std::string_view v) {
              std::string why;
              if (v.empty()) acc(s) = Hours{};
              else if (v == "never") acc(s) = Hours::never();
              else if (auto d = parseIn(v, kNonNegative, why)) acc(s) = Hours::of(*d);
              return why;
          },
          numbers(kNonNegative, {"", "never"}));
}

// The end of a plant (see Emptying): the field returns to `cleared` and the emptying after a
// harvest does as `how` says.
Field& resets(Field& f, FieldValue cleared, Emptying how = Emptying::Reset) {
    f.emptying = how;
    f.cleared = std::move(cleared);
    return f;
}
// ... returns to the placeholder word its number shows until it is set again.
Field& resetsUnset(Field& f) { return resets(f, f.accepts.words.front()); }
Field& kept(Field& f) {
    f.emptying = Emptying::Kept;
    return f;
}
template <class E>
FieldValue wordValue(E e) { return std::string(wordOf(e)); }

// The hidden statistics window shows the field at this place.
Field& inStatistics(Field& f, int place) {
    f.statisticsPlace = place;
    return f;
}

// One plant slot. Each field says what the end of its plant does to it; the hidden part says
// where the statistics window shows it.
void slotFields(Table& t, int n) {
    auto p = [n](auto& s) -> auto& { return s.slot(n); };
    auto f = [p](auto acc) { return [p, acc](auto& s) -> auto& { return acc(p(s)); }; };
    constexpr auto KeptByHarvest = Emptying::KeptByHarvest;
    const FieldValue none = std::string();
    t.slot = n;
    t.prefix = "slots." + std::to_string(n) + ".";

    t.group = ResetGroup::MainWindow;
    resets(t.text("strain", f(FIELD(strain))), none);
    resets(t.word<PlantStatus>("status", f(FIELD(status))), wordValue(PlantStatus::Empty), Emptying::ResetWithHandling)
        .effect = WriteEffect::Status;
    resets(t.text("cycle", f(FIELD(cycle))), none, Emptying::ResetWithHandling).effect = WriteEffect::Cycle;
    // Only the first tab's cycle box is locked again when its plant is cleared; the other tabs,
    // and every tab after a harvest, keep the state their box had.
    Field& cycleEditable = t.flag("cycleEditable", f(FIELD(cycleEditable)));
    if (n == 1) resets(cycleEditable, false, KeptByHarvest);
    else kept(cycleEditable);
    resets(t.text("light", f(FIELD(light))), none);
    resetsUnset(hours(t, "watered", f(FIELD(watered)))).effect = WriteEffect::Watered;
    resetsUnset(hours(t, "nutrients", f(FIELD(nutrients))));
    resets(t.number("height", f(FIELD(height))), 0.0);
    resets(t.word<PotSize>("potsize", f(FIELD(potsize))), wordValue(PotSize::None));
    resets(t.text("phReading", f(FIELD(phReading))), none);
    resets(t.number("percent", f(FIELD(percent)), {0, 100, false}), 0.0);
    resets(t.number("ounces", f(FIELD(ounces)), {0, kMaxAmount, false}), 0.0);   // a yield is never below nothing
    resetsUnset(t.unsetNumber("days", f(FIELD(days)), kCount, "D"));
    resetsUnset(t.unsetNumber("dueTurn", f(FIELD(dueTurn)), kCount, "G"));
    resets(t.flag("selected", f(FIELD(selected))), false);
    resets(t.flag("selectable", f(FIELD(selectable))), false);
    kept(t.number("lightDistance", f(FIELD(lightDistance)), {0, 25, true}));   // the slider stays
    resets(t.flag("lightDistanceEditable", f(FIELD(lightDistanceEditable))), false);
    resets(t.number("bar", f(FIELD(bar)), {0, 100, true}), 100.0);

    t.group = ResetGroup::PlantStats;
    inStatistics(resets(t.number("health", f(FIELD(health))), 100.0), 1);
    inStatistics(resets(t.number("feeder", f(FIELD(feeder)), {-kBig, kBig, true}), 100.0), 22).effect = WriteEffect::Feeder;
    inStatistics(resets(t.number("sexed", f(FIELD(sexed)), {0, 1, true}), 0.0), 2);
    inStatistics(resets(t.word<YesNo>("fem", f(FIELD(fem))), wordValue(YesNo::No), KeptByHarvest), 3);
    // A cleared pot's soil reads 5.5, not a fresh game's 6.
    inStatistics(resets(t.number("ph", f(FIELD(ph))), 5.5, KeptByHarvest), 4);
    inStatistics(resets(t.add("soil", [n](const GameState& s) { return FieldValue(s.slot(n).soilText()); },
          [n](GameState& s, std::string_view v) {
              auto& soil = s.slot(n).soil;
              if (v == "soil") soil.reset();
              else soil = std::string(v);
              return std::string();
          },
          kText), std::string("soil")), 5);
    inStatistics(resets(t.number("V", f(FIELD(V)), kCount), 0.0), 6);
    inStatistics(resets(t.number("P", f(FIELD(P)), kCount), 0.0), 7);
    inStatistics(resetsUnset(t.unsetNumber("L", f(FIELD(L)), {1, kLampRows, true}, "L")), 8);
    inStatistics(resetsUnset(t.unsetNumber("LD", f(FIELD(LD)), kCount, "LD")), 9);
    inStatistics(resetsUnset(t.unsetNumber("W", f(FIELD(W)), {1, 3, true}, "W")), 10);
    inStatistics(resets(t.number("wd", f(FIELD(wd))), 0.0, KeptByHarvest), 11);
    inStatistics(resets(t.number("temp", f(FIELD(temp))), 0.0, KeptByHarvest), 12);
    inStatistics(resets(t.number("H", f(FIELD(H))), 0.0), 13);
    // The levels are kept to four decimals, as feeding adds them.
    inStatistics(resets(t.fixed4("calcium", f(FIELD(calcium))), 0.0, KeptByHarvest), 14);
    inStatistics(resets(t.fixed4("nitrogen", f(FIELD(nitrogen))), 0.0, KeptByHarvest), 15);
    inStatistics(resets(t.fixed4("Phosphours", f(FIELD(Phosphours))), 0.0, KeptByHarvest), 16);
    inStatistics(resets(t.fixed4("Potassium", f(FIELD(Potassium))), 0.0, KeptByHarvest), 17);
    inStatistics(resets(t.number("calciumd", f(FIELD(calciumd))), 0.0, KeptByHarvest), 18);
    inStatistics(resets(t.number("nitrogend", f(FIELD(nitrogend))), 0.0, KeptByHarvest), 19);
    inStatistics(resets(t.number("phosphoursd", f(FIELD(phosphoursd))), 0.0, KeptByHarvest), 20);
    inStatistics(resets(t.number("potassiumd", f(FIELD(potassiumd))), 0.0, KeptByHarvest), 21);

    t.group = ResetGroup::Watering;
    inStatistics(resets(t.number("moisture", f(FIELD(moisture)), kNonNegative), 0.0), 23);
    t.slot = 0;
    t.prefix.clear();
}

// A choice stored as an enumeration of the record whose words are the console's own.
template <class Enum, class Acc>
void enumChoice(Table& t, const std::string& key, Acc acc, std::vector<std::string> names) {
    t.add(key, [acc, names](const GameState& s) { return FieldValue(names.at(static_cast<size_t>(acc(s)))); },
          [acc, names](GameState& s, std::string_view v) {
              for (size_t i = 0; i < names.size(); ++i)
                  if (names[i] == v) {
                      acc(s) = static_cast<Enum>(i);
                      return std::string();
                  }
              return oneOfReason(v, names);
          },
          words(names));
}

// Climate equipment is owned and set by which of its menu entries are usable: the entry of the
// current setting is the unusable one, and a device not owned has every entry unusable.
// `entries` are in the order of the setting's enum after its None.
template <class Setting>
Field& equipment(Table& t, const std::string& key, Setting (*read)(const GameState&),
               std::vector<bool ClimateMenus::*> entries) {
    return Table::view(t.add(key, [read](const GameState& s) { return FieldValue(std::string(wordOf(read(s)))); },
          [entries](GameState& s, std::string_view v) {
              auto setting = parseWord<Setting>(v);
              if (!setting) return oneOfReason(v, wordList<Setting>());
              for (size_t i = 0; i < entries.size(); ++i)
                  s.main.menus.*entries[i] = *setting != Setting::None && static_cast<size_t>(*setting) != i + 1;
              return std::string();
          },
          words(wordList<Setting>())));
}

int currentTitle(const GameState& s) {
    for (int i = 0; i < kTitles; ++i)
        if (s.progress.titleSelected[static_cast<size_t>(i)]) return i;
    return kTitles - 1;
}

// The current title is the one selected and, as after a promotion, the only one enabled.
void makeCurrentTitle(GameState& s, int option) {
    for (int i = 0; i < kTitles; ++i) {
        s.progress.titleSelected[static_cast<size_t>(i)] = i == option;
        s.progress.titleEnabled[static_cast<size_t>(i)] = i == option;
    }
}

// Titles lowest first: position k (0 based) is option kTitles - 1 - k; a title is reached when
// it is the current one or below it.
void reachedTitle(Table& t, int k) {
    int option = kTitles - 1 - k;
    Table::view(t.add("titles." + std::to_string(k + 1), [option](const GameState& s) { return FieldValue(option >= currentTitle(s)); },
          [option](GameState& s, std::string_view v) {
              auto b = parseFlag(v);
              if (!b) return "not true or false: " + quoted(v);
              bool reached = option >= currentTitle(s);
              if (*b && !reached) makeCurrentTitle(s, option);
              if (!*b && reached) {
                  if (option == kTitles - 1) return std::string("the lowest title is always reached");
                  makeCurrentTitle(s, option + 1);
              }
              return std::string();
          },
          kFlag))
        .effect = WriteEffect::Title;
}

void cash(Table& t, const std::string& key, bool asText) {
    t.add(key,
          [asText](const GameState& s) { return asText ? FieldValue(s.main.budgetText) : FieldValue(s.main.budget); },
          [asText](GameState& s, std::string_view v) {
              std::optional<double> amount;
              std::string why;
              if (asText) {
                  if (!isNumericText(v))
                      why = "not an amount: " + quoted(v);
                  else if (!(std::fabs(numberValue(v)) <= kMaxAmount))
                      why = "out of range: " + quoted(v);
                  else
                      amount = numberValue(v);
              } else {
                  amount = parseIn(v, kAmount, why);
              }
              if (amount) s.main.budget = *amount;
              return why;
          },
          asText ? kText : numbers(kAmount))
        .effect = WriteEffect::Cash;
    // The number is restored by the other key; the text, as the window showed it, by this one.
    if (asText)
        t.out.back().restore = [](GameState& s, const FieldValue& v) {
            const std::string* text = std::get_if<std::string>(&v);
            if (text && text->size() > kMaxTextLength) return tooLong(*text);
            if (!text || !isNumericText(*text)) return std::string("not an amount");
            if (!(std::fabs(numberValue(*text)) <= kMaxAmount)) return "out of range: " + *text;
            s.main.budgetText = *text;
            return std::string();
        };
}

// The clock is shown as two-digit text. `step` is the distance between the values it holds
// between turns: the hour is always a multiple of six there.
void clock(Table& t, const std::string& key, int MainWindow::*field, int highest, int step) {
    Table::restoredAsText(t.add(key, [field](const GameState& s) { return FieldValue(twoDigits(s.main.*field)); },
          [field, highest, step](GameState& s, std::string_view v) {
              std::string why;
              auto d = parseIn(v, {0, static_cast<double>(highest), true}, why);
              if (d && static_cast<int>(*d) % step != 0) {
                  why = "not a multiple of " + std::to_string(step) + ": " + quoted(v);
                  d.reset();
              }
              if (d) s.main.*field = static_cast<int>(*d);
              return why;
          },
          numbers({0, static_cast<double>(highest), true})));
}

// List positions count from 1.
std::string at(const std::string& list, int i) { return list + "." + std::to_string(i + 1); }

// Values only the saved game carries: the enabled flags and captions of window controls that
// `show` reports another way or not at all. Derived ones are written and never read back,
// since they follow from the stock restored beside them.
void savedGameFields(Table& t) {
    using G = ResetGroup;
    t.shown = false;
    t.prefix.clear();

    t.group = G::Progress;
    for (int i = 0; i < kTitles; ++i)
        t.add("titleOptions." + std::to_string(i + 1),
              [i](const GameState& s) { return FieldValue(s.progress.titleSelected[static_cast<size_t>(i)]); },
              [i](GameState& s, std::string_view v) {
                  auto b = parseFlag(v);
                  if (!b) return "not true or false: " + quoted(v);
                  // An option of a group is cleared only by selecting another one.
                  if (*b)
                      for (int j = 0; j < kTitles; ++j) s.progress.titleSelected[static_cast<size_t>(j)] = j == i;
                  return std::string();
              },
              kFlag)
            .effect = WriteEffect::SelectTitle;

    t.group = G::PotStock;
    for (int i = 0; i < kPotSizes; ++i)
        t.derived(at("potSizes", i) + ".available",
                  [i](const GameState& s) { return FieldValue(s.pots.sizes[static_cast<size_t>(i)].available()); });
    for (int i = 0; i < kCompostBags; ++i) {
        t.derived(at("compost", i) + ".available",
                  [i](const GameState& s) { return FieldValue(s.pots.bags[static_cast<size_t>(i)].available()); });
        t.derived(at("compost", i) + ".discard",
                  [i](const GameState& s) { return FieldValue(s.pots.bags[static_cast<size_t>(i)].discardEnabled()); });
    }
    t.flag("pots.option10", FIELD(pots.option10Enabled));
    t.number("pots.selectcount", FIELD(pots.selectcount));

    t.group = G::Lights;
    for (int i = 0; i < kLampRows; ++i)
        t.derived(at("lighting", i) + ".available",
                  [i](const GameState& s) { return FieldValue(s.lighting.lamps[static_cast<size_t>(i)].available()); });

    t.group = G::Harvest;
    for (int i = 0; i < kSlots; ++i) {
        const auto k = static_cast<size_t>(i);
        t.flag(at("harvesting.plants", i) + ".enabled", [k](auto& s) -> auto& { return s.harvest.plantEnabled[k]; });
        t.text(at("harvesting.plants", i) + ".caption", [k](auto& s) -> auto& { return s.harvest.plantCaption[k]; });
        // The "Ounces" box as it shows: empty or a number.
        Table::restoredAsText(t.add(at("harvesting.weight", i), [k](const GameState& s) { return FieldValue(s.harvest.weight[k]); },
              [k](GameState& s, std::string_view v) {
                  if (v.size() > kMaxTextLength) return tooLong(v);
                  if (!v.empty() && !isNumericText(v)) return "not a number: " + quoted(v);
                  // A plant's yield: never below nothing.
                  if (!v.empty() && !(numberValue(v) >= 0 && numberValue(v) <= kMaxAmount)) return "out of range: " + quoted(v);
                  s.harvest.weight[k] = std::string(v);
                  return std::string();
              },
              numbers(kNonNegative, {""})));
    }
    t.text("harvesting.thename", FIELD(harvest.thename));
    for (int i = 0; i < kStashRows; ++i) {
        const auto k = static_cast<size_t>(i);
        t.flag(at("stashRows", i) + ".markAvailable", [k](auto& s) -> auto& { return s.harvest.stash[k].markAvailable; });
    }

    t.group = G::MainWindow;
    t.flag("menus.humid", FIELD(main.menus.humid)).effect = WriteEffect::Humidifier;
    t.flag("menus.fan", FIELD(main.menus.fan));
    t.flag("menus.heater", FIELD(main.menus.heater));
    t.flag("temperatureUsable", FIELD(main.temperatureUsable));
    t.shown = true;
}

// What the game keeps that no window lets a player or a script write: the choices windows keep
// between openings, the pictures on the plant tabs, the settings, level, cheat and saved-game
// windows, whether the main window shows. Only a snapshot of the whole game puts them back.
void gameOnlyFields(Table& t) {
    using G = ResetGroup;
    t.shown = false;
    t.prefix.clear();

    t.group = G::MainWindow;
    for (int n = 1; n <= kSlots; ++n) {
        t.slot = n;
        resets(Table::gameOnly(t.text("slots." + std::to_string(n) + ".picture", [n](auto& s) -> auto& { return s.slot(n).picture; })),
               std::string());
    }
    t.slot = 0;
    Table::gameOnly(t.flag("germNoticePending", FIELD(main.germNoticePending)));

    t.group = G::PotStock;
    Table::gameOnly(t.flag("pots.addVermiculite", FIELD(pots.addVermiculite)));
    Table::gameOnly(t.flag("pots.addPerlite", FIELD(pots.addPerlite)));
    Table::gameOnly(t.text("pots.chosenCompost", FIELD(pots.chosenCompost)));
    Table::gameOnly(t.word<PotSize>("pots.chosenSize", FIELD(pots.chosenSize)));
    for (int i = 0; i < kCompostBags; ++i)
        Table::gameOnly(t.flag(at("compost", i) + ".chosen", [i](auto& s) -> auto& { return s.pots.bags[static_cast<size_t>(i)].chosen; }));
    for (int i = 0; i < kPotSizes; ++i)
        Table::gameOnly(t.flag(at("potSizes", i) + ".chosen", [i](auto& s) -> auto& { return s.pots.sizes[static_cast<size_t>(i)].chosen; }));

    t.group = G::Lights;
    for (int i = 0; i < kLampRows; ++i)
        Table::gameOnly(t.flag(at("lighting", i) + ".chosen", [i](auto& s) -> auto& { return s.lighting.lamps[static_cast<size_t>(i)].chosen; }));

    t.group = G::ShopWindows;
    for (int i = 0; i < kShops; ++i) {
        auto shop = [i](auto& s) -> auto& { return s.shops[static_cast<size_t>(i)]; };
        Table::gameOnly(t.number(at("shops", i) + ".selected", [shop](auto& s) -> auto& { return shop(s).selected; }, {-1, 1000, true}));
        Table::gameOnly(t.text(at("shops", i) + ".budgetBox", [shop](auto& s) -> auto& { return shop(s).budgetBox; }));
    }

    t.group = G::Harvest;
    Table::gameOnly(t.number("harvesting.selectedPlant", FIELD(harvest.selectedPlant), {0, kSlots, true}));

    t.group = G::Progress;
    for (int i = 0; i < kTitles; ++i)
        Table::gameOnly(t.flag("titleEnabled." + std::to_string(i + 1), [i](auto& s) -> auto& { return s.progress.titleEnabled[static_cast<size_t>(i)]; }));

    t.group = G::LevelWindow;
    Table::gameOnly(t.number("levelWindow.option", FIELD(levelWindow.option), {1, 3, true}));

    t.group = G::Cheat;
    Table::gameOnly(t.text("cheat.code", FIELD(cheat.code)));
    Table::gameOnly(t.text("cheat.description", FIELD(cheat.description)));
    Table::gameOnly(t.flag("cheat.activateEnabled", FIELD(cheat.activateEnabled)));
    Table::gameOnly(t.number("cheat.progress", FIELD(cheat.progress), {0, 500, true}));

    // Kept from the program's start to its end; no reset of the game touches them.
    t.group = G::Survives;
    Table::gameOnly(t.flag("settingsWindow.created", FIELD(settings.created)));
    Table::gameOnly(t.text("settingsWindow.budget", FIELD(settings.budget)));
    Table::gameOnly(t.text("settingsWindow.personal", FIELD(settings.personal)));
    Table::gameOnly(t.number("settingsWindow.option", FIELD(settings.option), {1, 3, true}));
    Table::gameOnly(t.flag("settingsWindow.autoStart", FIELD(settings.autoStart)));
    auto copy = [&t](const std::string& key, std::vector<std::string> SaveLoadWindows::*list) {
        t.derived(key, [list](const GameState& s) { return FieldValue(s.saveLoad.*list); }).restore =
            [list](GameState& s, const FieldValue& v) {
                const FieldList* values = std::get_if<FieldList>(&v);
                if (!values) return std::string("not a list");
                if (!values->empty() && values->size() != static_cast<size_t>(kSavedValues))
                    return std::string("not a copy of the saved game's values");
                for (const std::string& value : *values)
                    if (value.size() > kMaxTextLength) return tooLong(value);
                s.saveLoad.*list = *values;
                return std::string();
            };
    };
    copy("saveLoad.saveCopy", &SaveLoadWindows::saveCopy);
    Table::gameOnly(t.text("saveLoad.saveStatus", FIELD(saveLoad.saveStatus)));
    Table::gameOnly(t.flag("saveLoad.saveEnabled", FIELD(saveLoad.saveEnabled)));
    Table::gameOnly(t.text("saveLoad.loadStatus", FIELD(saveLoad.loadStatus)));
    Table::gameOnly(t.flag("saveLoad.loadEnabled", FIELD(saveLoad.loadEnabled)));
    Table::gameOnly(t.flag("saveLoad.resaveArmed", FIELD(saveLoad.resaveArmed)));
    copy("saveLoad.resaveCopy", &SaveLoadWindows::resaveCopy);
    Table::gameOnly(t.flag("mainWindowShown", FIELD(mainWindowShown)));
    Table::gameOnly(t.number("mainWindowMade", FIELD(mainWindowMade), kCount));
    t.shown = true;
}

// The saved game's order: every position, the field that fills it and how it is written.
// Position 28 belongs to no field.
void placeInSavedGame(std::vector<Field>& table) {
    int pos = 0;
    auto place = [&](const std::string& key, SavedKind kind) {
        ++pos;
        if (pos == kSavedAlwaysEmpty) ++pos;
        for (Field& f : table)
            if (f.key == key) {
                if (f.saved) {
                    f.savedAgainAt = pos;
                } else {
                    f.savedAt = pos;
                    f.savedKind = kind;
                    f.saved = true;
                }
                return;
            }
        throw std::logic_error("saved game names no field " + key);
    };
    auto list = [&](const std::string& head, int count, const std::string& tail, SavedKind kind) {
        for (int i = 0; i < count; ++i) place(at(head, i) + tail, kind);
    };
    using K = SavedKind;

    place("budget", K::Text);
    place("time", K::Text);
    place("personal", K::Text);
    list("lights", kLampRows, "", K::Text);
    for (const auto& strain : strainGrownKeys())
        if (strain.visible) place(std::string("strainsGrown.") + strain.key, K::Flag);
    for (const char* task : {"Check1", "Check2", "Check3", "Check4", "Check7", "Check8"})
        place(std::string("tasks.") + task, K::Box);                      // 24-27, 29-30
    list("titleOptions", kTitles, "", K::Flag);
    list("seedStock", kSeedRows, ".strain", K::Text);
    list("seedStock", kSeedRows, ".quantity", K::Text);
    list("seedStock", kSeedRows, ".available", K::Flag);
    list("compost", kCompostBags, ".type", K::Text);
    list("potSizes", 3, ".available", K::Flag);
    list("compost", 2, ".available", K::Flag);
    list("compost", kCompostBags, ".contents", K::Text);
    list("compost", kCompostBags, ".discard", K::Flag);
    for (int i = 2; i < kCompostBags; ++i) place(at("compost", i) + ".available", K::Flag);
    place("potSizes.4.available", K::Flag);
    place("pots.option10", K::Flag);
    list("pots", kPotSizes, "", K::Text);
    place("vermiculiteOwned", K::Flag);
    place("perliteOwned", K::Flag);
    place("pots.selectcount", K::Text);
    list("compost", kCompostBags, ".litres", K::Text);
    list("compost", kCompostBags, ".type", K::Text);                      // again, 108-112
    list("harvesting.plants", kSlots, ".enabled", K::Flag);
    list("harvesting.plants", kSlots, ".caption", K::Text);
    list("harvesting.weight", kSlots, "", K::Text);
    place("harvesting.thename", K::Text);
    list("stashRows", kStashRows, ".hstrain", K::Text);
    list("stashRows", kStashRows, ".oz", K::Text);
    list("stashRows", kStashRows, ".value", K::Text);
    list("stashRows", kStashRows, ".markAvailable", K::Flag);
    place("p1", K::Text);
    for (const char* menu : {"humid", "humidifierOff", "humidifierOn", "fan", "fanFast", "fanNormal", "fanSlow",
                             "fanOff", "heater", "heaterHigh", "heaterLow", "heaterOff"})
        place(std::string("menus.") + menu, K::Flag);
    place("humidityUsable", K::Flag);
    place("temperatureUsable", K::Flag);
    place("temperature", K::Position);
    place("humidity", K::Position);
    list("lighting", kLampRows, ".available", K::Flag);
    place("dayref", K::Text);
    place("ref", K::Text);
    if (pos != kSavedValues) throw std::logic_error("the saved game holds 176 values");
}

std::vector<Field> build() {
    Table t;
    using G = ResetGroup;

    // the clock
    t.group = G::MainWindow;
    clock(t, "time", &MainWindow::time, 24, 6);
    clock(t, "minutes", &MainWindow::Text1, 59, 1);
    t.number("ref", FIELD(main.ref), kCount);
    t.number("dayref", FIELD(main.dayref), {0, 4, true});

    // money and settings. The console's published example starts with the clock, the level
    // and the cash, so scripts may read that prefix as text; the feed follows them.
    t.number("level", FIELD(main.level), {0, 3, true});
    cash(t, "budget", true);
    cash(t, "cash", false);
    // The weekly use in grams as typed; the rules read the number it starts with. A use is
    // never negative (the week would add to the stash) and stays within the amounts' range, so
    // the week's price never leaves the finite doubles.
    t.add("personal", [](const GameState& s) { return FieldValue(s.main.personal); },
          [](GameState& s, std::string_view v) {
              const double grams = numberValue(v);
              if (!(grams >= 0 && grams <= kMaxAmount)) return "out of range: " + quoted(v);
              s.main.personal = std::string(v);
              return std::string();
          },
          kText);
    t.number("stash", FIELD(main.stash), kNonNegative);
    t.group = G::Market;
    t.number("p1", FIELD(market.p1), kNonNegative);   // a price, never below nothing

    // the feed
    t.group = G::MainWindow;
    enumChoice<TimeStep>(t, "timestep", FIELD(main.timeStep), {"", "1day", "6hours"});
    t.text("feedback", FIELD(feed.feedback));
    t.group = G::Survives;     // the rules that post set and clear the mark
    t.flag("isnew", FIELD(feed.isnew));
    t.group = G::History;
    t.derived("history", [](const GameState& s) { return FieldValue(s.feed.history.entries()); }).restore =
        [](GameState& s, const FieldValue& v) {
            const FieldList* list = std::get_if<FieldList>(&v);
            if (!list) return std::string("not a list");
            for (const std::string& line : *list)
                if (line.size() > kMaxTextLength) return tooLong(line);
            s.feed.history = *list;
            return std::string();
        };

    // main window
    t.group = G::MainWindow;
    t.flag("buttons.Seeds", FIELD(main.buttons.Seeds));
    t.flag("buttons.Water", FIELD(main.buttons.Water));
    t.flag("buttons.Lights", FIELD(main.buttons.Lights));
    t.flag("buttons.Pots", FIELD(main.buttons.Pots));
    t.flag("buttons.Harvest", FIELD(main.buttons.Harvest));
    t.flag("buttons.Shopping", FIELD(main.buttons.Shopping));
    t.flag("buttons.Value", FIELD(main.buttons.Value));
    t.flag("buttons.Done", FIELD(main.buttons.Done));
    t.number("temperature", FIELD(main.temperature), {0, kTemperatureMax, true});
    // The humidity and its slider are the humidifier's: without one that is on, the room has no
    // humidity to set.
    t.add("humidity", [](const GameState& s) { return FieldValue(static_cast<double>(s.main.humidity)); },
          [](GameState& s, std::string_view v) {
              std::string why;
              auto d = parseIn(v, {0, kHumidityMax, true}, why);
              if (d && *d != 0 && humidifierSetting(s) != HumidifierSetting::On)
                  return "the humidifier is not on: " + quoted(v);
              if (d) s.main.humidity = static_cast<int>(*d);
              return why;
          },
          numbers({0, kHumidityMax, true}));
    t.add("humidityUsable", [](const GameState& s) { return FieldValue(s.main.humidityUsable); },
          [](GameState& s, std::string_view v) {
              auto b = parseFlag(v);
              if (!b) return "not true or false: " + quoted(v);
              if (*b && humidifierSetting(s) != HumidifierSetting::On)
                  return "the humidifier is not on: " + quoted(v);
              s.main.humidityUsable = *b;
              return std::string();
          },
          kFlag);
    equipment(t, "humidifier", &humidifierSetting, {&ClimateMenus::humidOn, &ClimateMenus::humidOff})
        .effect = WriteEffect::Humidifier;
    equipment(t, "fan", &fanSetting,
              {&ClimateMenus::fanFast, &ClimateMenus::fanNormal, &ClimateMenus::fanSlow, &ClimateMenus::fanOff});
    equipment(t, "heater", &heaterSetting,
              {&ClimateMenus::heaterHigh, &ClimateMenus::heaterLow, &ClimateMenus::heaterOff});
    enumChoice<Location>(t, "location", FIELD(main.location), {"", "basement", "spareroom"});

    // grow-room hidden fields
    t.group = G::Hidden;
    inStatistics(t.word<Sex>("sex", FIELD(hidden.sex)), 1);
    inStatistics(t.word<YesNo>("phtester", FIELD(hidden.phtester)), 2);
    inStatistics(t.number("count7", FIELD(hidden.count7), kCount), 3);
    inStatistics(t.number("gameover", FIELD(hidden.gameover)), 4);
    inStatistics(t.number("risk", FIELD(hidden.risk)), 5);
    inStatistics(t.number("loca1", FIELD(hidden.loca1), {0, 1, true}), 6);
    for (int i = 0; i < kFriendFlags; ++i)
        inStatistics(t.flag(at("friends", i), [i](auto& s) -> auto& { return s.hidden.friends[static_cast<size_t>(i)]; }), 7 + i);

    for (int n = 1; n <= kSlots; ++n) slotFields(t, n);

    // stocks
    t.group = G::SeedStock;
    for (int i = 0; i < kSeedRows; ++i) {
        auto row = [i](auto& s) -> auto& { return s.seeds[static_cast<size_t>(i)]; };
        t.prefix = at("seedStock", i) + ".";
        t.text("strain", [row](auto& s) -> auto& { return row(s).strain; });
        t.number("quantity", [row](auto& s) -> auto& { return row(s).quantity; }, kCount);
        t.derived("available", [row](const GameState& s) { return FieldValue(row(s).available()); });
        t.flag("chosen", [row](auto& s) -> auto& { return row(s).chosen; });
    }
    t.group = G::PotStock;
    for (int i = 0; i < kCompostBags; ++i) {
        auto bag = [i](auto& s) -> auto& { return s.pots.bags[static_cast<size_t>(i)]; };
        t.prefix = at("compost", i) + ".";
        t.text("type", [bag](auto& s) -> auto& { return bag(s).type; });
        t.number("litres", [bag](auto& s) -> auto& { return bag(s).litres; }, kNonNegative);
        t.derived("contents", [bag](const GameState& s) { return FieldValue(std::string(wordOf(bag(s).contents()))); });
    }
    t.prefix.clear();
    for (int i = 0; i < kPotSizes; ++i)
        t.number(at("pots", i), [i](auto& s) -> auto& { return s.pots.sizes[static_cast<size_t>(i)].count; }, kCount);
    t.flag("vermiculiteOwned", FIELD(pots.vermiculiteOwned));
    t.flag("perliteOwned", FIELD(pots.perliteOwned));
    t.group = G::Lights;
    for (int i = 0; i < kLampRows; ++i)
        t.text(at("lights", i), [i](auto& s) -> auto& { return s.lighting.lamps[static_cast<size_t>(i)].type; });

    // stash
    t.group = G::Harvest;
    for (int i = 0; i < kStashRows; ++i) {
        auto row = [i](auto& s) -> auto& { return s.harvest.stash[static_cast<size_t>(i)]; };
        t.prefix = at("stashRows", i) + ".";
        t.text("hstrain", [row](auto& s) -> auto& { return row(s).hstrain; });
        // Ounces held and their worth at a price: neither is ever below nothing.
        t.number("oz", [row](auto& s) -> auto& { return row(s).oz; }, kNonNegative);
        t.number("value", [row](auto& s) -> auto& { return row(s).value; }, kNonNegative);
        t.flag("marked", [row](auto& s) -> auto& { return row(s).marked; });
        t.flag("active", [row](auto& s) -> auto& { return row(s).active; });
    }
    t.prefix.clear();

    // progress
    t.group = G::Progress;
    std::vector<std::string> titleWords(titleNames().begin(), titleNames().end());
    Table::view(t.add("title", [](const GameState& s) { return FieldValue(std::string(titleNames()[static_cast<size_t>(currentTitle(s))])); },
          [titleWords](GameState& s, std::string_view v) {
              for (int i = 0; i < kTitles; ++i)
                  if (titleWords[static_cast<size_t>(i)] == v) {
                      makeCurrentTitle(s, i);
                      return std::string();
                  }
              return oneOfReason(v, titleWords);
          },
          words(titleWords)))
        .effect = WriteEffect::Title;
    t.flag("tasks.Check1", FIELD(progress.Check1));
    t.flag("tasks.Check2", FIELD(progress.Check2));
    t.flag("tasks.Check3", FIELD(progress.Check3));
    t.flag("tasks.Check4", FIELD(progress.Check4));
    t.flag("tasks.Check7", FIELD(progress.Check7));
    t.flag("tasks.Check8", FIELD(progress.Check8));
    for (size_t i = 0; i < strainGrownKeys().size(); ++i) {
        t.flag(std::string("strainsGrown.") + strainGrownKeys()[i].key,
               [i](auto& s) -> auto& { return s.progress.strainsGrown[i]; });
    }
    // For the hall of fame: kept with the game for Continue Last Game, but neither in the saved
    // game, which came before them, nor among the keys `show` prints.
    t.shown = false;
    t.number("bestCash", FIELD(progress.bestCash), kAmount).since = 2;
    t.number("ouncesHarvested", FIELD(progress.ouncesHarvested), kNonNegative).since = 2;
    t.number("ouncesSold", FIELD(progress.ouncesSold), kNonNegative).since = 2;
    t.flag("fameKept", FIELD(progress.fameKept)).since = 2;
    t.shown = true;

    t.group = G::GameOver;
    t.flag("gameOver", FIELD(gameOver));

    // windows
    t.group = G::Survives;
    t.derived("open", [](const GameState& s) {
        FieldList open;
        for (const auto& w : s.openWindows)
            if (w != "Form1") open.push_back(w);
        return FieldValue(open);
    }).restore = [](GameState& s, const FieldValue& v) {
        const FieldList* list = std::get_if<FieldList>(&v);
        if (!list) return std::string("not a list");
        if (std::string why = windowNamesReason(*list); !why.empty()) return why;
        s.openWindows = *list;
        return std::string();
    };
    t.group = G::MainWindow;
    t.flag("menus.humidifierOn", FIELD(main.menus.humidOn)).effect = WriteEffect::Humidifier;
    t.flag("menus.humidifierOff", FIELD(main.menus.humidOff)).effect = WriteEffect::Humidifier;
    t.flag("menus.fanFast", FIELD(main.menus.fanFast));
    t.flag("menus.fanNormal", FIELD(main.menus.fanNormal));
    t.flag("menus.fanSlow", FIELD(main.menus.fanSlow));
    t.flag("menus.fanOff", FIELD(main.menus.fanOff));
    t.flag("menus.heaterHigh", FIELD(main.menus.heaterHigh));
    t.flag("menus.heaterLow", FIELD(main.menus.heaterLow));
    t.flag("menus.heaterOff", FIELD(main.menus.heaterOff));
    t.group = G::Watering;
    constexpr Range kNutrientSlider{0, 10, true};
    t.word<WateringMethod>("watering.method", FIELD(watering.method));
    t.number("watering.A", FIELD(watering.A), kNutrientSlider);
    t.number("watering.B", FIELD(watering.B), kNutrientSlider);
    t.number("watering.C", FIELD(watering.C), kNutrientSlider);
    t.number("watering.D", FIELD(watering.D), kNutrientSlider);
    t.group = G::Harvest;
    for (int i = 0; i < kSlots; ++i) {
        auto box = [i](auto& s) -> auto& { return s.harvest.weight[static_cast<size_t>(i)]; };
        Table::view(t.add(at("harvesting.ounces", i), [box](const GameState& s) { return FieldValue(numberValue(box(s))); },
              [box](GameState& s, std::string_view v) {
                  std::string why;
                  if (auto d = parseIn(v, kNonNegative, why)) box(s) = formatNumber(*d);
                  return why;
              },
              numbers(kNonNegative)));
    }
    t.text("harvesting.money", FIELD(harvest.money));
    t.group = G::Market;
    t.text("marketAmount", FIELD(market.amount));
    t.group = G::Progress;
    for (int k = 0; k < kTitles; ++k) reachedTitle(t, k);

    savedGameFields(t);
    gameOnlyFields(t);
    placeInSavedGame(t.out);
    return std::move(t.out);
}

#undef FIELD

} // namespace

const std::vector<Field>& fields() {
    static const std::vector<Field> table = build();
    return table;
}

const Field* findField(std::string_view key) {
    for (const Field& f : fields())
        if (f.key == key) return &f;
    return nullptr;
}

void resetGroup(GameState& s, ResetGroup group) {
    switch (group) {
    case ResetGroup::Survives: break;
    case ResetGroup::MainWindow:
        s.main = MainWindow{};
        for (auto& slot : s.slots) static_cast<PlantTab&>(slot) = PlantTab{};
        s.feed.feedback = MessageFeed{}.feedback;
        break;
    case ResetGroup::LevelWindow: s.levelWindow = LevelWindow{}; break;
    case ResetGroup::SeedStock: s.seeds = {}; break;
    case ResetGroup::History: s.feed.history.clear(); break;
    case ResetGroup::ShopWindows:
        for (auto& shop : s.shops) shop = ShopWindow{};
        break;
    case ResetGroup::PotStock: s.pots = PotWindow{}; break;
    case ResetGroup::Lights: s.lighting = LightingWindow{}; break;
    case ResetGroup::Watering:
        s.watering = WateringWindow{};
        for (auto& slot : s.slots) slot.moisture = 0;
        break;
    case ResetGroup::PlantStats:
        for (auto& slot : s.slots) static_cast<PlantStats&>(slot) = PlantStats{};
        break;
    case ResetGroup::Hidden: s.hidden = HiddenGlobals{}; break;
    case ResetGroup::Progress: s.progress = Progress{}; break;
    case ResetGroup::Harvest: s.harvest = HarvestWindow{}; break;
    case ResetGroup::Market: s.market = MarketWindow{}; break;
    case ResetGroup::Cheat: s.cheat = CheatWindow{}; break;
    case ResetGroup::GameOver: s.gameOver = false; break;
    }
}

void resetPlantFields(GameState& s, int n, PlantEnd end) {
    static const auto plantFields = [] {
        std::array<std::vector<const Field*>, kSlots> bySlot;
        for (const Field& f : fields())
            if (f.emptying != Emptying::NotAPlantField) bySlot.at(static_cast<size_t>(f.slot - 1)).push_back(&f);
        return bySlot;
    }();
    if (n < 1 || n > kSlots) return;
    for (const Field* f : plantFields[static_cast<size_t>(n - 1)]) {
        const bool reset = end == PlantEnd::Cleared ? f->emptying != Emptying::Kept : f->emptying == Emptying::Reset;
        if (!reset) continue;
        if (std::string why = f->restore(s, f->cleared); !why.empty())
            throw std::logic_error(f->key + " refuses its cleared value: " + why);
    }
}

} // namespace canopia
