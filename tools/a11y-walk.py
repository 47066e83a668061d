#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the running game as a screen reader sees it, over the real accessibility bus (AT-SPI):
# every control of the grow room and of each window must have a role and a name a listener
# would understand, sliders and progress bars must give their values, and a new message in the
# information box must reach the bus as an event. Run by tools/a11y-walk.sh, which starts the
# bus and a virtual display; Debian's own python3 (python3-pyatspi).
#
#   a11y-walk.py [--short] PROGRAM [CLI]
#
# A11Y_WALK_DEBUG=1 prints every control read and every event heard.
# Several of the grow room's buttons are unusable in a new game (Water until a plant is potted,
# Harvest until one flowers), so the walk first plays a game with the console (CLI, default
# canopia-cli beside PROGRAM) into the per-user folder both programs share, leaves it kept, and
# takes it up with File > "Continue Last Game": then every button opens its window.
#
# Exit status: 0 all named, 1 a finding, 77 the accessibility bus could not be reached.

import json
import os
import re
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    print(f"a11y-walk: {e}: install python3-pyatspi", file=sys.stderr)
    sys.exit(1)

SKIP = 77
# The console's seed: the kept game, and so every window the walk reads, is the same each run.
SEED = 7
# Kaya seeds are feminized: no male to weed out. A 3 gallon container takes a flowering plant
# unharmed and 49 of a bag's 50 litres.
STRAIN = "Kaya"

# The roles of what a player operates or reads a value from.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PROGRESS_BAR,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_MENU,
}
WITH_VALUE = {pyatspi.ROLE_SLIDER, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_SPIN_BUTTON}
# A text that only shows a value, not a box to type in or focus, is read with its window.
FOCUS_ONLY = {pyatspi.ROLE_TEXT}

# What a listener cannot understand: a raw mnemonic ("&Seeds"), a code name ("cmdNextTip",
# "cycle1"), or no word at all.
CODE_NAME = re.compile(r"^[a-z]+(?:[A-Z][a-z0-9]*)+\d*$|^[A-Za-z]+\d+$")


def understandable(name):
    name = name.strip()
    if not re.search(r"[A-Za-z0-9]", name):
        return False
    if re.search(r"&[A-Za-z0-9]", name.replace("&&", "")):
        return False
    return not (len(name) > 3 and CODE_NAME.match(name))


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        pump(0.1)
    return None


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def showing(acc):
    s = states(acc)
    return s is not None and s.contains(pyatspi.STATE_SHOWING)


def children(acc, limit=400):
    try:
        count = min(acc.childCount, limit)
    except Exception:
        return []
    out = []
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            out.append(child)
    return out


def walk(acc, depth=0):
    """Every showing object below acc (acc included)."""
    if depth > 40:
        return
    yield acc
    for child in children(acc):
        if showing(child):
            yield from walk(child, depth + 1)


class Console:
    """canopia-cli, fed one command at a time; each answer is read up to a `show`."""

    def __init__(self, cli):
        # No --game-dir: the console's own default folder must be the one the window program
        # continues from, and the walk fails when they part.
        self.p = subprocess.Popen([cli, "--seed", str(SEED)], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True, bufsize=1)
        self.errors = []

    def send(self, line=None):
        self.p.stdin.write((line + "\n" if line else "") + "show\n")
        self.p.stdin.flush()
        while True:
            text = self.p.stdout.readline()
            if not text:
                raise RuntimeError(f"canopia-cli ended early (after {line!r})")
            if text.startswith("state: "):
                return json.loads(text[len("state: "):])
            if text.startswith("error: "):
                self.errors.append(f"{line}: {text.strip()}")

    def select_only(self, state, wanted):
        for n, slot in enumerate(state["slots"], 1):
            if slot["selectable"] and slot["selected"] != (n in wanted):
                state = self.send(f"select {n} {'on' if n in wanted else 'off'}")
        return state

    def close(self):
        try:
            self.p.stdin.write("quit\n")
            self.p.stdin.close()
        except OSError:   # it has ended already; its status tells
            pass
        return self.p.wait(30)


def thirsty(slot):
    watered = slot["watered"]
    return watered == "never" or slot["moisture"] <= 60 or (isinstance(watered, (int, float)) and watered >= 48)


