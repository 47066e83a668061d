#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and tries it as a player's machine would: lintian, an install with
# apt, the installed files, the game started from its menu entry under Xvfb, and a removal that
# leaves nothing behind. Run as root on Debian; installs what it needs first.
#
#   tools/package.sh [--build-dir DIR] [--keep | --build-only]
#
# DIR defaults to build-package/ in the checkout, configured with the prefix /usr (the package's
# files live under /usr, the programs in /usr/games as Debian's policy has it for games).
# --keep leaves the package installed at the end (a run that fails removes it all the same);
# --build-only builds, packs and checks the package without installing it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
build="$root/build-package"
keep=0
build_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build="$(realpath -m "$2")"; shift 2 ;;
    --keep) keep=1; shift ;;
    --build-only) build_only=1; shift ;;
    *) echo "usage: tools/package.sh [--build-dir DIR] [--keep | --build-only]" >&2; exit 2 ;;
  esac
done

step() { printf '\n== %s\n' "$*"; }
fail() { echo "error: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ] && [ "$build_only" = 0 ]; then
  fail "installing and removing the package needs root: run tools/package.sh as root (or with --build-only)"
fi

# What packing and trying the package need beyond the build: dpkg-shlibdeps (dpkg-dev) and
# file work out the package's library dependencies, lintian checks it, Xvfb and gtk-launch start
# it from its menu entry, xprop and xwininfo find its window.
PACKAGES=(dpkg-dev file lintian xvfb xauth libgtk-3-bin x11-utils desktop-file-utils appstream man-db)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  step "installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || fail "these packages are missing and installing them needs root: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

step "building in $build"
# Debian's own compiler and linker flags, with all its hardening, as its packages are built; the
# chart library is linked with them too. The package knows no folder of the build: the programs
# look for their data and chart library only where they are installed, the compiler writes the
# source and build folders as "." wherever it would name them, and the licence text is
# Debian's. So two builds in different folders give the same programs.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
prefix_maps="-ffile-prefix-map=$root=. -ffile-prefix-map=$build=."
cxxflags="$(cd "$root" && dpkg-buildflags --get CPPFLAGS) $(cd "$root" && dpkg-buildflags --get CXXFLAGS) $prefix_maps"
ldflags="$(dpkg-buildflags --get LDFLAGS) $prefix_maps"
"$root/tools/setup.sh" --build-dir "$build" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release \
  -DCANOPIA_BUILD_TESTS=OFF -DCANOPIA_BUILD_BENCH=OFF -DCANOPIA_FIND_BUILD_TREE=OFF \
  -DCANOPIA_LICENSE_FILE=/usr/share/common-licenses/GPL-3 \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags"

step "packing"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")"
deb="$build/canopia_${version}_amd64.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB)
[ -f "$deb" ] || fail "cpack made no $deb"
dpkg-deb --info "$deb"

step "lintian"
# Errors fail the run; warnings and notes are shown. lintian warns when it runs as root.
lintian --info --display-info --fail-on error --allow-root "$deb"

step "no folder of the build in the programs"
unpacked="$build/unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
for f in $(find "$unpacked" -type f \( -name 'canopia*' -o -name '*.so' \) -perm -u+x) "$unpacked"/usr/lib/*/canopia/*.so; do
  [ -f "$f" ] || continue
  if strings -a "$f" | grep -F -e "$root" -e "$build"; then
    fail "${f#"$unpacked"} names a folder of the build"
  fi
done
echo "no build or source folder named in the programs"

if [ "$build_only" = 1 ]; then
  step "package built (--build-only): $deb"
  exit 0
fi

# A copy of the package outside the build folder, so apt's own user can read it.
work="$(mktemp -d)"
installed=0
# A run that fails after the install takes the package away again; the system is left as it was.
finish() {
  local status=$?
  if [ "$status" -ne 0 ] && [ "$installed" = 1 ]; then
    echo "error: the run failed; removing the package it installed" >&2
    apt-get purge -y -qq canopia >&2 || echo "error: could not remove the package canopia" >&2
  fi
  rm -rf "$work"
  return "$status"
}
trap finish EXIT
cp "$deb" "$work/"
chmod 755 "$work"
chmod 644 "$work/$(basename "$deb")"

if dpkg-query -W -f='${Status}' canopia 2>/dev/null | grep -q "install ok installed"; then
  step "removing the canopia installed before"
  apt-get remove -y -qq canopia
fi

step "installing with apt"
export DEBIAN_FRONTEND=noninteractive
installed=1
apt-get install -y -qq "$work/$(basename "$deb")"
dpkg -L canopia | sort >"$work/files"
desktop="/usr/share/applications/org.example.canopia.desktop"
libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")"
expected=(/usr/games/canopia /usr/games/canopia-cli "/usr/$libdir/canopia/canopia-charts.so"
          /usr/share/canopia/tipofday.txt /usr/share/canopia/help/intro.txt
          /usr/share/canopia/pictures/Kaya.jpg
          "$desktop" /usr/share/metainfo/org.example.canopia.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/org.example.canopia.svg
          /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.example.canopia.png
          /usr/share/man/man6/canopia.6.gz /usr/share/man/man6/canopia-cli.6.gz
          /usr/share/doc/canopia/copyright /usr/share/doc/canopia/changelog.gz)
for f in "${expected[@]}"; do
  [ -f "$f" ] || fail "the installed package has no $f"
  grep -qx "$f" "$work/files" || fail "$f is not listed as the package's own"
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net --no-color /usr/share/metainfo/org.example.canopia.metainfo.xml
man -w canopia-cli >/dev/null || fail "man finds no page for canopia-cli"
echo "installed: $(grep -c . "$work/files") paths"

step "the installed console reads the installed data, started from /"
out="$(cd / && printf 'tip\n' | HOME="$work" XDG_DATA_HOME="$work/data" CANOPIA_SHOW_TIPS_AT_STARTUP=1 \
       /usr/games/canopia-cli --seed 3 --game-dir "$work/game")"
echo "$out"
tip="${out#tip: }"
grep -qxF "$tip" /usr/share/canopia/tipofday.txt || fail "the tip did not come from /usr/share/canopia"

step "starting the game from its menu entry under Xvfb"
# The command line the menu entry holds, without its field codes, as a launcher runs it.
exec_line="$(sed -n 's/^Exec=//p' "$desktop" | head -n 1 | sed 's/ *%[fFuUick]//g')"
[ -n "$exec_line" ] || fail "$desktop has no Exec line"
echo "Exec: $exec_line"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# 1. The entry's command, told to end after its first paint: it must draw and end by itself.
xvfb-run -a -s "-screen 0 1280x900x24" timeout 60 $exec_line --quit-after-first-paint \
  || fail "the menu entry's command did not paint and end by itself"
# 2. The entry itself, as a desktop starts it: a window of the game must appear.
cat >"$work/launch.sh" <<'EOF'
set -eu
gtk-launch org.example.canopia
for _ in $(seq 1 100); do
  id="$(xwininfo -root -tree | awk '/"Canopia"|\("canopia"/ { print $1; exit }')"
  [ -n "$id" ] && break
  sleep 0.2
done
[ -n "$id" ] || { echo "error: no window of the game appeared" >&2; xwininfo -root -tree >&2; exit 1; }
pid="$(xprop -id "$id" _NET_WM_PID | sed -n 's/.* = //p')"
echo "window $id of process $pid: $(xprop -id "$id" WM_CLASS)"
[ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe")" = /usr/games/canopia ] \
  || { echo "error: the window is not the installed game's" >&2; exit 1; }
# The title bar shows the game's own icon, the pot.
xprop -id "$id" _NET_WM_ICON | grep -q "Icon (" \
  || { echo "error: the window has no icon of its own" >&2; exit 1; }
kill "$pid"
EOF
xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/launch.sh" || fail "the game did not start from its menu entry"

if [ "$keep" = 1 ]; then
  step "kept installed (--keep)"
  exit 0
fi

step "removing"
apt-get remove -y -qq canopia
left=()
while read -r f; do
  # Folders such as /usr/share/man are shared with other packages and stay.
  [ -e "$f" ] && [ ! -d "$f" ] && left+=("$f")
done <"$work/files"
for d in /usr/share/canopia /usr/share/doc/canopia; do [ -e "$d" ] && left+=("$d"); done
[ ${#left[@]} -eq 0 ] || fail "the removal left: ${left[*]}"
echo "removed: nothing of the package is left"
step "package ok: $deb"
