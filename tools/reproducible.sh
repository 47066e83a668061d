#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, from two copies of the checkout in folders of different names
# and lengths, and compares what the two packages hold file by file: the programs, the chart
# library and every data file must be the same bytes. Installs nothing.
#
#   tools/reproducible.sh [WORK_DIR]
#
# WORK_DIR (default: a fresh temporary folder, removed at the end) receives the two copies.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
if [ $# -gt 0 ]; then
  work="$(realpath -m "$1")"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

debs=()
for copy in "$work/first" "$work/the-second-copy"; do
  rm -rf "$copy"
  mkdir -p "$copy"
  # The checkout's files as they are now, committed or not.
  (cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy" 2>/dev/null || true)
  (cd "$copy" && git init -q && git add -A)   # so that the copy is a checkout of its own
  "$copy/tools/package.sh" --build-only
  debs+=("$(ls "$copy"/build-package/canopia_*.deb)")
done

for i in 0 1; do
  rm -rf "$work/unpacked$i"
  dpkg-deb -x "${debs[$i]}" "$work/unpacked$i"
done
diff <(cd "$work/unpacked0" && find . | sort) <(cd "$work/unpacked1" && find . | sort) \
  || { echo "error: the two packages hold different files" >&2; exit 1; }
different=0
while IFS= read -r -d '' f; do
  cmp -s "$work/unpacked0/$f" "$work/unpacked1/$f" || { echo "differs: ${f#./}" >&2; different=1; }
done < <(cd "$work/unpacked0" && find . -type f -print0)
[ "$different" = 0 ] || { echo "error: the two builds are not the same" >&2; exit 1; }
echo "reproducible: the two packages hold the same $(cd "$work/unpacked0" && find . -type f | wc -l) files"
