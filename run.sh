#!/usr/bin/env bash
# Builds and runs the demo: a real 320 x 240 window when a display exists
# (keys from the desktop keyboard), headless otherwise (keys from PADKIT_KEYS,
# else a script that suits the arguments and takes a screenshot).
# Arguments go to the demo: a documents folder, --preview or --example.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/scripts/jobs.sh"  # PADKIT_JOBS: jobs at once (default: every core)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$padkit_jobs" --target padkit-demo
if [ -z "${DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  export SDL_VIDEODRIVER=dummy
  if [ -z "${PADKIT_KEYS:-}" ]; then
    shot="$here/build/demo.bmp"
    case " $* " in
      *" --preview "*) PADKIT_KEYS="shot:$shot enter" ;;
      *" --example "*) PADKIT_KEYS="down shot:$shot esc" ;;
      # Into the "pics" folder wherever it is listed, a picture, then confirm.
      *) PADKIT_KEYS="right down right down right shot:$shot enter" ;;
    esac
    export PADKIT_KEYS
  fi
  echo "No display: running headless with PADKIT_KEYS=\"$PADKIT_KEYS\""
fi
status=0
"$here/build/padkit-demo" "$@" || status=$?
# Where the script's screenshots went.
for token in ${PADKIT_KEYS:-}; do
  case "$token" in
    shot:*) file="${token#shot:}"
            if [ -f "$file" ]; then echo "Screenshot: $file"; else echo "No screenshot at $file"; fi ;;
  esac
done
# Like the handheld's programs, the demo ends with status 1.
if [ "$status" -eq 1 ]; then
  echo "padkit-demo finished."
  exit 0
fi
exit "$status"
