#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs answer --help and --version without a display and end with 0; every option
# their help names is in their manual page; the window program, with no display, says so in
# one line and how to play in the console, instead of Qt's abort.
#
#   options.sh CANOPIA_CLI MAN_DIR VERSION [CANOPIA]
set -eu
cli=$1 mandir=$2 version=$3 window=${4:-}
fail() { echo "error: $*" >&2; exit 1; }

# The options a help text names, one a line.
options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }

check() {   # check PROGRAM PAGE
  program=$1 page=$2 name=$(basename "$1")
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || fail "$name --help failed"
  printf '%s\n' "$help" | grep -qi "usage: .*$name" || fail "$name --help shows no usage: $help"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || fail "$name --version failed"
  [ "$out" = "$name $version" ] || fail "$name --version says '$out', not '$name $version'"
  for option in $(printf '%s\n' "$help" | options_of); do
    sed 's/\\-/-/g' "$page" | grep -q -- "$option" || fail "$name --help names $option, which its manual page lacks"
  done
}

check "$cli" "$mandir/canopia-cli.6"
if [ -n "$window" ]; then
  check "$window" "$mandir/canopia.6"
  status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$window" 2>&1) || status=$?
  [ "$status" = 1 ] || fail "without a display canopia ended with $status, not 1: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || fail "without a display canopia said more than one line: $out"
  case "$out" in *canopia-cli*) ;; *) fail "without a display canopia does not point to the console: $out" ;; esac
  status=0
  QT_QPA_PLATFORM=offscreen "$window" --no-such-option >/dev/null 2>&1 || status=$?
  [ "$status" != 0 ] || fail "canopia took an unknown option"
fi
echo "options: ok"
