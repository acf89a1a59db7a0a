#!/usr/bin/env bash
# Regenerates the pictures of the documents from headless runs of the demo:
# docs/demo.png (the open box in the sample "pics" folder), docs/preview.png
# (the default theme), docs/example.png (a dialog with labels and buttons) and
# docs/hello.png (the README's minimal screen).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target padkit-demo doc_hello
mkdir -p "$here/docs"
cd "$here"
shoot() {  # NAME KEYS PROGRAM [ARGUMENTS]
  local name="$1" keys="$2" program="$3"; shift 3
  SDL_VIDEODRIVER=dummy PADKIT_KEYS="$keys" "$here/build/$program" "$@" || [ $? -le 1 ]
  if command -v convert >/dev/null && convert -version 2>/dev/null | grep -q ImageMagick; then
    local fresh="$here/docs/$name.new.png"
    convert "$here/docs/$name.bmp" "$fresh" && rm -f "$here/docs/$name.bmp"
    # A picture whose pixels did not change is kept as it is, so that the
    # repository sees no change.
    if [ -f "$here/docs/$name.png" ] &&
       [ "$(compare -metric AE "$fresh" "$here/docs/$name.png" null: 2>&1 || true)" = "0" ]; then
      rm -f "$fresh"
    else
      mv "$fresh" "$here/docs/$name.png"
    fi
  fi
}
shoot demo "right down right down right shot:$here/docs/demo.bmp enter" padkit-demo demo/documents
shoot preview "shot:$here/docs/preview.bmp enter" padkit-demo --preview
shoot example "down shot:$here/docs/example.bmp esc" padkit-demo --example
shoot hello "shot:$here/docs/hello.bmp esc" doc_hello
echo "Pictures written to docs/."
