#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by play.sh, test.sh and tools/sanitize.sh: installs the Debian packages the build needs
# when they are missing, then configures and builds.
#
#   tools/setup.sh [--tests] [--packages-only] [--build-dir DIR] [--target NAME ...] [-DNAME=VALUE ...]
#
# --tests also installs what the tests need; --packages-only installs and stops (the one step
# that needs root). DIR defaults to build/ in the checkout; --target builds only the targets
# named (default: all); the -D settings go to the configure step (the build type defaults to
# RelWithDebInfo). A build folder that was configured for another checkout, another folder or
# another generator is configured afresh, and a configure that fails shows its output.
set -euo pipefail

# What the two programs need. Qt Charts' CMake files need Qt OpenGL's, which its -dev package
# does not bring along. qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (their CMake files)
# make the window program's German catalogue; qt6-translations-l10n holds Qt's own.
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev nlohmann-json3-dev
          qt6-charts-dev libqt6opengl6-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# What the tests and benchmarks need besides. The sanitizer runtimes (libasan8, libubsan1) come
# with g++: gcc-12 depends on libgcc-12-dev, which depends on both. desktop-file-utils,
# appstream and man-db check the menu entry, the metainfo and the manual pages; reuse the
# licence lines; Xvfb, D-Bus, the accessibility bus (at-spi2-core) and its Python client walk
# the running game as a screen reader does.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream man-db
               reuse xvfb xauth dbus at-spi2-core python3-pyatspi)

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
build="$root/build"
settings=()
targets=()
packages_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) PACKAGES+=("${TEST_PACKAGES[@]}"); shift ;;
    --packages-only) packages_only=1; shift ;;
    --build-dir) build="$(realpath -m "$2")"; shift 2 ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    -D*) settings+=("$1"); shift ;;
    *) echo "usage: tools/setup.sh [--tests] [--packages-only] [--build-dir DIR] [--target NAME ...] [-DNAME=VALUE ...]" >&2
       exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: these packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "       install them once (sudo apt-get install ${missing[*]}), then run this again as yourself." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || { echo "error: apt-get update failed" >&2; exit 1; }
  apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || { echo "error: could not install ${missing[*]}" >&2; exit 1; }
fi
[ "$packages_only" = 0 ] || exit 0

# The value of one entry of a CMakeCache.txt, or "" when it has none.
cached() { sed -n "s|^$2:[A-Z]*=||p" "$1" | head -n 1; }

# A cache written for another source folder, another build folder (a build/ copied from
# another checkout) or another generator makes cmake stop; such a folder is rebuilt whole.
cache="$build/CMakeCache.txt"
if [ -f "$cache" ]; then
  home="$(cached "$cache" CMAKE_HOME_DIRECTORY)"
  where="$(cached "$cache" CMAKE_CACHEFILE_DIR)"
  generator="$(cached "$cache" CMAKE_GENERATOR)"
  # A copied folder in which cmake has been run once has its cache moved over, but its Ninja
  # file still builds in the old folder.
  workdir="$(sed -n 's|^cmake_ninja_workdir = ||p' "$build/build.ninja" 2>/dev/null | head -n 1)"
  if [ "$(realpath -m "${home:-/nonexistent}")" != "$root" ] ||
     [ "$(realpath -m "${where:-/nonexistent}")" != "$build" ] ||
     [ "$generator" != "Ninja" ] ||
     { [ -n "$workdir" ] && [ "$(realpath -m "$workdir")" != "$build" ]; }; then
    echo "note: $build was configured elsewhere (source ${home:-?}, folder ${workdir:-${where:-?}}," \
         "generator ${generator:-?}); configuring it afresh"
    rm -rf "$build"
  fi
fi

args=(-S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
# ccache, where the machine has it, keeps rebuilds after a fresh configure cheap.
if command -v ccache >/dev/null; then args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
args+=("${settings[@]}")

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! cmake "${args[@]}" >"$log" 2>&1; then
  # A cache that the checks above did not foresee (a compiler that is gone, say) gets one
  # fresh start; any other failure is shown as it is.
  if [ -f "$cache" ] && grep -q "CMakeCache.txt" "$log"; then
    echo "note: configuring $build failed over its old cache; configuring it afresh"
    rm -rf "$build"
    cmake "${args[@]}" >"$log" 2>&1 || { cat "$log" >&2; echo "error: configure failed" >&2; exit 1; }
  else
    cat "$log" >&2
    echo "error: configure failed" >&2
    exit 1
  fi
fi
cmake --build "$build" --parallel "${targets[@]}"