def prepare_kept_game(cli):
    """Plays a game at the console until two plants are potted and one of them flowers, ripe,
    with ounces to harvest, and leaves it kept (quit writes continue.json). Returns the ripe
    plant's slot, or raises RuntimeError with what went wrong."""
    c = Console(cli)
    try:
        s = None
        for line in ["new 300 1.1 novice", f'buy seeds "{STRAIN}"'] + \
                    ['buy compost "Multipurpose compost"', 'buy compost "3 gallon container"'] * 3 + \
                    ['buy lights "70w HPS"'] + ["germinate 1"] * 3 + ["step 6h"]:
            s = c.send(line)
        ripe = None
        for _ in range(80):
            slots = s["slots"]
            status = [slot["status"] for slot in slots]
            potted = [n for n in range(1, 6) if status[n - 1] in ("Planted", "Vegetating", "Flowering")]
            germinated = [n for n in range(1, 6) if status[n - 1] == "Germinated"]
            if germinated:
                bag = next((k for k, b in enumerate(s["compost"], 1) if b["litres"] >= 49), None)
                if bag is None or not s["pots"][3]:
                    raise RuntimeError("no compost or container left to pot a plant")
                s = c.select_only(s, {germinated[0]})
                s = c.send(f"pot bag={bag} size=3gal")
                continue
            vegetating = [n for n in potted if status[n - 1] == "Vegetating"]
            if len(potted) >= 2 and vegetating:
                ripe = vegetating[0]
                break
            # A seed that failed to germinate (or a plant that died) is replaced.
            if len([st for st in status if st]) < 2:
                s = c.send("germinate 1")
                continue
            if any(thirsty(slots[n - 1]) for n in potted):
                s = c.select_only(s, set(potted))
                s = c.send("water soak")
            s = c.send("done")
        if c.errors:
            raise RuntimeError("the console refused: " + "; ".join(c.errors))
        if ripe is None:
            raise RuntimeError("no plant grew above the soil in time")
        s = c.select_only(s, {ripe})
        s = c.send("light 1")
        s = c.send(f"cycle {ripe} 12/12")
        # Ripening takes weeks of turns; the admin window's fields stand in for them.
        s = c.send(f"set slots.{ripe}.percent 100")
        s = c.send(f"set slots.{ripe}.ounces 2.5")
        s = c.select_only(s, set())
        if c.errors:
            raise RuntimeError("the console refused: " + "; ".join(c.errors))
        unusable = [b for b, usable in s["buttons"].items() if not usable]
        if unusable or s["slots"][ripe - 1]["status"] != "Flowering":
            raise RuntimeError(f"the kept game is not what the walk needs (unusable: {unusable}, "
                               f"plant {ripe} {s['slots'][ripe - 1]['status']})")
    finally:
        status = c.close()
    if status != 0:
        raise RuntimeError(f"canopia-cli ended with status {status}")
    return ripe


