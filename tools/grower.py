#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A careful player at the console: grows three plants from seed to sale through canopia-cli,
using `run` to let time pass, and prints how many commands the grow took.

    tools/grower.py [--cli build/canopia-cli] [--seed N] [--verbose]

Every line sent to the console counts as a command, except `show`, with which the player looks
at the grow room (the windows show all of it without a command); those are counted apart.
The exit status is 0 when the three plants were sold within the limit of 150 commands.

The player goes by what the windows and the help show: status, days, percent, the health bar,
the hours since water and nutrients, the moisture boxes of the watering window, the clock, and
the help's rules (a soak adds 300 ml, 1000 ml drowns a plant, water again within 36 hours hurts
the roots, from 78 hours without water a plant suffers, a feed burns a plant watered within 48
hours, personal use empties the nutrients at the end of day 8 and weekly after). It never reads
a hidden number. Most commands go on water, and on `run` stops that bring none, so:

- Everything is bought at once: feminized Kaya seeds (no male to lose), a bag of compost and a
  3 gallon container per plant (no loss at 12/12), vermiculite and perlite (a pot without them
  costs its plant health every turn, and a falling health bar stops `run`), and three lamps of
  different names, so that each plant has a lamp of its own (more health every turn).
- The plants are watered and fed together, one command for all. The Select boxes change only
  where the pot or the lighting window needs one plant alone; a lamp assigned to a plant that
  shares it copies that plant's cycle and distance, so a seedling joins a growing plant's lamp
  and then moves to its own rather than have them typed again. Cycle 24/0 (the help's choice
  for the first weeks) needs no change before flowering.
- A soak whenever every plant may take one (36 hours on, room in the pot), a light watering
  when one pot is too full or was watered a day ago, and runs of two or three days chosen so
  that the next look comes when every pot may take a soak again, within 72 hours, and so that
  the weekly personal-use box, which stops `run` anyway, falls on a watering. Until every plant
  has its lamp, the boxes of germination and sprouting stop the runs at times no one can
  foresee, so a run then goes on until something stops it. While growing,
  the pots are filled up; the water kept there carries the plants through the thirsty flowering
  weeks, a pot being allowed to run down only to what one turn can take.
- One feed a week, in the three calm days after the weekly emptying, once every seed is potted,
  with a watering whose water lasts the 48 hours no watering may follow; never just before the
  next emptying.
- Ripening starts on day 31 whatever the day of flowering, and flowering pots dry faster (tab 1
  most, tab 3 least), so a plant flowers at day 30, or earlier (from day 15) when its pot would
  otherwise end up much fuller than the others': all then drink alike and one watering suits
  all. A plant holding water enough to ripen gets no more.
- Each plant is harvested at 100 percent; the three stash rows are sold with one `sell`.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

LIMIT = 150
STRAIN = "Kaya"            # feminized seeds: no male to weed out
LAMPS = ["70w HPS", "70w MH", "150w HPS"]   # one lamp each, of different names
PLANTS = 3
CYCLE = "24/0"            # the help's cycle for the first weeks; no change needed after
POTTED = ("Planted", "Vegetating", "Flowering")

