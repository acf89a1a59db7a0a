#!/usr/bin/env bash
# Instructions per frame of padkit-bench's scenarios, counted by callgrind:
#
#   bench/callgrind.sh [BUILD_DIR [N [SCENARIO...]]]
#
# BUILD_DIR defaults to build (the RelWithDebInfo build of ./test.sh), N to
# 200 frames, the scenarios to all of them. Each scenario runs twice, with N
# and with 2N frames, counting only padkit_bench_MeasuredFrames:
#
#   valgrind --tool=callgrind --toggle-collect=padkit_bench_MeasuredFrames \
#       BUILD_DIR/padkit-bench --frames SCENARIO N
#
# The difference of the two counts divided by N is one frame, without what
# comes once per run (an activation's entry and exit in explorer-step).
# "fills" divides it by the count of the fill scenario: one full-screen
# SDL_FillRect, measured in the same run. "allocations" are the calls of
# malloc, calloc and realloc per frame, the toolkit's and SDL's alike. Counts
# are the same from run to run on a given machine.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
case "$build" in /*) ;; *) build="$here/$build" ;; esac
n="${2:-200}"
shift $(( $# > 2 ? 2 : $# ))
bench="$build/padkit-bench"
[ -x "$bench" ] || { echo "no $bench: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
if [ $# -gt 0 ]; then scenarios=("$@"); else
    mapfile -t scenarios < <("$bench" --frames list | awk '{print $1}'); fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset PADKIT_KEYS PADKIT_HW
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Instructions and allocations of `frames` frames of scenario $1.
count() {
    valgrind --tool=callgrind --toggle-collect=padkit_bench_MeasuredFrames --compress-strings=no \
        --callgrind-out-file="$out/cg.out" "$bench" --frames "$1" "$2" >/dev/null 2>"$out/log" ||
        { cat "$out/log" >&2; exit 1; }
    awk '/^summary:/ { ir = $2 }
         /^cfn=/ { f = $0; sub(/^cfn=/, "", f); sub(/\047.*/, "", f); next }
         /^calls=/ { split($0, a, /[= ]/); if (f == "malloc" || f == "calloc" || f == "realloc") n += a[2]; f = "" }
         END { print ir, n + 0 }' "$out/cg.out"
}

# Instructions and allocations of one frame of scenario $1.
perframe() {
    local one two
    read -r -a one <<<"$(count "$1" "$n")"
    read -r -a two <<<"$(count "$1" $((2 * n)))"
    echo $(( (two[0] - one[0]) / n )) $(( (two[1] - one[1]) / n ))
}

read -r fill fillAllocations <<<"$(perframe fill)"
printf '%-18s %14s %8s %12s\n' scenario instructions fills allocations
for s in "${scenarios[@]}"; do
    if [ "$s" = fill ]; then ir="$fill" allocations="$fillAllocations"; else read -r ir allocations <<<"$(perframe "$s")"; fi
    printf '%-18s %14s %8s %12s\n' "$s" "$ir" "$(awk -v a="$ir" -v b="$fill" 'BEGIN {printf "%.2f", a / b}')" "$allocations"
done
