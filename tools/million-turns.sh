#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one long game through the console and continues it: tools/million-turns.sh [TURNS]
# (default 1,000,000). The history is never cleared, so it reaches its bound of 30,000 entries
# and the chart its thinning; the game is kept after every press of Done, as a player's is.
# Then a second canopia-cli continues the kept game, and its `show` must be exactly the `show`
# the first one printed last. The game folder goes in /dev/shm when there is one, so that the
# run measures the game rather than the disk's syncs; GAME_DIR=... puts it elsewhere.
# Prints the time of each part, the CPU time a press took on average (its four turns and the
# keeping after it), the sizes of the kept files and the peak memory of each program.
set -eu
turns="${1:-1000000}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${CANOPIA_CLI:-$root/build/canopia-cli}"
[ -x "$cli" ] || { echo "no $cli: build it first (tools/setup.sh)" >&2; exit 2; }
base="${GAME_DIR:-$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}"
dir="$(mktemp -d "$base/canopia-million.XXXXXX")"
trap 'rm -rf "$dir"' EXIT

# "Done" with the one-day step runs four turns; the cash is topped up once so that the weekly
# personal use never ends the game.
presses=$(( (turns + 3) / 4 ))
start=$(date +%s)
{
  printf 'new 300 1.1 novice\nset cash 1000000000\nstep day\n'
  awk -v n="$presses" 'BEGIN { for (i = 0; i < n; i++) print "done" }'
  printf 'show\nquit\n'
} | /usr/bin/time -f '%M %U %S' -o "$dir/.mem1" "$cli" --seed 7 --game-dir "$dir" | grep '^state: ' | tail -n 1 >"$dir/.before"
played=$(date +%s)
printf 'continue\nshow\n' | /usr/bin/time -f '%M' -o "$dir/.mem2" "$cli" --seed 7 --game-dir "$dir" >"$dir/.after.all"
grep '^state: ' "$dir/.after.all" | tail -n 1 >"$dir/.after"
continued=$(date +%s)

read -r mem user sys <"$dir/.mem1"
echo "played $presses presses in $((played - start)) s (peak memory $mem kB; CPU $user s user, $sys s system:" \
  "$(awk -v u="$user" -v s="$sys" -v n="$presses" 'BEGIN { printf "%.1f", (u + s) / n * 1e6 }') µs a press of four turns, keeping included)"
echo "continued in $((continued - played)) s (peak memory $(cat "$dir/.mem2") kB)"
echo "kept files:"
ls -l "$dir" | grep -v '^total' | grep -v ' \.' || true
python3 - "$dir/.before" "$dir/.after" "$turns" <<'EOF'
import json, sys
before = open(sys.argv[1]).read()
after = open(sys.argv[2]).read()
turns = int(sys.argv[3])
state = json.loads(before[len("state: "):])
history = state["history"]
print(f"ref {state['ref']}, history {len(history)} entries, first: {history[0]!r}")
ok = True
if state["ref"] < turns:
    print(f"the game stopped at turn {state['ref']}, before {turns}"); ok = False
if len(history) > 30000:
    print("the history is longer than its bound"); ok = False
if before != after:
    print("the continued game's show differs from the last show of the game kept"); ok = False
print("continue restored exactly what show last printed" if ok else "FAILED")
sys.exit(0 if ok else 1)
EOF
