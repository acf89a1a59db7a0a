#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time
# on its seed corpus. A target that finds a failing input stops the script
# with status 1; the input is left in the build folder (crash-*, leak-*,
# timeout-*).
#
#   fuzz/run.sh [seconds per target] [build folder]      (default: 10, build-fuzz)
#   fuzz/run.sh 600 build-fuzz -- -jobs=1                 (extra libFuzzer flags after --)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-10}"
build="${2:-build-fuzz}"
shift $(( $# < 2 ? $# : 2 ))
[ "${1:-}" = "--" ] && shift
case "$build" in /*) ;; *) build="$here/$build" ;; esac
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PADKIT_KEYS= PADKIT_HW=
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPADKIT_FUZZ=ON -DPADKIT_TESTS=OFF -DPADKIT_BENCH=OFF -DPADKIT_PROGRAMS=OFF >/dev/null
cmake --build "$build" -j"${PADKIT_JOBS:-$(nproc)}" >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for seeds in "$here"/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  # New inputs go to a scratch corpus, never into the repository's seeds.
  scratch="$build/corpus/$name"
  mkdir -p "$scratch"
  echo "== $name ($seconds s)"
  if ! (cd "$build" && "./$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
          "$@" "$scratch" "$seeds" 2>"$build/$name.log"); then
    tail -n 40 "$build/$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/$name.log" | tail -n 2
  fi
done
exit "$status"
