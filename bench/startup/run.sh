#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: time to first paint and peak memory of `canopia --quit-after-first-paint`
# against a minimal Qt Widgets window (menu bar and five tabs), each run several times.
# Targets: time within 1.25x and memory within 1.3x of the reference. A benchmark, not a test:
# it prints figures and never fails on them.
#
#   bench/startup/run.sh [RUNS]        RUNS defaults to 21
#   bench/startup/run.sh --instructions
#                                      instead of timing: the instructions each program runs
#                                      to its first paint and out, counted by callgrind (all
#                                      threads), which the machine's load does not move
#   CANOPIA_BUILD=dir                  the game's build folder (default build/)
#   STARTUP_PLATFORM=xvfb              run under Xvfb instead of the offscreen platform
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
instructions=0
if [ "${1:-}" = --instructions ]; then
  instructions=1
  shift
  command -v valgrind >/dev/null || { echo "error: --instructions needs valgrind" >&2; exit 1; }
fi
runs="${1:-21}"
game_build="${CANOPIA_BUILD:-$root/build}"
bench_build="$game_build/bench-startup"

if [ ! -x "$game_build/canopia" ]; then
  cmake -S "$root" -B "$game_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$game_build" --target canopia >/dev/null 2>&1 || cmake --build "$game_build" --target canopia
cmake -S "$root/bench/startup" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bench_build" >/dev/null 2>&1 || cmake --build "$bench_build"

game="$game_build/canopia"
reference="$bench_build/reference-window"
measure="$bench_build/measure"

# Started from the checkout, as a player would.
cd "$root"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
if [ "${STARTUP_PLATFORM:-offscreen}" = xvfb ] && command -v xvfb-run >/dev/null; then
  platform=xvfb
else
  platform=offscreen
  export QT_QPA_PLATFORM=offscreen
fi

one_run() {   # program -> "ms kB"
  local out
  if [ "$platform" = xvfb ]; then
    out="$(xvfb-run -a -s "-screen 0 1280x900x24" "$measure" "$1" --quit-after-first-paint 2>/dev/null | tail -1)"
  else
    out="$("$measure" "$1" --quit-after-first-paint 2>/dev/null)"
  fi
  read -r ms kb code <<<"$out"
  if [ "$code" != 0 ]; then
    echo "error: $1 exited with $code" >&2
    exit 1
  fi
  echo "$ms $kb"
}

# The instructions of one start under callgrind, the same on every run of the same build.
count_instructions() {   # program -> instructions
  local out run=()
  [ "$platform" = xvfb ] && run=(xvfb-run -a -s "-screen 0 1280x900x24")
  out="$("${run[@]}" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" --quit-after-first-paint 2>&1 >/dev/null)"
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' <<<"$out"
}

if [ "$instructions" = 1 ]; then
  gi=$(count_instructions "$game")
  ri=$(count_instructions "$reference")
  echo "start-up to first paint, instructions (callgrind), platform $platform"
  printf '  %-22s %14d\n' "canopia" "$gi" "reference window" "$ri"
  awk -v g="$gi" -v r="$ri" 'BEGIN { printf "  instruction ratio %.2fx\n", g / r }'
  exit 0
fi

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up each, so the first measured run does not pay for a cold disk cache.
one_run "$game" >/dev/null
one_run "$reference" >/dev/null

game_ms=(); game_kb=(); ref_ms=(); ref_kb=()
for ((i = 0; i < runs; ++i)); do   # interleaved, so both see the same machine load
  read -r ms kb < <(one_run "$game");      game_ms+=("$ms"); game_kb+=("$kb")
  read -r ms kb < <(one_run "$reference"); ref_ms+=("$ms");  ref_kb+=("$kb")
done

gm=$(printf '%s\n' "${game_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kb[@]}" | median)
rm=$(printf '%s\n' "${ref_ms[@]}" | median)
rk=$(printf '%s\n' "${ref_kb[@]}" | median)

echo "start-up to first paint, $runs runs each, platform $platform (medians)"
printf '  %-22s %9.1f ms %9d kB\n' "canopia" "$gm" "$gk"
printf '  %-22s %9.1f ms %9d kB\n' "reference window" "$rm" "$rk"
awk -v gm="$gm" -v rm="$rm" -v gk="$gk" -v rk="$rk" 'BEGIN {
  t = gm / rm; m = gk / rk
  printf "  time ratio   %.2fx (target <= 1.25x) %s\n", t, (t <= 1.25 ? "ok" : "OVER")
  printf "  memory ratio %.2fx (target <= 1.30x) %s\n", m, (m <= 1.30 ? "ok" : "OVER")
}'
