#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The long soak: a seeded player types 100,000 random console lines (sensible and not) in an
# address and undefined-behaviour sanitizer build (build-asan/), checking the game after every
# turn. Arguments: [ACTIONS] [SEED] (defaults 100000 and 1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
actions="${1:-100000}"
seed="${2:-1}"
# The same folder and settings as tools/sanitize.sh, but only the soak is built.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$root/build-asan" -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANOPIA_SANITIZE=ON -DCANOPIA_WERROR=ON >/dev/null
cmake --build "$root/build-asan" --target canopia_soak
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
time "$root/build-asan/tests/canopia_soak" --actions "$actions" --seed "$seed"
