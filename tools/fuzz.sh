#!/bin/sh
# Runs the saved-game fuzzer for a while: tools/fuzz.sh [SECONDS] (default 600).
# Builds it with clang and the address and undefined-behaviour sanitizers in build-fuzz/, starts
# from the seed corpus in tests/fuzz/corpus/ and keeps what it finds in build-fuzz/corpus/. A
# crash leaves its input in build-fuzz/ (crash-*); copy a worthwhile new input into
# tests/fuzz/corpus/ so that ./test.sh replays it from then on.
set -eu
seconds="${1:-600}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cxx="${CXX_FUZZ:-$(command -v clang++-14 || command -v clang++)}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCANOPIA_FUZZ=ON \
  -DCANOPIA_BUILD_UI=OFF -DCANOPIA_BUILD_TESTS=OFF -DCANOPIA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target canopia_fuzz_load --parallel 2

mkdir -p "$build/corpus"
cd "$build"
./tests/fuzz/canopia_fuzz_load -max_total_time="$seconds" -max_len=16384 -timeout=5 \
  "$build/corpus" "$root/tests/fuzz/corpus"
