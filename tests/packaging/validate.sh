#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks one file a desktop or a package reads with the checker Debian itself uses, and fails on
# any complaint, warnings included. A missing checker fails too, naming the package to install
# (tools/setup.sh installs them all).
#
#   validate.sh desktop FILE | metainfo FILE | manpage FILE... | versions VERSION CHANGELOG METAINFO
set -u
kind=$1
shift

need() {   # program package
  command -v "$1" >/dev/null 2>&1 && return 0
  echo "error: $1 is missing: install the Debian package $2 (tools/setup.sh does)" >&2
  exit 1
}

# Runs a checker and fails when it fails or says anything at all.
quiet() {
  out=$("$@" 2>&1)
  status=$?
  if [ $status -ne 0 ] || [ -n "$out" ]; then
    printf '%s\n' "$out" >&2
    echo "error: $* (status $status)" >&2
    exit 1
  fi
}

case "$kind" in
  desktop)
    need desktop-file-validate desktop-file-utils
    quiet desktop-file-validate "$1"
    ;;
  metainfo)
    need appstreamcli appstream
    # --no-net: the home page is not reached from the build machine; the rest is checked.
    out=$(appstreamcli validate --no-net --no-color "$1" 2>&1)
    status=$?
    printf '%s\n' "$out"
    if [ $status -ne 0 ] || printf '%s\n' "$out" | grep -q '^[EWI]:'; then
      echo "error: appstreamcli validate found problems in $1" >&2
      exit 1
    fi
    ;;
  manpage)
    need man man-db
    for page in "$@"; do
      # As lintian reads a manual page: every warning of the formatter counts.
      out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
      status=$?
      if [ $status -ne 0 ] || [ -n "$out" ]; then
        printf '%s\n' "$out" >&2
        echo "error: man --warnings complains about $page (status $status)" >&2
        exit 1
      fi
      # The formatter says nothing about a page with no NAME section, which whatis needs.
      # A German page names it BEZEICHNUNG, as whatis (lexgrog) reads it.
      grep -q '^\.SH \(NAME\|BEZEICHNUNG\)' "$page" || { echo "error: $page has no NAME section" >&2; exit 1; }
    done
    ;;
  versions)
    # The newest entry of the package's changelog and the newest release of the metainfo must
    # be the version the build makes: a new version needs its notes in both.
    version=$1 changelog=$2 metainfo=$3
    top=$(sed -n '1s/^canopia (\([^)]*\)).*/\1/p' "$changelog")
    release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [ "$top" = "$version" ] || { echo "error: $changelog starts with version '$top', the build makes $version" >&2; exit 1; }
    [ "$release" = "$version" ] || { echo "error: $metainfo names release '$release' first, the build makes $version" >&2; exit 1; }
    ;;
  *)
    echo "usage: validate.sh desktop|metainfo|manpage|versions ..." >&2
    exit 2
    ;;
esac
