#!/bin/sh
# Runs the fuzzers for a while: tools/fuzz.sh [SECONDS] [TARGET ...] (default 600 seconds each,
# every target). The targets are defined in tests/fuzz/CMakeLists.txt:
#   load      any bytes as the saved game, loaded into a running game and saved again
#   record    the record parser and the cipher alone
#   snapshot  the kept game of "Continue Last Game", read, taken up and played on
# Builds them with clang and the address and undefined-behaviour sanitizers in build-fuzz/,
# starts each from its seed corpus in tests/fuzz/corpus/<target>/ and keeps what it finds in
# build-fuzz/corpus/<target>/. Inputs may be up to 64 KB long from the start. A crash leaves its input in
# build-fuzz/ (crash-*): mend the fault and copy the input into tests/fuzz/corpus/<target>/, so
# that ./test.sh replays it from then on. Each run ends with libFuzzer's figures (executions
# per second, coverage) in build-fuzz/fuzz-<target>.log.
set -eu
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
  echo "== $t: $seconds seconds"
  (cd "$build" && "./tests/fuzz/canopia_fuzz_$t" -max_total_time="$seconds" -max_len=65536 -len_control=0 -timeout=5 \
    -print_final_stats=1 "$build/corpus/$t" "$seeds") >"$build/fuzz-$t.log" 2>&1 || status=1
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)|ERROR|SUMMARY' \
    "$build/fuzz-$t.log" || true
  echo "corpus: $(ls "$build/corpus/$t" | wc -l) inputs in build-fuzz/corpus/$t"
done
exit $status
