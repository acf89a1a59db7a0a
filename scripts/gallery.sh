#!/usr/bin/env bash
# Regenerates the gallery: every look of every kind into docs/gallery/NAME.png
# (the references of the golden tests, tests/test_gallery.cpp) and the
# README's contact sheet docs/gallery.png. Run it after an intended change of
# drawing or after adding looks, and commit the changed pictures with the
# change. Works headless, from a fresh clone. docs/gallery.md has the details.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target padkit-gallery
unset PADKIT_KEYS PADKIT_HW
SDL_VIDEODRIVER=dummy "$here/build/padkit-gallery" "$here/docs/gallery" --sheet "$here/docs/gallery.png"
