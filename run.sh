#!/usr/bin/env bash
# Builds and runs the demo: a real 320 x 240 window when a display exists
# (keys from the desktop keyboard), headless otherwise (keys from PADKIT_KEYS).
# Arguments go to the demo: a documents folder, --preview or --example.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target padkit-demo
if [ -z "${DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  export SDL_VIDEODRIVER=dummy
  if [ -z "${PADKIT_KEYS:-}" ]; then
    # Into the "pics" folder wherever it is listed, a picture, then confirm.
    export PADKIT_KEYS="right down right down right shot:$here/build/demo.bmp enter"
  fi
  echo "No display: running headless with PADKIT_KEYS=\"$PADKIT_KEYS\""
fi
status=0
"$here/build/padkit-demo" "$@" || status=$?
# Like the handheld's programs, the demo ends with status 1.
if [ "$status" -eq 1 ]; then
  echo "padkit-demo finished."
  exit 0
fi
exit "$status"