class Walker:
    def __init__(self, app):
        self.app = app
        self.findings = []
        self.controls = 0
        self.windows = []
        self.unreached = []
        self.notes = []
        self.stuck = []   # windows the walk could not close, read once

    def frames(self):
        return [w for w in children(self.app) if showing(w)]

    def frame_names(self):
        return [w.name for w in self.frames()]

    def check_window(self, window, where):
        self.windows.append(where)
        print(f"a11y-walk: reading {where}", flush=True)
        if not understandable(window.name or ""):
            self.findings.append(f"{where}: the window has no name a listener would understand ({window.name!r})")
        for acc in walk(window):
            try:
                role = acc.getRole()
            except Exception:
                continue
            if role not in CONTROLS:
                continue
            s = states(acc)
            if role in FOCUS_ONLY and not s.contains(pyatspi.STATE_FOCUSABLE):
                continue
            self.controls += 1
            role_name = acc.getRoleName()
            name = acc.name or ""
            if os.environ.get("A11Y_WALK_DEBUG"):
                print(f"  {role_name} {name!r}", flush=True)
            if not understandable(name):
                self.findings.append(f"{where}: a {role_name} has no understandable name ({name!r})")
            if role in WITH_VALUE:
                try:
                    v = acc.queryValue()
                    if not (v.minimumValue <= v.currentValue <= v.maximumValue) or v.maximumValue <= v.minimumValue:
                        self.findings.append(f"{where}: {role_name} {name!r} gives no sensible value "
                                             f"({v.minimumValue} <= {v.currentValue} <= {v.maximumValue})")
                except NotImplementedError:
                    self.findings.append(f"{where}: {role_name} {name!r} gives no value")

    def find(self, root, role, name):
        for acc in walk(root) if root is not self.app else self.all_objects():
            try:
                if acc.getRole() in (role if isinstance(role, tuple) else (role,)) and (acc.name or "").strip() == name:
                    return acc
            except Exception:
                continue
        return None

    def all_objects(self):
        for frame in self.frames():
            yield from walk(frame)

    def find_anywhere(self, roles, name):
        """A control by its name in any window, menus included (a closed menu is not showing)."""
        def search(acc, depth=0):
            if depth > 12:
                return None
            for child in children(acc):
                try:
                    if child.getRole() in roles and (child.name or "").strip() == name:
                        return child
                except Exception:
                    continue
                found = search(child, depth + 1)
                if found is not None:
                    return found
            return None
        return search(self.app)

    def press(self, acc):
        try:
            action = acc.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            for i, name in enumerate(names):
                if name.lower() in ("press", "toggle", "click"):
                    action.doAction(i)
                    return True
            self.findings.append(f"{acc.getRoleName()} {acc.name!r} cannot be pressed (actions: {names})")
        except Exception as e:
            self.findings.append(f"pressing {acc.name!r} failed: {e}")
        return False

    def choose_menu(self, entry):
        item = self.find_anywhere({pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM}, entry)
        if item is None:
            self.findings.append(f"menu entry {entry!r} not found on the bus")
            return False
        if not states(item).contains(pyatspi.STATE_ENABLED):
            self.unreached.append(f"menu {entry} (unusable now)")
            return False
        return self.press(item)

    def press_button(self, window_or_app, caption, role=pyatspi.ROLE_PUSH_BUTTON):
        button = self.find(window_or_app, role, caption)
        if button is None:
            self.findings.append(f"no button {caption!r} on the bus")
            return False
        if not states(button).contains(pyatspi.STATE_ENABLED):
            self.unreached.append(f"button {caption} (unusable now)")
            return False
        return self.press(button)

    def press_in_new_window(self, open_it, caption):
        """Opens a window by open_it() and presses its button `caption`."""
        before = self.frames()
        if not open_it():
            return False
        opened = wait_for(lambda: self.new_frames(before), 8)
        if not opened:
            self.findings.append(f"no window appeared on the bus to press {caption!r} in")
            return False
        return self.press_button(opened[0], caption)

    def new_frames(self, before):
        return [w for w in self.frames() if w not in before]

    def close(self, window):
        for caption in ("Close", "Cancel", "OK", "Exit", "Back", "Done", "Return"):
            button = self.find(window, pyatspi.ROLE_PUSH_BUTTON, caption)
            if button is not None:
                self.press(button)
                if wait_for(lambda: not showing(window) or window not in self.frames(), 5):
                    return
        # A window without such a button (the about box) goes away on a key, as Escape closes the
        # others.
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)
        if not wait_for(lambda: window not in self.frames(), 5):
            # Without a window manager the key may not reach it; the walk goes on around it.
            self.notes.append(f"the window {window.name!r} stayed open")
            self.stuck.append(window)

    def visit(self, label, open_it):
        """Opens a window by open_it(), checks every window it brought, closes them."""
        before = self.frames()
        if not open_it():
            return
        opened = wait_for(lambda: self.new_frames(before), 8)
        if not opened:
            self.findings.append(f"{label}: no window appeared on the bus")
            return
        pump(0.3)
        for window in self.new_frames(before):
            self.check_window(window, f"{label} > {window.name or '(untitled window)'}")
        for window in reversed(self.new_frames(before)):
            self.close(window)


