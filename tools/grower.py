#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A careful player at the console: grows three plants from seed to sale through canopia-cli,
using `run` to let time pass, and prints how many commands the grow took.

    tools/grower.py [--cli build/canopia-cli] [--seed N] [--verbose]

Every line sent to the console counts as a command, except `show`, with which the player looks
at the grow room (the windows show all of it without a command); those are counted apart.
The exit status is 0 when the three plants were sold within the limit of 150 commands.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

LIMIT = 150
STRAIN = "Kaya"            # feminized seeds: no male to weed out
LAMPS = ["70w HPS", "70w MH", "150w HPS"]   # one lamp each, of different names
PLANTS = 3
FLOWER_DAY = 28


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
            print("command:", line, file=sys.stderr)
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


def grow(c, stop_after):
    c.send("new 300 1.1 novice")
    c.send('buy seeds "%s"' % STRAIN)
    # A 3 gallon container: no plant in a smaller pot takes the switch to 12/12 unharmed.
    for _ in range(PLANTS):
        c.send('buy compost "Multipurpose compost"')
        c.send('buy compost "3 gallon container"')
    for lamp in LAMPS:
        c.send('buy lights "%s"' % lamp)
    for _ in range(PLANTS):
        c.send("germinate 1")
    c.send("step 6h")

    selected = set()
    sold = 0
    while sold < PLANTS and c.commands < stop_after:
        s = c.show()
        if s.get("gameOver"):
            raise SystemExit("the game was lost")
        slots = s["slots"]
        selected = {n for n in range(1, 6) if slots[n - 1]["selected"]}

        def select_exactly(wanted):
            for n in sorted(selected - wanted):
                c.send("select %d off" % n)
            for n in sorted(wanted - selected):
                c.send("select %d on" % n)

        status = {n: slots[n - 1]["status"] for n in range(1, 6)}
        occupied = [n for n in range(1, 6) if slots[n - 1]["strain"]]
        # A seed that failed to germinate, or a plant that died, is replaced by another seed.
        if sold + len(occupied) < PLANTS:
            if s["pots"][3] < PLANTS - sold - sum(1 for n in occupied if slots[n - 1]["potsize"] == "3 Gallon"):
                c.send('buy compost "3 gallon container"')
            c.send("germinate 1")
            continue

        germinated = {n for n in occupied if status[n] == "Germinated"}
        if germinated:
            # A 3 gallon container takes 49 litres of compost.
            bags = [k for k, b in enumerate(s["compost"], 1) if b["type"] and b["litres"] >= 49]
            if not bags:
                c.send('buy compost "Multipurpose compost"')
                continue
            select_exactly({min(germinated)})
            c.send("pot bag=%d size=3gal" % bags[0])
            continue
        unlit = {n for n in occupied if status[n] in ("Vegetating", "Flowering") and not slots[n - 1]["light"]}
        if unlit:
            n = min(unlit)
            used = {slots[m - 1]["L"] for m in occupied if slots[m - 1]["light"]}
            row = next(r for r in range(1, len(LAMPS) + 1) if r not in used)
            select_exactly({n})
            c.send("light %d" % row)
            continue
        done_something = False
        for n in occupied:
            p = slots[n - 1]
            if status[n] == "Vegetating" and p["cycleEditable"] and p["cycle"] == "":
                c.send("cycle %d 18/6" % n)
                done_something = True
            if p["lightDistanceEditable"] and p["lightDistance"] != 4:
                c.send("distance %d 4" % n)
                done_something = True
            # A female flowers once it is old enough to ripen: flowering earlier only dries the pot
            # faster.
            if status[n] == "Vegetating" and p["fem"] == "yes" and p["cycle"] == "18/6" and day(p) >= FLOWER_DAY:
                c.send("cycle %d 12/12" % n)
                done_something = True
        if done_something:
            continue
        ripe = [n for n in occupied if status[n] == "Flowering" and p_ripe(slots[n - 1])]
        if ripe:
            n = ripe[0]
            c.send("harvest %d" % n)
            c.send("sell %d" % n)
            sold += 1
            continue
        potted = {n for n in occupied if status[n] in ("Planted", "Vegetating", "Flowering")}
        thirsty = {n for n in potted if needs_water(slots[n - 1])}
        if thirsty:
            select_exactly(potted)
            fed = {n for n in potted if status[n] != "Planted"}
            # Feeding burns a plant fed within two days: feed only when the last feed is older.
            burn = any(isinstance(slots[n - 1]["nutrients"], (int, float)) and slots[n - 1]["nutrients"] <= 48
                       for n in potted)
            c.send("water soak" + ("" if burn or not fed else " A=2 B=10 C=10 D=10"))
            continue
        c.send("run 30")
    return sold


def day(p):
    return p["days"] if isinstance(p["days"], (int, float)) else 0


def p_ripe(p):
    return p["percent"] >= 100


def needs_water(p):
    watered = p["watered"]
    if watered == "never":
        return True
    return p["moisture"] <= 60 or (isinstance(watered, (int, float)) and watered >= 72)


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
            sold = grow(c, a.stop_after)
        finally:
            c.close()
    print("grower: %d plants sold in %d commands (and %d looks with show)" % (sold, c.commands, c.looks))
    return 0 if sold >= PLANTS and c.commands < LIMIT else 1


if __name__ == "__main__":
    sys.exit(main())
