#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks what a desktop and a player find there:
# the programs, the data, the menu entry, the icons, the metainfo, the manual pages and the
# package documents. Then moves the whole prefix elsewhere and starts the programs from an
# unrelated folder that holds stray data files: the game reads its own installed data, never
# the stray files nor the source tree.
#
#   installed.sh CMAKE BUILD_DIR BINDIR DATADIR MANDIR LIBDIR APP_ID WITH_UI(ON|OFF)
set -eu
cmake=$1 build=$2 bindir=$3 datadir=$4 mandir=$5 libdir=$6 app=$7 with_ui=$8

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "error: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$tmp/first" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }

cd "$tmp/first"
expected="$bindir/canopia-cli
$datadir/canopia/tipofday.txt
$datadir/canopia/help/intro.txt
$datadir/canopia/pictures/Kaya.jpg
$datadir/applications/$app.desktop
$datadir/metainfo/$app.metainfo.xml
$datadir/icons/hicolor/scalable/apps/$app.svg
$datadir/canopia/icons/canopia-48.png
$mandir/man6/canopia.6.gz
$mandir/man6/canopia-cli.6.gz
$mandir/de/man6/canopia.6.gz
$datadir/canopia/de/tipofday.txt
$datadir/canopia/de/help/intro.txt
$datadir/doc/canopia/copyright
$datadir/doc/canopia/COPYING
$datadir/doc/canopia/changelog.gz"
# The window program, and the chart library it loads when a chart first opens.
[ "$with_ui" = ON ] && expected="$bindir/canopia
$libdir/canopia/canopia-charts.so
$datadir/canopia/translations/canopia_de.qm
$expected"
printf '%s\n' "$expected" | while read -r f; do
  [ -f "$f" ] || fail "the install has no $f"
done
for program in canopia canopia-cli; do
  [ "$with_ui" = ON ] || [ "$program" != canopia ] || continue
  [ -x "$bindir/$program" ] || fail "$bindir/$program is not executable"
done
# The manual pages are compressed whole, and each PNG icon has the size its folder names.
gzip -t "$mandir/man6/canopia-cli.6.gz" || fail "the manual page is not a gzip file"
for size in 16 22 24 32 48 64 128 256; do
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  dims=$(od -An -j16 -N8 -tu1 "$datadir/icons/hicolor/${size}x${size}/apps/$app.png" | tr -s ' \n' ' ')
  side="0 0 $((size / 256)) $((size % 256))"
  [ "$dims" = " $side $side " ] || [ "$dims" = " $side $side" ] || fail "the ${size}x${size} icon is not $size pixels square ($dims)"
done
grep -qx "StartupNotify=true" "$datadir/applications/$app.desktop" || fail "the menu entry does not ask for start-up notification"
# The menu entry starts the installed program.
grep -qx "Exec=.*/canopia" "$datadir/applications/$app.desktop" || fail "the menu entry does not start canopia"

# The same files, moved: the programs find their data beside them, wherever the prefix lies.
mv "$tmp/first" "$tmp/moved"
prefix="$tmp/moved"
printf 'The installed tip\n' >"$prefix/$datadir/canopia/tipofday.txt"
mkdir -p "$tmp/elsewhere/data" "$tmp/home"
printf 'A stray tip\n' >"$tmp/elsewhere/tipofday.txt"
printf 'A stray tip\n' >"$tmp/elsewhere/data/tipofday.txt"
cd "$tmp/elsewhere"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" XDG_CONFIG_HOME="$tmp/home/config"
export CANOPIA_SHOW_TIPS_AT_STARTUP=1
out=$(printf 'tip\n' | "$prefix/$bindir/canopia-cli" --seed 1 --game-dir "$tmp/home/game")
[ "$out" = "tip: The installed tip" ] || fail "the installed console read its tip elsewhere: $out"

# With the installed file gone, it is the stray one that must not be read.
rm "$prefix/$datadir/canopia/tipofday.txt"
out=$(printf 'tip\n' | "$prefix/$bindir/canopia-cli" --seed 1 --game-dir "$tmp/home/game")
case "$out" in *"stray"*) fail "the console read a tip from the folder it was started in: $out" ;; esac

if [ "$with_ui" = ON ]; then
  QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/$bindir/canopia" --quit-after-first-paint ||
    fail "the installed window program did not start and end by itself"
fi
echo "installed files and data look-up: ok"
