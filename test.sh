#!/usr/bin/env bash
# Builds padkit and runs the whole test suite twice: in a plain build and in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (a leak or any
# sanitizer report fails the run). Tests need no display. First, the
# handheld build is cross-compiled and link-checked (scripts/device-check.sh).
# The handheld build also runs on an emulated ARM926: the toolkit's programs
# are compared with their desktop runs, and the suite runs there too
# (scripts/device-compare.sh, scripts/device-suite.sh).
# Then the library and the tests are built with clang (warnings are errors
# there too) and each fuzz target runs briefly (fuzz/run.sh; a target that
# finds a failing input counts as one failed test). Last, the web build
# (scripts/web.sh) runs in headless Chromium (tests/web/test_pages.py); its
# cases count like the tests.
# Ends with one line "N passed, N failed" over both runs; the status is
# nonzero when a test failed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/scripts/jobs.sh"  # PADKIT_JOBS: jobs at once (default: every core)
"$here/scripts/setup.sh"
"$here/scripts/device-check.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset PADKIT_KEYS PADKIT_HW PADKIT_SCALE PADKIT_RECORD
passed=0
failed=0

# Runs the suite of one build folder and adds its counts.
run_suite() {  # LABEL FOLDER
  echo "== $1 ($2)"
  local log status=0
  log="$(mktemp)"
  (cd "$here/$2" && ctest --output-on-failure -j"$padkit_jobs") 2>&1 | tee "$log" || status=$?
  local summary
  summary="$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | tail -1 || true)"
  rm -f "$log"
  if [ -z "$summary" ]; then
    echo "test.sh: $1: ctest gave no summary" >&2
    failed=$((failed + 1))
    return
  fi
  local bad total
  bad="${summary%% tests failed*}"
  total="${summary##* out of }"
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  if [ "$status" -ne 0 ] && [ "$bad" -eq 0 ]; then failed=$((failed + 1)); fi
}

"$here/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "plain build" build

# ---- The handheld build on an emulated ARM926 (scripts/device-build.sh):
# the toolkit's programs run there and compared with the desktop's runs of
# the plain build, then the test suite built for the handheld and run there.
# Each compared run and each test joins the counts; the time it took is shown.
emulated_started=$SECONDS
echo "== emulated handheld (build-emulated)"
if "$here/scripts/device-build.sh" build-emulated -DPADKIT_CLIENT_PROGRAM=; then
  emulated_log="$(mktemp)"
  "$here/scripts/device-compare.sh" "$here/build" "$here/build-emulated" 2>&1 | tee "$emulated_log" || true
  "$here/scripts/device-suite.sh" "$here/build-emulated" 2>&1 | tee -a "$emulated_log" || true
  compared="$(sed -n 's/^device comparison: \([0-9]*\) runs, [0-9]* pictures, \([0-9]*\) runs differ$/\1 \2/p' "$emulated_log")"
  tested="$(sed -n 's/^emulated suite: \([0-9]*\) passed, \([0-9]*\) failed, .*/\1 \2/p' "$emulated_log")"
  rm -f "$emulated_log"
  for counts in "$compared" "$tested"; do
    if [ -z "$counts" ]; then
      echo "test.sh: the emulated handheld gave no summary" >&2
      failed=$((failed + 1))
      continue
    fi
    read -r first second <<<"$counts"
    if [ "$counts" = "$compared" ]; then
      passed=$((passed + first - second)); failed=$((failed + second))
    else
      passed=$((passed + first)); failed=$((failed + second))
    fi
  done
else
  echo "test.sh: the emulated handheld did not build" >&2
  failed=$((failed + 1))
fi
echo "== emulated handheld: $((SECONDS - emulated_started)) s"
"$here/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DPADKIT_SANITIZE=ON -DPADKIT_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "AddressSanitizer and UndefinedBehaviorSanitizer build" build-asan
"$here/scripts/build.sh" build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPADKIT_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
"$here/fuzz/run.sh" "${PADKIT_FUZZ_SECONDS:-10}" build-fuzz || failed=$((failed + 1))

# The web build: the site of scripts/web.sh in a real browser, its pages'
# canvases compared with the plain build's pictures for the same keys.
run_web() {
  echo "== web build in headless Chromium (build-web)"
  mkdir -p "$here/build-web"
  if ! "$here/scripts/web.sh" --program "$here/docs/examples/hello.c" > "$here/build-web/web.log" 2>&1; then
    tail -20 "$here/build-web/web.log"
    echo "test.sh: scripts/web.sh failed (build-web/web.log)" >&2
    failed=$((failed + 1))
    return
  fi
  local log status=0 summary
  log="$(mktemp)"
  timeout 900 /usr/bin/python3 "$here/tests/web/test_pages.py" "$here/build-web/site" "$here/build" \
    --screenshot "$here/build-web/page.png" 2>&1 | tee "$log" || status=$?
  summary="$(grep -Eo '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -1 || true)"
  rm -f "$log"
  if [ -z "$summary" ]; then
    echo "test.sh: the browser tests gave no summary" >&2
    failed=$((failed + 1))
    return
  fi
  local good="${summary%% passed*}" bad="${summary##*, }"
  bad="${bad%% failed}"
  passed=$((passed + good))
  failed=$((failed + bad))
  if [ "$status" -ne 0 ] && [ "$bad" -eq 0 ]; then failed=$((failed + 1)); fi
}
run_web

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
