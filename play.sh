#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the two programs (no tests) and starts the game. The build
# flags are the ones ./test.sh uses, warnings as errors included, so that ./test.sh afterwards
# reuses every object built here. Without a display it builds the console and says how to
# play there.
set -euo pipefail
cd "$(dirname "$0")"
settings=(-DCANOPIA_WERROR=ON)
# A first build leaves out the tests and benchmarks, whose packages a player does not need;
# a folder ./test.sh configured keeps them, untouched by this script.
[ -f build/CMakeCache.txt ] || settings+=(-DCANOPIA_BUILD_TESTS=OFF -DCANOPIA_BUILD_BENCH=OFF)
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  tools/setup.sh --target canopia-cli "${settings[@]}"
  echo "play.sh: there is no display to show the game's window on (DISPLAY and WAYLAND_DISPLAY are not set); play in the console instead: build/canopia-cli (build/canopia-cli --help, or the README's \"The console\")" >&2
  exit 1
fi
tools/setup.sh --target canopia --target canopia-cli "${settings[@]}"
exec build/canopia "$@"
