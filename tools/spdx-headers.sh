#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the copyright and licence lines at the top of every source, script, build and packaging
# file of the checkout that lacks them, in the comment syntax of its kind; files that already
# carry them are left as they are, so it can run again after every merge. Data files that
# cannot hold a comment (pictures, texts the game reads, test inputs) are covered by
# .reuse/dep5 instead.
#
#   tools/spdx-headers.sh [--check]
#
# --check changes nothing and lists the files that lack the lines (exit status 1 if any).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

holder="2026 The Canopia developers"
# The tags are put together here, so that licence scanners do not read this script's own
# templates as its licence.
spdx="SPDX"
copyright_tag="$spdx-FileCopyrightText:"
licence_tag="$spdx-License-Identifier:"
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: tools/spdx-headers.sh [--check]" >&2; exit 2 ;;
esac

# The comment syntax of a file: c (//), hash (#), roff (.\"), xml (<!-- -->), or nothing for a
# file that gets no header.
syntax() {
  case "$1" in
    LICENSES/*|COPYING|.reuse/*|.ci/*) return ;;
    data/*|translations/*|tests/fuzz/corpus/*|tests/core/released/*|packaging/debian/changelog|packaging/debian/copyright|packaging/screenshots/*) return ;;
    *.cpp|*.h|*.hpp|*.cc) echo c ;;
    *.sh|*.py|*.cmake|*.cmake.in|CMakeLists.txt|*/CMakeLists.txt|*.desktop.in|*.desktop|.gitignore|*/lintian-overrides) echo hash ;;
    *.[1-9]) echo roff ;;
    *.xml|*.qrc) echo xml ;;
    *)
      # A script without an extension.
      if head -c 2 "$1" 2>/dev/null | grep -q '^#!'; then echo hash; fi ;;
  esac
}

# The metadata of the software centre is free of any condition, as the format asks.
licence() {
  case "$1" in
    *.metainfo.xml) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

lacking=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  kind="$(syntax "$file")"
  [ -n "$kind" ] || continue
  head -n 12 "$file" | grep -qF "$licence_tag" && continue
  lacking+=("$file")
  [ "$check" = 1 ] && continue
  id="$(licence "$file")"
  case "$kind" in
    c)    lines="// $copyright_tag $holder"$'\n'"// $licence_tag $id" ;;
    hash) lines="# $copyright_tag $holder"$'\n'"# $licence_tag $id" ;;
    roff) lines=".\\\" $copyright_tag $holder"$'\n'".\\\" $licence_tag $id" ;;
    xml)  lines="<!-- $copyright_tag $holder -->"$'\n'"<!-- $licence_tag $id -->" ;;
  esac
  # A shebang and an XML declaration must stay the first line.
  first="$(head -n 1 "$file")"
  tmp="$(mktemp "$file.XXXXXX")"
  if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
    { printf '%s\n%s\n' "$first" "$lines"; tail -n +2 "$file"; } >"$tmp"
  else
    { printf '%s\n' "$lines"; cat "$file"; } >"$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
done < <(git ls-files -z --cached --others --exclude-standard)

if [ "$check" = 1 ]; then
  [ ${#lacking[@]} -eq 0 ] && exit 0
  printf 'no licence lines: %s\n' "${lacking[@]}" >&2
  exit 1
fi
[ ${#lacking[@]} -eq 0 ] || printf 'added the licence lines to %s\n' "${lacking[@]}"
