#!/usr/bin/env bash
# CPU a screen takes while it waits for a key on the live keyboard:
#
#   bench/idle.sh [BUILD_DIR [SECONDS [SCREEN...]]]
#
# BUILD_DIR defaults to build, SECONDS to 5, the screens to every one of
# padkit-bench --idle list. Each screen runs in a window of a virtual X
# server (Xvfb, installed here when missing) with no key script, so that it
# waits on the desktop keyboard as a user's program does; after a second to
# settle, its CPU time (user + system, from /proc) over SECONDS of wall time
# is its idle figure. The window is then closed (SIGTERM, which SDL turns
# into a close request). A screen that ended by itself is reported as such.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
case "$build" in /*) ;; *) build="$here/$build" ;; esac
seconds="${2:-5}"
shift $(( $# > 2 ? 2 : $# ))
bench="$build/padkit-bench"
[ -x "$bench" ] || { echo "no $bench: build it first" >&2; exit 1; }
"$here/scripts/setup.sh" xvfb
if [ $# -gt 0 ]; then screens=("$@"); else
    mapfile -t screens < <("$bench" --idle list | awk '{print $1}'); fi

# A display number nothing uses yet.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
unset SDL_VIDEODRIVER PADKIT_KEYS PADKIT_SCALE PADKIT_RECORD

hz="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

printf '%-10s %8s\n' screen "CPU %"
for screen in "${screens[@]}"; do
    # A window is now and then refused by the virtual server; the program
    # then runs headless and unwinds at once. Try again.
    pid=
    for _ in 1 2 3; do
        "$bench" --idle "$screen" &
        pid=$!
        sleep 1
        kill -0 "$pid" 2>/dev/null && break
        wait "$pid" || true
        pid=
    done
    if [ -z "$pid" ]; then
        printf '%-10s %8s\n' "$screen" ended
        continue
    fi
    before="$(cpu_ticks "$pid")"
    start="$(date +%s.%N)"
    sleep "$seconds"
    after="$(cpu_ticks "$pid")"
    end="$(date +%s.%N)"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || true
    awk -v t="$((after - before))" -v hz="$hz" -v s="$start" -v e="$end" -v n="$screen" \
        'BEGIN { printf "%-10s %8.2f\n", n, 100 * t / hz / (e - s) }'
done
