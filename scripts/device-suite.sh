#!/usr/bin/env bash
# Runs the test suite built for the emulated handheld (scripts/device-build.sh
# builds it into BUILD/suite): each test program under qemu-arm -cpu arm926,
# in shards run side by side, on the dummy video driver with an empty key
# script. Tests that
# need a child process, and those of what only the desktop half does, are
# left out by name (the lists below); death tests skip themselves, and a test
# that needs a second thread is built only where the C++ library has threads.
#   scripts/device-suite.sh [BUILD]     (default build-emulated)
# Prints the failures and a last line
# "emulated suite: N passed, N failed, N skipped in N programs"; the status is
# nonzero when a test failed or a program did not end as a test program does.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-emulated}"
case "$build" in /*) ;; *) build="$here/$build" ;; esac

# Tests that start the toolkit's programs as child processes.
children='Examples.*:Documents.TheMinimalScreen*:Documents.TheScripted*:Documents.EveryCommandRunsAsWritten:DemoTest.*'
children+=':Documents.TheHowToExamplesDoWhatTheirAnswersSay:Documents.TheTableExamplesTitlesStayInViewWhenItsRowsScroll'
children+=':KindExamples.EachPrintsWhatItsPageSaysAndTakesItsPicture'
# Tests of what only the desktop half does: its window's scale, its marked
# release waits (the handheld's are plain reads), its repeated passes (the
# handheld's do nothing), and symbolic links, which
# the handheld's file system does not have (its walks go by stat).
desktop='ScaleTest.*:KeyScriptTest.MarkedReleaseWaitsPastTheEndNeitherExhaustNorTapEsc'
desktop+=':KeyScriptTest.ARepeatedPassSkipsTheWholePassesLeftInAStretch'
desktop+=':LinkedTree.*:FolderRemove.RefusesWhatIsNotAFolderAndRemovesNothing'
desktop+=':FolderRemove.RemovesLinksThemselvesAndLeavesTheirTargetsIntact:FolderSize.CountsALinkItselfAndNeverItsTarget'
desktop+=':FolderListing.LinksToFoldersAreShownButNeverEntered'

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
programs=("$build"/suite/test_*)
[ -x "${programs[0]}" ] || { echo "device-suite: no test programs in $build/suite" >&2; exit 1; }
# Each program runs in shards (GoogleTest's own), as many at once as there
# are processors, so that the longest programs do not set the time alone.
shards=4
jobs=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  for ((shard = 0; shard < shards; shard++)); do
    if [ "$jobs" -ge "$(nproc)" ]; then
      wait -n || true
      jobs=$((jobs - 1))
    fi
    (
      status=0
      mkdir -p "$work/$name.$shard.run" && cd "$work/$name.$shard.run"
      # The filter goes by the environment: the semihosting command line is
      # short. Each shard keeps its screenshots in a folder of its own.
      env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PADKIT_KEYS= PADKIT_HW= \
        TEST_TMPDIR="$work/$name.$shard.run/" \
        GTEST_FILTER="-$children:$desktop" GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
        timeout 600 qemu-arm -cpu arm926 "$program" >"$work/$name.$shard.log" 2>&1 || status=$?
      echo "$status" > "$work/$name.$shard.status"
    ) &
    jobs=$((jobs + 1))
  done
done
wait

passed=0 failed=0 skipped=0 count=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  count=$((count + 1))
  for ((shard = 0; shard < shards; shard++)); do
    log="$work/$name.$shard.log"
    ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$log" | tail -1)
    bad=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below:.*/\1/p' "$log" | tail -1)
    skip=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?, listed below:.*/\1/p' "$log" | tail -1)
    status=$(cat "$work/$name.$shard.status")
    if [ -z "$ran" ]; then
      echo "emulated suite: $name (shard $shard) ended with status $status before its summary:" >&2
      tail -20 "$log" >&2
      failed=$((failed + 1))
      continue
    fi
    bad=${bad:-0} skip=${skip:-0}
    passed=$((passed + ran - bad - skip))
    failed=$((failed + bad))
    skipped=$((skipped + skip))
    if [ "$bad" -gt 0 ]; then
      grep -E '^\[  FAILED  \] [A-Za-z]' "$log" | sort -u | sed "s/^/emulated suite: $name: /" >&2
      grep -B2 -A6 'Failure$' "$log" | head -60 >&2
    elif [ "$status" -ne 0 ]; then
      echo "emulated suite: $name (shard $shard) ended with status $status" >&2
      failed=$((failed + 1))
    fi
  done
done
echo "emulated suite: $passed passed, $failed failed, $skipped skipped in $count programs"
[ "$failed" -eq 0 ]
