#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a session bus, the accessibility bus and a virtual display, and walks the running game
# over the bus as a screen reader does (tools/a11y-walk.py). Exit status 77 when the bus cannot
# be started here.
#
#   tools/a11y-walk.sh [--short] [PROGRAM [CLI]]
#
# PROGRAM defaults to build/canopia, CLI to canopia-cli beside it. The game runs with a fresh
# home folder, in which the console first keeps a game for the walk to continue, so every run
# sees the same game and touches no one's saved game or settings.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
short=()
[ "${1:-}" = --short ] && { short=(--short); shift; }
program="$(realpath "${1:-$root/build/canopia}")"
cli="$(realpath "${2:-$(dirname "$program")/canopia-cli}")"

for tool in dbus-run-session xvfb-run /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "error: $tool is missing (tools/setup.sh --tests installs it)" >&2; exit 1; }
done

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
mkdir -p "$home/config/Canopia"
# No tip window at start, so that every run finds the same windows.
printf '[Options]\nShow Tips at Startup=0\n' >"$home/config/Canopia/canopia.conf"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The bus launcher starts the accessibility bus on demand; the registry follows it.
status=0
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/python3 "$root/tools/a11y-walk.py" "${short[@]}" "$program" "$cli" || status=$?
exit "$status"
