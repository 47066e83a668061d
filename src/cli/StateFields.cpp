#include "cli/StateFields.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/Line.h"
#include "economy/Cash.h"
#include "health/Climate.h"
#include "lifecycle/LightCycle.h"

namespace canopia::cli {

namespace {

using Getter = std::function<Json(const Game&)>;
// Returns "" when the value was written, otherwise why it was refused.
using Setter = std::function<std::string(Game&, const std::string&)>;

// A leaf has a getter (and a setter unless it is read-only); an object or a list has items.
struct Node {
    std::string key;
    Getter get;
    Setter set;
    std::vector<Node> items;
    bool list = false;
};

Node leaf(std::string key, Getter get, Setter set = {}) {
    Node n;
    n.key = std::move(key);
    n.get = std::move(get);
    n.set = std::move(set);
    return n;
}

Node object(std::string key, std::vector<Node> items) {
    Node n;
    n.key = std::move(key);
    n.items = std::move(items);
    return n;
}

// A list whose positions count from 1; make(i) builds position i + 1.
template <class Make>
Node list(std::string key, int count, Make make) {
    Node n;
    n.key = std::move(key);
    n.list = true;
    for (int i = 0; i < count; ++i) {
        n.items.push_back(make(i));
        n.items.back().key = std::to_string(i + 1);
    }
    return n;
}

// ---- values -----------------------------------------------------------------------------

// Whole numbers are written without a fraction (100, not 100.0); others as stored.
Json num(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return static_cast<long long>(v);
    return v;
}

struct Range { double lo; double hi; bool whole; };
constexpr double kBig = 1e9;
constexpr Range kAny{-1e300, 1e300, false};
constexpr Range kNonNegative{0, 1e300, false};
constexpr Range kCount{0, kBig, true};

std::optional<double> parseIn(const std::string& text, Range r, std::string& why) {
    auto v = parseNumber(text);
    if (!v) {
        why = "not a number: " + text;
    } else if (r.whole && *v != std::trunc(*v)) {
        why = "not a whole number: " + text;
    } else if (*v < r.lo || *v > r.hi) {
        why = "out of range: " + text;
    } else {
        return v;
    }
    return std::nullopt;
}

std::string oneOfReason(const std::string& value, const std::vector<std::string>& allowed) {
    for (const auto& a : allowed)
        if (a == value) return "";
    std::string why = "not one of";
    for (const auto& a : allowed) why += " \"" + a + "\"";
    return why + ": " + value;
}

// ---- field kinds, over an accessor `acc(game) -> field&` ----------------------------------

template <class Acc>
Node text(std::string key, Acc acc) {
    return leaf(std::move(key), [acc](const Game& g) { return Json(acc(g)); },
                [acc](Game& g, const std::string& v) {
                    acc(g) = v;
                    return std::string();
                });
}

template <class Acc>
Node number(std::string key, Acc acc, Range r = kAny) {
    return leaf(std::move(key), [acc](const Game& g) { return num(acc(g)); },
                [acc, r](Game& g, const std::string& v) {
                    std::string why;
                    if (auto d = parseIn(v, r, why))
                        acc(g) = static_cast<std::remove_reference_t<decltype(acc(g))>>(*d);
                    return why;
                });
}

std::optional<bool> parseFlag(const std::string& v) {
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

template <class Acc>
Node flag(std::string key, Acc acc) {
    return leaf(std::move(key), [acc](const Game& g) { return Json(static_cast<bool>(acc(g))); },
                [acc](Game& g, const std::string& v) {
                    auto b = parseFlag(v);
                    if (!b) return "not true or false: " + v;
                    acc(g) = *b;
                    return std::string();
                });
}

// A whole number that shows its placeholder word until set; the word sets it back to unset.
template <class Acc>
Node unsetNumber(std::string key, Acc acc, Range r) {
    return leaf(std::move(key),
                [acc](const Game& g) {
                    const UnsetInt& u = acc(g);
                    return u.isSet() ? Json(u.value()) : Json(u.word());
                },
                [acc, r](Game& g, const std::string& v) {
                    UnsetInt& u = acc(g);
                    if (v == u.word()) {
                        u.unset();
                        return std::string();
                    }
                    std::string why;
                    if (auto d = parseIn(v, r, why)) u.set(static_cast<int>(*d));
                    return why;
                });
}

// A closed word set of the game, stored as its enum.
template <class E>
std::vector<std::string> wordList() {
    return {Words<E>::list.begin(), Words<E>::list.end()};
}

template <class E, class Acc>
Node word(std::string key, Acc acc) {
    return leaf(std::move(key), [acc](const Game& g) { return Json(std::string(wordOf<E>(acc(g)))); },
                [acc](Game& g, const std::string& v) {
                    auto e = parseWord<E>(v);
                    if (!e) return oneOfReason(v, wordList<E>());
                    acc(g) = *e;
                    return std::string();
                });
}

// Hours since water or nutrients: "", "never" or a number.
template <class Acc>
Node hours(std::string key, Acc acc) {
    return leaf(std::move(key),
                [acc](const Game& g) {
                    const Hours& h = acc(g);
                    return h.isNumber() ? num(h.value()) : Json(h.text());
                },
                [acc](Game& g, const std::string& v) {
                    std::string why;
                    if (v.empty()) acc(g) = Hours{};
                    else if (v == "never") acc(g) = Hours::never();
                    else if (auto d = parseIn(v, kAny, why)) acc(g) = Hours::of(*d);
                    return why;
                });
}

// The field `acc` of the record `row(game)`.
template <class Row, class Acc>
auto within(Row row, Acc acc) {
    return [row, acc](auto& g) -> auto& { return acc(row(g)); };
}

#define FIELD(expr) [](auto& x) -> auto& { return x.expr; }

// ---- the record -------------------------------------------------------------------------


Node slotNode(int n) {
    auto slot = [n](auto& g) -> auto& { return g.s.slot(n); };
    auto f = [slot](auto acc) { return within(slot, acc); };
    std::vector<Node> items{
        text("strain", f(FIELD(strain))),
        leaf("status", [n](const Game& g) { return Json(std::string(wordOf(g.s.slot(n).status))); },
             [n](Game& g, const std::string& v) {
                 auto status = parseWord<PlantStatus>(v);
                 if (!status) return oneOfReason(v, wordList<PlantStatus>());
                 setStatus(g, n, *status);
                 return std::string();
             }),
        leaf("cycle", [n](const Game& g) { return Json(g.s.slot(n).cycle); },
             [n](Game& g, const std::string& v) {
                 setCycle(g, n, v);
                 return std::string();
             }),
        flag("cycleEditable", f(FIELD(cycleEditable))),
        text("light", f(FIELD(light))),
        hours("watered", f(FIELD(watered))),
        hours("nutrients", f(FIELD(nutrients))),
        number("height", f(FIELD(height))),
        word<PotSize>("potsize", f(FIELD(potsize))),
        text("phReading", f(FIELD(phReading))),
        number("percent", f(FIELD(percent))),
        number("ounces", f(FIELD(ounces))),
        unsetNumber("days", f(FIELD(days)), kCount),
        unsetNumber("dueTurn", f(FIELD(dueTurn)), kCount),
        flag("selected", f(FIELD(selected))),
        flag("selectable", f(FIELD(selectable))),
        number("lightDistance", f(FIELD(lightDistance)), {0, 25, true}),
        flag("lightDistanceEditable", f(FIELD(lightDistanceEditable))),
        number("bar", f(FIELD(bar)), {0, 100, true}),
        number("health", f(FIELD(health))),
        number("feeder", f(FIELD(feeder))),
        number("sexed", f(FIELD(sexed)), {0, 1, true}),
        word<YesNo>("fem", f(FIELD(fem))),
        number("ph", f(FIELD(ph))),
        leaf("soil", [n](const Game& g) { return Json(g.s.slot(n).soilText()); },
             [n](Game& g, const std::string& v) {
                 auto& soil = g.s.slot(n).soil;
                 if (v == "soil") soil.reset();
                 else soil = v;
                 return std::string();
             }),
        number("V", f(FIELD(V)), kCount),
        number("P", f(FIELD(P)), kCount),
        unsetNumber("L", f(FIELD(L)), {1, kLampRows, true}),
        unsetNumber("LD", f(FIELD(LD)), kCount),
        unsetNumber("W", f(FIELD(W)), {1, 3, true}),
        number("wd", f(FIELD(wd))),
        number("temp", f(FIELD(temp))),
        number("H", f(FIELD(H))),
        number("calcium", f(FIELD(calcium))),
        number("nitrogen", f(FIELD(nitrogen))),
        number("Phosphours", f(FIELD(Phosphours))),
        number("Potassium", f(FIELD(Potassium))),
        number("calciumd", f(FIELD(calciumd))),
        number("nitrogend", f(FIELD(nitrogend))),
        number("phosphoursd", f(FIELD(phosphoursd))),
        number("potassiumd", f(FIELD(potassiumd))),
        number("moisture", f(FIELD(moisture))),
    };
    return object("", std::move(items));
}

// A choice stored as an enumeration: words[i] stands for the value i.
template <class Enum, class Acc>
Node enumChoice(std::string key, Acc acc, std::vector<std::string> words) {
    return leaf(std::move(key),
                [acc, words](const Game& g) { return Json(words.at(static_cast<size_t>(acc(g)))); },
                [acc, words](Game& g, const std::string& v) {
                    for (size_t i = 0; i < words.size(); ++i)
                        if (words[i] == v) {
                            acc(g) = static_cast<Enum>(i);
                            return std::string();
                        }
                    return oneOfReason(v, words);
                });
}

// Climate equipment is owned and set by which of its menu entries are usable: the entry of the
// current setting is the unusable one, and a device not owned has every entry unusable.
// `entries` are in the order of the setting's enum after its None.
template <class Setting>
Node equipment(std::string key, Setting (*read)(const GameState&), std::vector<bool ClimateMenus::*> entries) {
    return leaf(std::move(key), [read](const Game& g) { return Json(std::string(wordOf(read(g.s)))); },
                [entries](Game& g, const std::string& v) {
                    auto setting = parseWord<Setting>(v);
                    if (!setting) return oneOfReason(v, wordList<Setting>());
                    for (size_t i = 0; i < entries.size(); ++i)
                        g.s.main.menus.*entries[i] =
                            *setting != Setting::None && static_cast<size_t>(*setting) != i + 1;
                    return std::string();
                });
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
Node reachedTitle(int k) {
    int option = kTitles - 1 - k;
    return leaf("", [option](const Game& g) { return Json(option >= currentTitle(g.s)); },
                [option](Game& g, const std::string& v) {
                    auto b = parseFlag(v);
                    if (!b) return "not true or false: " + v;
                    bool reached = option >= currentTitle(g.s);
                    if (*b && !reached) makeCurrentTitle(g.s, option);
                    if (!*b && reached) {
                        if (option == kTitles - 1) return std::string("the lowest title is always reached");
                        makeCurrentTitle(g.s, option + 1);
                    }
                    return std::string();
                });
}

Node cashNode(std::string key, bool asText) {
    return leaf(std::move(key),
                [asText](const Game& g) { return asText ? Json(g.s.main.budgetText) : num(g.s.main.budget); },
                [asText](Game& g, const std::string& v) {
                    std::optional<double> amount;
                    std::string why;
                    if (asText) {
                        if (isNumericText(v) && std::isfinite(numberValue(v))) amount = numberValue(v);
                        else why = "not an amount: " + v;
                    } else {
                        amount = parseIn(v, kAny, why);
                    }
                    if (amount) setCash(g, *amount);
                    return why;
                });
}

// The clock is shown as two-digit text. `step` is the distance between the values it holds
// between turns: the hour is always a multiple of six there.
Node clockNode(std::string key, int MainWindow::*field, int highest, int step) {
    return leaf(std::move(key), [field](const Game& g) { return Json(twoDigits(g.s.main.*field)); },
                [field, highest, step](Game& g, const std::string& v) {
                    std::string why;
                    auto d = parseIn(v, {0, static_cast<double>(highest), true}, why);
                    if (d && static_cast<int>(*d) % step != 0) {
                        why = "not a multiple of " + std::to_string(step) + ": " + v;
                        d.reset();
                    }
                    if (d) g.s.main.*field = static_cast<int>(*d);
                    return why;
                });
}

Node buildRoot() {
    std::vector<Node> root;
    auto add = [&root](Node n) { root.push_back(std::move(n)); };

    // the clock
    add(clockNode("time", &MainWindow::time, 24, 6));
    add(clockNode("minutes", &MainWindow::Text1, 59, 1));
    add(number("ref", FIELD(s.main.ref), kCount));
    add(number("dayref", FIELD(s.main.dayref), {0, 4, true}));

    // money and settings. The console's published example starts with the clock, the level
    // and the cash, so scripts may read that prefix as text; the feed follows them.
    add(number("level", FIELD(s.main.level), {0, 3, true}));
    add(cashNode("budget", true));
    add(cashNode("cash", false));
    add(text("personal", FIELD(s.main.personal)));
    add(number("stash", FIELD(s.main.stash)));
    add(number("p1", FIELD(s.market.p1)));

    // the feed
    add(enumChoice<TimeStep>("timestep", FIELD(s.main.timeStep), {"", "1day", "6hours"}));
    add(text("feedback", FIELD(s.feed.feedback)));
    add(flag("isnew", FIELD(s.feed.isnew)));
    add(leaf("history", [](const Game& g) { return Json(g.s.feed.history); }));

    // main window
    add(object("buttons", {
        flag("Seeds", FIELD(s.main.buttons.Seeds)),
        flag("Water", FIELD(s.main.buttons.Water)),
        flag("Lights", FIELD(s.main.buttons.Lights)),
        flag("Pots", FIELD(s.main.buttons.Pots)),
        flag("Harvest", FIELD(s.main.buttons.Harvest)),
        flag("Shopping", FIELD(s.main.buttons.Shopping)),
        flag("Value", FIELD(s.main.buttons.Value)),
        flag("Done", FIELD(s.main.buttons.Done)),
    }));
    add(number("temperature", FIELD(s.main.temperature), {0, 15, true}));
    add(number("humidity", FIELD(s.main.humidity), {0, 100, true}));
    add(flag("humidityUsable", FIELD(s.main.humidityUsable)));
    add(equipment("humidifier", &humidifierSetting, {&ClimateMenus::humidOn, &ClimateMenus::humidOff}));
    add(equipment("fan", &fanSetting,
                  {&ClimateMenus::fanFast, &ClimateMenus::fanNormal, &ClimateMenus::fanSlow, &ClimateMenus::fanOff}));
    add(equipment("heater", &heaterSetting,
                  {&ClimateMenus::heaterHigh, &ClimateMenus::heaterLow, &ClimateMenus::heaterOff}));
    add(enumChoice<Location>("location", FIELD(s.main.location), {"", "basement", "spareroom"}));

    // grow-room hidden fields
    add(word<Sex>("sex", FIELD(s.hidden.sex)));
    add(word<YesNo>("phtester", FIELD(s.hidden.phtester)));
    add(number("count7", FIELD(s.hidden.count7), kCount));
    add(number("gameover", FIELD(s.hidden.gameover)));
    add(number("risk", FIELD(s.hidden.risk)));
    add(number("loca1", FIELD(s.hidden.loca1), {0, 1, true}));
    add(list("friends", 8, [](int i) {
        return flag("", [i](auto& g) -> auto& { return g.s.hidden.friends[static_cast<size_t>(i)]; });
    }));

    add(list("slots", kSlots, [](int i) { return slotNode(i + 1); }));

    // stocks
    add(list("seedStock", kSeedRows, [](int i) {
        auto row = [i](auto& g) -> auto& { return g.s.seeds[static_cast<size_t>(i)]; };
        return object("", {
            text("strain", within(row, FIELD(strain))),
            number("quantity", within(row, FIELD(quantity)), kCount),
            flag("available", within(row, FIELD(available))),
            flag("chosen", within(row, FIELD(chosen))),
        });
    }));
    add(list("compost", kCompostBags, [](int i) {
        auto bag = [i](auto& g) -> auto& { return g.s.pots.bags[static_cast<size_t>(i)]; };
        return object("", {
            text("type", within(bag, FIELD(type))),
            number("litres", within(bag, FIELD(litres)), kNonNegative),
            word<BagContents>("contents", within(bag, FIELD(contents))),
        });
    }));
    add(list("pots", kPotSizes, [](int i) {
        return number("", [i](auto& g) -> auto& { return g.s.pots.sizes[static_cast<size_t>(i)].count; }, kCount);
    }));
    add(flag("vermiculiteOwned", FIELD(s.pots.vermiculiteOwned)));
    add(flag("perliteOwned", FIELD(s.pots.perliteOwned)));
    add(list("lights", kLampRows, [](int i) {
        return text("", [i](auto& g) -> auto& { return g.s.lighting.lamps[static_cast<size_t>(i)].type; });
    }));

    // stash
    add(list("stashRows", kStashRows, [](int i) {
        auto row = [i](auto& g) -> auto& { return g.s.harvest.stash[static_cast<size_t>(i)]; };
        return object("", {
            text("hstrain", within(row, FIELD(hstrain))),
            number("oz", within(row, FIELD(oz))),
            number("value", within(row, FIELD(value))),
            flag("marked", within(row, FIELD(marked))),
            flag("active", within(row, FIELD(active))),
        });
    }));

    // progress
    std::vector<std::string> titleWords(titleNames().begin(), titleNames().end());
    add(leaf("title", [](const Game& g) { return Json(titleNames()[static_cast<size_t>(currentTitle(g.s))]); },
             [titleWords](Game& g, const std::string& v) {
                 for (int i = 0; i < kTitles; ++i)
                     if (titleWords[static_cast<size_t>(i)] == v) {
                         makeCurrentTitle(g.s, i);
                         return std::string();
                     }
                 return oneOfReason(v, titleWords);
             }));
    add(object("tasks", {
        flag("Check1", FIELD(s.progress.Check1)),
        flag("Check2", FIELD(s.progress.Check2)),
        flag("Check3", FIELD(s.progress.Check3)),
        flag("Check4", FIELD(s.progress.Check4)),
        flag("Check7", FIELD(s.progress.Check7)),
        flag("Check8", FIELD(s.progress.Check8)),
    }));
    std::vector<Node> grown;
    for (size_t i = 0; i < strainGrownKeys().size(); ++i)
        grown.push_back(flag(strainGrownKeys()[i].key, [i](auto& g) -> auto& { return g.s.progress.strainsGrown[i]; }));
    add(object("strainsGrown", std::move(grown)));

    add(flag("gameOver", FIELD(s.gameOver)));

    // windows
    add(leaf("open", [](const Game& g) {
        Json open = Json::array();
        for (const auto& w : g.s.openWindows)
            if (w != "Form1") open.push_back(w);
        return open;
    }));
    add(object("menus", {
        flag("humidifierOn", FIELD(s.main.menus.humidOn)),
        flag("humidifierOff", FIELD(s.main.menus.humidOff)),
        flag("fanFast", FIELD(s.main.menus.fanFast)),
        flag("fanNormal", FIELD(s.main.menus.fanNormal)),
        flag("fanSlow", FIELD(s.main.menus.fanSlow)),
        flag("fanOff", FIELD(s.main.menus.fanOff)),
        flag("heaterHigh", FIELD(s.main.menus.heaterHigh)),
        flag("heaterLow", FIELD(s.main.menus.heaterLow)),
        flag("heaterOff", FIELD(s.main.menus.heaterOff)),
    }));
    constexpr Range kNutrientSlider{0, 10, true};
    add(object("watering", {
        word<WateringMethod>("method", FIELD(s.watering.method)),
        number("A", FIELD(s.watering.A), kNutrientSlider),
        number("B", FIELD(s.watering.B), kNutrientSlider),
        number("C", FIELD(s.watering.C), kNutrientSlider),
        number("D", FIELD(s.watering.D), kNutrientSlider),
    }));
    add(object("harvesting", {
        list("ounces", kSlots, [](int i) {
            auto box = [i](auto& g) -> auto& { return g.s.harvest.weight[static_cast<size_t>(i)]; };
            return leaf("", [box](const Game& g) { return num(numberValue(box(g))); },
                        [box](Game& g, const std::string& v) {
                            std::string why;
                            if (auto d = parseIn(v, kAny, why)) box(g) = formatNumber(*d);
                            return why;
                        });
        }),
        text("money", FIELD(s.harvest.money)),
    }));
    add(text("marketAmount", FIELD(s.market.amount)));
    add(list("titles", kTitles, [](int k) { return reachedTitle(k); }));

    add(leaf("draws", [](const Game& g) { return Json(g.rng.draws()); }));
    return object("", std::move(root));
}

#undef FIELD

const Node& root() {
    static const Node tree = buildRoot();
    return tree;
}

Json render(const Node& n, const Game& g) {
    if (n.get) return n.get(g);
    Json out = n.list ? Json::array() : Json::object();
    for (const Node& item : n.items) {
        if (n.list) out.push_back(render(item, g));
        else out[item.key] = render(item, g);
    }
    return out;
}

} // namespace

Json stateJson(const Game& g) { return render(root(), g); }

std::string stateLine(const Game& g) {
    return stateJson(g).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string setStateField(Game& g, const std::string& path, const std::string& value) {
    const Node* node = &root();
    std::string_view rest = path;
    while (true) {
        size_t dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        const Node* next = nullptr;
        for (const Node& item : node->items)
            if (item.key == part) next = &item;
        if (!next || part.empty()) return "unknown field: " + path;
        node = next;
        if (dot == std::string_view::npos) break;
        rest = rest.substr(dot + 1);
    }
    if (!node->get) return "not a single field: " + path;
    if (!node->set) return "read-only field: " + path;
    std::string why = node->set(g, value);
    return why.empty() ? why : path + ": " + why;
}

} // namespace canopia::cli
