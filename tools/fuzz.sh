#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzzers for a while: tools/fuzz.sh [SECONDS] [TARGET ...] (default 600 seconds each,
# every target). The targets are defined in tests/fuzz/CMakeLists.txt:
#   load      any bytes as the saved game, loaded into a running game and saved again
#   record    the record parser and the cipher alone
#   snapshot  the kept game of "Continue Last Game", read, taken up and played on
# Builds them with clang and the address and undefined-behaviour sanitizers in build-fuzz/,
# starts each from its seed corpus in tests/fuzz/corpus/<target>/ and keeps what it finds in
# build-fuzz/corpus/<target>/. Inputs may be up to 1 MB long for the snapshot (a long game's
# kept files, and past the store's limit) and up to 64 KB for the others, from the start.
# Installs clang and its fuzzer runtime (libclang-rt-14-dev) when they are missing. A crash
# leaves its input in build-fuzz/ (crash-*): mend the fault and copy the input into tests/fuzz/corpus/<target>/, so
# that ./test.sh replays it from then on. Each run ends with libFuzzer's figures (executions
# per second, coverage) in build-fuzz/fuzz-<target>.log.
set -eu
# The fuzzer's runtime comes with libclang-rt-14-dev, which clang does not pull in.
missing=""
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: these packages are missing and installing them needs root:$missing" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null; } ||
    { echo "error: could not install$missing" >&2; exit 1; }
fi
seconds="${1:-600}"
[ $# -gt 0 ] && shift
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cxx="${CXX_FUZZ:-$(command -v clang++-14 || command -v clang++)}"
targets="${*:-$(sed -n 's/^canopia_fuzz_target(\([a-z0-9_]*\) .*/\1/p' "$root/tests/fuzz/CMakeLists.txt")}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCANOPIA_FUZZ=ON \
  -DCANOPIA_BUILD_UI=OFF -DCANOPIA_BUILD_TESTS=OFF -DCANOPIA_BUILD_BENCH=OFF >/dev/null
for t in $targets; do
  cmake --build "$build" --target "canopia_fuzz_$t" --parallel 2
done

status=0
for t in $targets; do
  mkdir -p "$build/corpus/$t"
  seeds="$root/tests/fuzz/corpus/$t"
  maxlen=65536
  [ "$t" = snapshot ] && maxlen=1048576
  echo "== $t: $seconds seconds"
  (cd "$build" && "./tests/fuzz/canopia_fuzz_$t" -max_total_time="$seconds" -max_len="$maxlen" -len_control=0 -timeout=5 \
    -print_final_stats=1 "$build/corpus/$t" "$seeds") >"$build/fuzz-$t.log" 2>&1 || status=1
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|ERROR|SUMMARY' \
    "$build/fuzz-$t.log" || true
  echo "corpus: $(ls "$build/corpus/$t" | wc -l) inputs in build-fuzz/corpus/$t"
done
exit $status