SOAK = 300                 # ml a soak adds
FULL = 999                 # the most a pot holds without drowning the plant
# Watering methods, most water first: what each adds, and how many hours after the last water
# it may come without hurting the roots.
METHODS = [("soak", SOAK, 36), ("watering", 200, 24), ("spray", 50, 24)]
DRY = 72                   # a plant left longer without water loses health every turn
BURN = 48                  # any watering this soon after a feed burns the plant fed
LOSS = 40                  # the most a pot dries in a turn, besides flowering
FLOWER_LOSS = 14           # a flowering pot dries this much more, at most
SETTLE = 66                # at these hours since watering the soil gives up more
SETTLE_LOSS = 20           # ml
MEAN_LOSS = 25             # what a pot dries in a turn on average
MEAN_FLOWER_LOSS = 13      # more while flowering
MEAN_RIPEN = 0.45          # what a ripening plant gains in percent a turn, on average
BANK = 700                 # a pot holding this much lasts three days in growth
SOAK_GAP = 6               # turns between soaks, at least
FEED_MARGIN = 20           # ml more than a feed's 48 hours need, while there is time
CALM_TURNS = 12            # no deficiency strikes in the first three days after the emptying
MIN_RUN = 6                # a run shorter than this leaves the next watering too soon
FLOWER_DAY = 30            # ripening starts on day 31
RIPENING_DAY = 31          # percent complete rises from this day on
EARLIEST_FLOWER_DAY = 15   # flowering sooner costs health
SURPLUS = 0                # ml a pot may hold more than the others' when it flowers early
# How much faster each tab's pot dries in flower, as the moisture boxes show it.
SLOT_FLOWER_LOSS = [14, 13, 10, 14, 14]
WEEK = 28                  # turns from one personal use to the next
FIRST_USE = 32             # the first comes at the end of the eighth day


class Console:
    def __init__(self, cli, seed, folder, verbose):
        self.p = subprocess.Popen([cli, "--seed", str(seed), "--game-dir", folder], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True, bufsize=1)
        self.commands = 0
        self.looks = 0
        self.verbose = verbose
        self.log = []

    def send(self, line):
        """Sends a command and returns what it printed (read up to the `show` that follows)."""
        self.commands += 1
        if self.verbose:
            print("command %d: %s" % (self.commands, line), file=sys.stderr)
        return self._exchange(line)

    def show(self):
        self.looks += 1
        out = self._exchange(None)
        return json.loads(out[-1][len("state: "):])

    def _exchange(self, line):
        if line is not None:
            self.p.stdin.write(line + "\n")
        self.p.stdin.write("show\n")
        self.p.stdin.flush()
        out = []
        while True:
            text = self.p.stdout.readline()
            if not text:
                raise SystemExit("canopia-cli ended early; last lines:\n" + "\n".join(self.log[-20:]))
            text = text.rstrip("\n")
            if text.startswith("state: "):
                if line is None:
                    out.append(text)
                return out
            out.append(text)
            self.log.append(text)
            if self.verbose or text.startswith("error:"):
                print(("> " + line + "  ") if line else "", text, file=sys.stderr)

    def close(self):
        self.p.stdin.write("quit\n")
        self.p.stdin.close()
        self.p.wait()


def number(v):
    return v if isinstance(v, (int, float)) and not isinstance(v, bool) else None


def day(p):
    return number(p["days"]) or 0


def flowering(p):
    return p["status"] == "Flowering"


def hours(p):
    """Hours since the plant was last watered; None when it never was."""
    return number(p["watered"])


def most_loss(p):
    """The most the pot can dry in the coming turn: below this the game warns of dry soil."""
    most = LOSS - 1 + (FLOWER_LOSS if flowering(p) else 0)
    if hours(p) is not None and hours(p) + 6 == SETTLE:
        most += SETTLE_LOSS
    return most


def mean_loss(p):
    return MEAN_LOSS + (MEAN_FLOWER_LOSS if flowering(p) else 0)


def dry_in(p, moisture=None, watered=None):
    """Turns before the plant needs water again, from the moisture and hours given (or its own):
    before 72 hours have passed and before the soil is down to what one turn can take."""
    moisture = p["moisture"] if moisture is None else moisture
    watered = hours(p) if watered is None else watered
    if watered is None:
        return 0
    by_hours = (DRY - watered) // 6
    by_soil = max(0, math.floor((moisture - most_loss(p)) / mean_loss(p)))
    return min(by_hours, by_soil)


def turns_to_ripe(p):
    """About how many turns plant p still needs to ripen."""
    if not flowering(p):
        return None
    before = max(0, FLOWER_DAY + 1 - day(p)) * 4
    return before + math.ceil((100 - p["percent"]) / MEAN_RIPEN)