def main():
    args = sys.argv[1:]
    short = "--short" in args
    args = [a for a in args if a != "--short"]
    if len(args) not in (1, 2):
        print("usage: a11y-walk.py [--short] PROGRAM [CLI]", file=sys.stderr)
        return 2
    program = args[0]
    cli = args[1] if len(args) == 2 else os.path.join(os.path.dirname(program), "canopia-cli")

    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
    except Exception as e:
        print(f"a11y-walk: the accessibility bus cannot be reached: {e}", file=sys.stderr)
        return SKIP

    try:
        ripe = prepare_kept_game(cli)
    except (OSError, RuntimeError, subprocess.TimeoutExpired) as e:
        print(f"a11y-walk: no game could be kept for the walk with {cli}: {e}", file=sys.stderr)
        return 1

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([program], env=env)
    try:
        def find_app():
            for app in children(pyatspi.Registry.getDesktop(0)):
                if app is not None and app.name == "canopia":
                    return app
            return None
        app = wait_for(find_app, 30)
        if app is None:
            print("a11y-walk: the game did not appear on the accessibility bus", file=sys.stderr)
            return 1
        w = Walker(app)
        main_window = wait_for(lambda: next((f for f in w.frames() if f.name.startswith("Canopia")), None), 20)
        if main_window is None:
            print(f"a11y-walk: no grow room on the bus (windows: {w.frame_names()})", file=sys.stderr)
            return 1
        pump(0.5)

        def read_and_close_others(where):
            for window in w.frames():
                if window != main_window and window not in w.stuck:
                    w.check_window(window, f"{where} > {window.name}")
                    w.close(window)

        # Whatever opened by itself at the start (a tip) is read and closed first.
        read_and_close_others("at start")
        w.check_window(main_window, "grow room, no game")

        # A new game through its settings window. It starts no turn, so the kept game stays.
        w.choose_menu("New Game")
        settings = wait_for(lambda: next((f for f in w.frames() if f != main_window), None), 8)
        if settings is None:
            w.findings.append("File > New Game: no settings window appeared on the bus")
        else:
            w.check_window(settings, f"File > New Game > {settings.name}")
            w.press_button(settings, "OK")
            wait_for(lambda: settings not in w.frames(), 5)
        pump(0.5)
        read_and_close_others("after New Game")

        # The game the console kept: potted plants, one of them flowering and ripe.
        harvest = w.find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Harvest")
        if w.choose_menu("Continue Last Game"):
            if not wait_for(lambda: harvest is not None and states(harvest).contains(pyatspi.STATE_ENABLED), 10):
                w.findings.append("File > Continue Last Game: the kept game did not come back (Harvest stays unusable)")
        else:
            w.findings.append("File > Continue Last Game is unusable: the window program did not find the game "
                              "the console kept")
        pump(0.5)
        read_and_close_others("after Continue Last Game")

        # Every plant tab in front in turn: each shows its own controls. The short walk reads the
        # first tab and the ripe plant's, which shows a plant's every control.
        tabs = [t for t in walk(main_window) if t.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]
        for tab_list in tabs:
            for i in range(tab_list.childCount):
                # The bar's scroll arrows are its children too, read with the grow room.
                if tab_list.getChildAtIndex(i).getRole() != pyatspi.ROLE_PAGE_TAB or short and i not in (0, ripe):
                    continue
                try:
                    tab_list.querySelection().selectChild(i)
                except NotImplementedError:
                    w.press(tab_list.getChildAtIndex(i))
                pump(0.2)
                w.check_window(main_window, f"grow room, tab {tab_list.getChildAtIndex(i).name!r}")

        # In the kept game every button opens its window; one still unusable is a fault.
        buttons = ["Seeds", "Water", "Harvest", "Shopping"] if short else \
            ["Seeds", "Water", "Lights", "Pots", "Harvest", "Shopping", "Value"]
        for caption in buttons:
            w.visit(f"button {caption}", lambda c=caption: w.press_button(main_window, c))
        # "Shopping" opens the seed shop; the other shops are a press of "Other Items" away.
        if not short:
            for shop in ("Compost", "Lights", "Equipment"):
                w.visit(f"button Shopping > {shop}", lambda s=shop: w.press_in_new_window(
                    lambda: w.press_button(main_window, "Shopping"), s))
        menus = ["Previous Information"] if short else \
            ["Open and Save", "Previous Information", "Cheat Passwords", "Objectives", "Level",
             "Grow Chart", "Market Chart", "Help Topics", "About"]
        for entry in menus:
            w.visit(f"menu {entry}", lambda e=entry: w.choose_menu(e))

        # A new message in the information box reaches the bus. The turn is last: the window
        # program draws from a fresh seed, so what the turn brings differs from run to run, and
        # every window read before it stays the same.
        heard = []

        def listen(event):
            try:
                if os.environ.get("A11Y_WALK_DEBUG"):
                    print("event", event.type, event.source.getRoleName(), repr(event.source.name), flush=True)
                if (event.source.name or "").strip() == "Information / Tips":
                    heard.append(event.type)
            except Exception:
                pass

        kinds = ["object:text-changed:insert", "object:announcement", "object:text-changed"]
        if os.environ.get("A11Y_WALK_DEBUG"):
            kinds.append("object:")
        for kind in kinds:
            pyatspi.Registry.registerEventListener(listen, kind)
        pump(1.0)   # the game learns of the listener before the turn
        # The time step's options (check boxes on the bus, as Qt gives a non-exclusive option).
        w.press_button(main_window, "6 Hours", (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX))
        pump(0.3)
        w.press_button(main_window, "Done")
        wait_for(lambda: heard, 10)
        # (pyatspi 2.46 crashes when a listener is taken off; it stays and hears no more.)
        if not heard:
            w.findings.append("a turn's new message in the information box sent no event to the bus")
        # The turn may have opened a window (a message box, an offer): read and close it.
        pump(0.5)
        read_and_close_others("after Done")

        print(f"a11y-walk: {w.controls} controls in {len(w.windows)} views read over the bus")
        for what in w.unreached:
            w.findings.append(f"not reached in the kept game: {what}")
        for note in w.notes:
            print(f"a11y-walk: note: {note}")
        for finding in w.findings:
            print(f"a11y-walk: {finding}", file=sys.stderr)
        return 1 if w.findings else 0
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    sys.exit(main())
