#!/usr/bin/env bash
# Regenerates the pictures of the README from headless runs of the demo:
# docs/demo.png (the open box in the sample "pics" folder), docs/preview.png
# (the default theme) and docs/example.png (a dialog with labels and buttons).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target padkit-demo
mkdir -p "$here/docs"
cd "$here"
shoot() {  # NAME KEYS [DEMO ARGUMENTS]
  local name="$1" keys="$2"; shift 2
  SDL_VIDEODRIVER=dummy PADKIT_KEYS="$keys" "$here/build/padkit-demo" "$@" || [ $? -eq 1 ]
  if command -v convert >/dev/null && convert -version 2>/dev/null | grep -q ImageMagick; then
    convert "$here/docs/$name.bmp" "$here/docs/$name.png" && rm -f "$here/docs/$name.bmp"
  fi
}
shoot demo "right down right down right shot:$here/docs/demo.bmp enter" demo/documents
shoot preview "shot:$here/docs/preview.bmp enter" --preview
shoot example "down shot:$here/docs/example.bmp esc" --example
echo "Pictures written to docs/."
