#!/usr/bin/env bash
# Builds padkit and runs the whole test suite twice: in a plain build and in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (a leak or any
# sanitizer report fails the run). Tests need no display. First, the
# handheld build is cross-compiled and link-checked (scripts/device-check.sh).
# Last, the library and the tests are built with clang (warnings are errors
# there too) and each fuzz target runs briefly (fuzz/run.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/device-check.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset PADKIT_KEYS PADKIT_HW
"$here/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$here/build" && ctest --output-on-failure -j"$(nproc)")
"$here/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DPADKIT_SANITIZE=ON -DPADKIT_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$here/build-asan" && ctest --output-on-failure -j"$(nproc)")
"$here/scripts/build.sh" build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPADKIT_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
"$here/fuzz/run.sh" "${PADKIT_FUZZ_SECONDS:-10}" build-fuzz
