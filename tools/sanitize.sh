#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests with the address and undefined-behaviour sanitizers, optimised
# (some faults, an integer overflow turned into a crash, show only when optimised), in a folder
# of its own, and runs the whole test suite there. Extra arguments go to ctest (-R NAME, -L fuzz).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" --tests --build-dir "$root/build-asan" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANOPIA_SANITIZE=ON -DCANOPIA_WERROR=ON
export QT_QPA_PLATFORM=offscreen
# Leaks are findings too; a finding stops its test at once with the sanitizer's report.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$root/build-asan" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