def reaches_use(turns):
    """Whether runs of two or three days can bring the player to the personal-use box, that many
    turns away, with the last run at least 36 hours long."""
    if turns <= 0:
        return True
    if SOAK_GAP <= turns <= 12:
        return True
    return turns > 12 and any(reaches_use(turns - t) for t in (8, 12))


class Grower:
    def __init__(self, c):
        self.c = c
        self.s = None
        self.sold = 0
        self.last_feed = None      # the turn of the last feed

    def look(self):
        self.s = self.c.show()
        if self.s.get("gameOver"):
            raise SystemExit("the game was lost")
        return self.s

    def ref(self):
        return self.s["ref"]

    def slot(self, n):
        return self.s["slots"][n - 1]

    def occupied(self):
        return [n for n in range(1, 6) if self.slot(n)["strain"]]

    def potted(self):
        return [n for n in self.occupied() if self.slot(n)["status"] in POTTED]

    def selected(self):
        return {n for n in range(1, 6) if self.slot(n)["selected"]}

    def select_exactly(self, wanted, among):
        """Ticks the plants wanted and unticks the others among those given."""
        have = self.selected() & set(among)
        for n in sorted(have - set(wanted)):
            self.c.send("select %d off" % n)
        for n in sorted(set(wanted) - have):
            self.c.send("select %d on" % n)
        self.look()

    # ---- the calendar: the help says personal use comes at the end of the eighth day, then
    # every seven days, and empties the nutrients --------------------------------------------

    def next_use(self):
        """The turn of the next personal use (a stop: it comes with a message box)."""
        use = FIRST_USE
        while use <= self.ref():
            use += WEEK
        return use

    def last_use(self):
        use = self.next_use() - WEEK
        return use if use >= FIRST_USE else None

    def fed_this_week(self):
        return self.last_feed is not None and (self.last_use() is None or self.last_feed >= self.last_use())

    def burns(self, ref=None):
        ref = self.ref() if ref is None else ref
        return self.last_feed is not None and (ref - self.last_feed) * 6 <= BURN

    # ---- setting up ------------------------------------------------------------------------

    def start(self):
        c = self.c
        c.send("new 300 1.1 novice")
        c.send('buy seeds "%s"' % STRAIN)
        for _ in range(PLANTS):
            c.send('buy compost "Multipurpose compost"')
            c.send('buy compost "3 gallon container"')
        c.send('buy compost "Vermiculite"')
        c.send('buy compost "Perlite"')
        for lamp in LAMPS:
            c.send('buy lights "%s"' % lamp)
        for _ in range(PLANTS):
            c.send("germinate 1")
        c.send("step 6h")
        self.look()

    def replace_lost(self):
        """A seed that failed to germinate, or a plant that died, is replaced by another seed."""
        missing = PLANTS - self.sold - len(self.occupied())
        for _ in range(missing):
            in_3gal = sum(1 for n in self.occupied() if self.slot(n)["potsize"] == "3 Gallon")
            if self.s["pots"][3] < PLANTS - self.sold - in_3gal:
                self.c.send('buy compost "3 gallon container"')
            self.c.send("germinate 1")
            self.look()

    def pot_germinated(self):
        for n in [n for n in self.occupied() if self.slot(n)["status"] == "Germinated"]:
            # A 3 gallon container takes 49 litres of compost.
            bags = [k for k, b in enumerate(self.s["compost"], 1) if b["type"] and b["litres"] >= 49]
            if not bags:
                self.c.send('buy compost "Multipurpose compost"')
                self.look()
                bags = [k for k, b in enumerate(self.s["compost"], 1) if b["type"] and b["litres"] >= 49]
            # Only the seedling may be ticked: a ticked plant already in its container refuses the
            # pot window, a ticked seedling would share the bag.
            self.select_exactly({n}, [m for m in self.occupied() if self.slot(m)["status"] in POTTED + ("Germinated",)])
            self.c.send("pot bag=%d size=3gal vermiculite=on perlite=on" % bags[0])
            self.look()

    def light_sprouted(self):
        """Gives each sprouted plant a lamp of its own, a light cycle and the right distance.
        A lamp assigned to a plant that shares it with another gives it that plant's cycle and
        distance: a lone seedling first joins the lamp of a plant already growing, then moves
        to its own. Seedlings that came up together are lit together, take the cycle and the
        distance typed once, and all but one then move to lamps of their own."""
        dark = [n for n in self.occupied() if self.slot(n)["status"] in ("Vegetating", "Flowering")
                and not self.slot(n)["light"]]
        if not dark:
            return
        used = {self.slot(m)["L"] for m in self.occupied() if self.slot(m)["light"]}
        rows = [r for r in range(1, len(LAMPS) + 1) if r not in used]
        donors = [m for m in self.occupied() if self.slot(m)["light"] and self.slot(m)["cycle"] == CYCLE
                  and self.slot(m)["lightDistance"] == 4]
        # A ticked plant still under the soil refuses the lighting window; a ticked growing one
        # is given the lamp too.
        if len(dark) == 1 and donors:
            n, donor = dark[0], donors[0]
            self.select_exactly({n}, [m for m in self.potted() if m != donor])
            if self.slot(donor)["selected"]:
                self.c.send("light %d" % self.slot(donor)["L"])
                self.c.send("select %d off" % donor)
            else:
                self.c.send("light %d" % self.slot(donor)["L"])
            self.c.send("light %d" % rows[0])
            self.look()
            return
        self.select_exactly(set(dark), self.potted())
        self.c.send("light %d" % rows[0])
        self.c.send("cycle %d %s" % (dark[0], CYCLE))
        self.look()
        if self.slot(dark[0])["lightDistance"] != 4:
            self.c.send("distance %d 4" % dark[0])
        for k, n in enumerate(dark[:-1]):
            self.c.send("select %d off" % n)
            self.c.send("light %d" % rows[k + 1])
        self.look()

    def ripe_at(self, n):
        """About the turn, from now, at which plant n will be ripe if it flowers by day 30."""
        p = self.slot(n)
        return max(0, RIPENING_DAY - day(p)) * 4 + math.ceil((100 - p["percent"]) / MEAN_RIPEN)

    def flowers_at(self, n):
        """The turn, from now, at which plant n flowers (at day 30 if it is still vegetating)."""
        p = self.slot(n)
        return 0 if flowering(p) else max(0, FLOWER_DAY - day(p)) * 4

    def surplus_if_flowering(self, n):
        """How much more water plant n would hold than the thirstiest of the others by the time
        one of them is ripe, if it flowered now: the difference of the pots now, less what
        plant n would lose more in flower than the other."""
        worst = None
        for m in self.potted():
            if m == n or self.slot(m)["status"] == "Planted":
                continue
            end = min(self.ripe_at(n), self.ripe_at(m))
            more = SLOT_FLOWER_LOSS[n - 1] * end - SLOT_FLOWER_LOSS[m - 1] * max(0, end - self.flowers_at(m))
            diff = self.slot(n)["moisture"] - self.slot(m)["moisture"] - more
            worst = diff if worst is None else min(worst, diff)
        return worst

    def flower(self, horizon):
        """Switches plants to 12/12. Ripening starts on day 31 whenever a plant flowers, but a
        flowering pot dries faster (the pots of tabs 2 and 3 less than that of tab 1), and the
        plants are watered together. A plant that would still hold more water than each of the
        others if it flowered now flowers now (from day 15: sooner costs health), to drink
        alike; the others flower at day 30."""
        for n in self.occupied():
            p = self.slot(n)
            if p["status"] != "Vegetating" or not p["cycleEditable"]:
                continue
            due = day(p) + horizon / 4 >= FLOWER_DAY
            surplus = self.surplus_if_flowering(n) if day(p) >= EARLIEST_FLOWER_DAY else None
            if due or (surplus is not None and surplus >= SURPLUS):
                self.c.send("cycle %d 12/12" % n)
                self.look()

    def harvest_ripe(self):
        for n in self.occupied():
            if flowering(self.slot(n)) and self.slot(n)["percent"] >= 100:
                self.c.send("harvest %d" % n)
                self.look()
                self.sold += 1      # sold at the end, all rows at once

    # ---- watering, feeding and letting time pass -------------------------------------------

    def enough(self, n):
        """A plant that holds water enough to ripen needs no more."""
        p = self.slot(n)
        ripe = turns_to_ripe(p)
        return ripe is not None and dry_in(p) > ripe

    def may(self, n, method):
        """Whether plant n may be watered with the method now without harm."""
        p = self.slot(n)
        watered = hours(p)
        ml, soonest = next((ml, soonest) for m, ml, soonest in METHODS if m == method)
        return (watered is None or watered >= soonest) and p["moisture"] + ml <= FULL

    def water(self):
        """Waters (and feeds) the potted plants when all of them may take a soak, or when one
        of them cannot wait for the next look. Returns the moisture and hours each plant is left
        with."""
        potted = self.potted()
        left = {n: (self.slot(n)["moisture"], hours(self.slot(n))) for n in potted}
        # Any watering within 48 hours of a feed burns the plants fed.
        if not potted or self.burns():
            return left
        ref = self.ref()
        thirsty = [n for n in potted if not self.enough(n)]
        until_use = self.next_use() - ref
        needy = [n for n in thirsty if dry_in(self.slot(n)) < MIN_RUN]
        common = next((m for m, _, _ in METHODS if thirsty and all(self.may(n, m) for n in thirsty)), None)
        if common == "soak":
            # The personal-use box stops the next run: a watering now leaves it too soon for
            # another, so the plants wait for it when they can.
            waits = until_use < MIN_RUN and all(dry_in(self.slot(n)) >= until_use for n in potted)
            if waits and self.last_feed is not None:
                return left
            method = common
        elif needy and common == "watering":
            # A pot too full for a soak: all take a light watering rather than be told apart.
            method = common
        elif needy:
            # Those that need it now, and those that take as much without harm.
            method = next((m for m, _, _ in METHODS if all(self.may(n, m) for n in needy)), None)
            if method is None:
                return left
        else:
            return left
        group = [n for n in potted if self.may(n, method)]
        ml = next(ml for m, ml, _ in METHODS if m == method)
        left = {n: (self.slot(n)["moisture"] + ml, 0) if n in group else left[n] for n in potted}
        growing = [n for n in potted if self.slot(n)["status"] != "Planted"]
        # Feed in the first days after the weekly emptying, when every pot holds water until the
        # burn is over; not just before the next emptying.
        # Late in the calm days after the emptying, a feed may not wait for a fuller pot.
        late = self.last_use() is not None and ref - self.last_use() >= CALM_TURNS - SOAK_GAP
        turns = BURN // 6 if late else BURN // 6 + 1
        margin = 0 if late else FEED_MARGIN
        lasts = all(left[n][0] >= turns * (mean_loss(self.slot(n)) + 1) + margin and (left[n][1] or 0) + BURN + 6 <= DRY
                    for n in potted)
        # A seedling potted within the burn could not be watered: feed once all are potted.
        unpotted = any(self.slot(n)["status"] in ("Germinating", "Germinated") for n in self.occupied())
        feed = bool(growing) and set(growing) <= set(group) and lasts and not self.fed_this_week() \
            and until_use * 6 > BURN and not unpotted and len(self.occupied()) + self.sold >= PLANTS
        self.select_exactly(set(group), potted)
        self.c.send("water %s" % method + (" A=1 B=10 C=10 D=10" if feed else ""))
        if feed:
            self.last_feed = ref
        self.look()
        return left

    def run(self, left):
        """Lets time pass until the plants need the player again. The game stops the run when a
        pot runs dry or 72 hours pass, but not for a plant whose need it shows already: the run
        is cut to that plant's limit. The run is made to end on the personal-use box, or early
        enough before it for another watering."""
        ref = self.ref()
        potted = {n: self.slot(n) for n in self.potted()}
        limit = 7 * 4
        shown = False
        for n, p in potted.items():
            moisture, watered = left[n]
            if watered is None or watered + 6 >= DRY or moisture <= most_loss(p):
                shown = True
                limit = min(limit, max(1, (DRY - (watered or 0)) // 6))
        # After a feed the plants wait for the burn to pass.
        wait = max(0, self.last_feed + BURN // 6 + 1 - ref) if self.last_feed is not None else 0
        lasts = min([dry_in(p, *left[n]) for n, p in potted.items()] or [limit])
        if wait > 0:
            want = max(wait, 12) if not shown else wait
        elif any(flowering(p) for p in potted.values()) or min([left[n][0] for n in potted] or [FULL]) < BANK:
            # Short runs while the pots cannot hold water for long: each look may then bring a
            # soak; unless a pot would still be too full for one by then.
            def soaks_after(turns):
                stop = max(SOAK_GAP, min(turns, lasts))
                return all(left[n][0] - stop * mean_loss(p) <= FULL - SOAK for n, p in potted.items())
            want = 12 if not soaks_after(8) and soaks_after(12) else 8
        else:
            want = 12
        until_use = self.next_use() - ref
        if until_use <= min(limit, 12) and lasts >= until_use and until_use >= wait:
            turns = until_use
        elif wait > 0:
            turns = want
        else:
            # Runs of two or three days, so that each look may bring a soak, chosen so that the
            # last one before the personal use ends on its box, at least 36 hours after the
            # watering before.
            choices = [t for t in (want, 12, 8, 4) if t <= limit] or [min(limit, 4)]
            turns = next((t for t in choices if reaches_use(until_use - min(t, lasts))), choices[0])
            if not self.settled():
                # While seeds come up and sprout, their message boxes stop the runs at times no
                # one can foresee: a run goes on until they or the pots stop it, and the weekly
                # rhythm starts once every plant has its lamp.
                turns = max(choices)
        if turns < 4 and turns < until_use:
            out = self.c.send("done")
        else:
            out = self.c.send("run %d" % math.ceil(turns / 4))
        self.look()
        return out

    def settled(self):
        """Whether every plant is potted and has its lamp."""
        occupied = self.occupied()
        return len(occupied) + self.sold >= PLANTS and all(self.slot(n)["light"] for n in occupied)

    def grow(self, stop_after):
        self.start()
        while self.sold < PLANTS and self.c.commands < stop_after:
            self.replace_lost()
            self.pot_germinated()
            self.light_sprouted()
            self.flower(8)
            self.harvest_ripe()
            if self.sold >= PLANTS:
                break
            self.run(self.water())
        if self.sold >= PLANTS:
            rows = [k for k, r in enumerate(self.s["stashRows"], 1) if r["hstrain"]]
            self.c.send("sell " + " ".join(map(str, rows)))
        return self.sold


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", default=os.path.join(here, "..", "build", "canopia-cli"))
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--game-dir", help="keep the game there (for Continue Last Game) instead of a temporary folder")
    ap.add_argument("--stop-after", type=int, default=3 * LIMIT, help="leave the grow after this many commands")
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as temporary:
        c = Console(a.cli, a.seed, a.game_dir or temporary, a.verbose)
        try:
            sold = Grower(c).grow(a.stop_after)
        finally:
            c.close()
    print("grower: %d plants sold in %d commands (and %d looks with show)" % (sold, c.commands, c.looks))
    return 0 if sold >= PLANTS and c.commands < LIMIT else 1


if __name__ == "__main__":
    sys.exit(main())
