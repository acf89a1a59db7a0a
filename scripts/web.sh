#!/usr/bin/env bash
# Builds padkit for the web and writes a site of static files into
# build-web/site/: the demo (demo.html), each program of examples/
# (settings.html, picker.html, notes.html), and the gallery (gallery.html),
# where every look of docs/gallery/ opens live (look.html?args=NAME).
#   scripts/web.sh                   the site
#   scripts/web.sh --program FILE.c  the site and a C program of your own,
#                                    as build-web/site/FILE.html
# Installs what it needs from Debian (emscripten, node-acorn; scripts/setup.sh
# web). SDL 1.2 is built for the web once from Debian's source package, on its
# dummy video driver, and kept in build-web/sdl/. Every page takes ?keys=SCRIPT
# (a key script instead of the keyboard), ?hw=KIND and ?args=ARGUMENTS;
# platform/web/page.js says more.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program=""
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program="$(cd "$(dirname "${2:?--program needs a C file}")" && pwd)/$(basename "$2")"; shift 2 ;;
    *) echo "usage: scripts/web.sh [--program FILE.c]" >&2; exit 1 ;;
  esac
done
if [ -n "$program" ]; then
  [ -f "$program" ] || { echo "web.sh: no such program: $program" >&2; exit 1; }
  # The page is named after the file; it must not replace one of the site's.
  case "$(basename "$program" .c)" in
    index|demo|settings|picker|notes|look|gallery)
      echo "web.sh: $(basename "$program") would replace a page of the site; rename it" >&2; exit 1 ;;
  esac
  if ! [[ "$(basename "$program")" =~ ^[A-Za-z0-9_-]+\.c$ ]]; then
    echo "web.sh: name the program NAME.c, NAME of letters, digits, - and _" >&2
    exit 1
  fi
fi
"$here/scripts/setup.sh" web
# Debian's emscripten finds its optimiser's parser (node-acorn) only there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
out="$here/build-web"
mkdir -p "$out"

# 1. SDL 1.2 for the web: no audio, joystick, CD or threads; only the dummy
# video driver, which keeps the screen in memory for the page to show.
sdl_options=(--host=i686-pc-linux-gnu --disable-shared --enable-static --disable-audio
  --disable-joystick --disable-cdrom --disable-threads --disable-pthreads --disable-loadso
  --disable-assembly --disable-nasm --disable-video-x11 --disable-dga --disable-video-fbcon
  --disable-video-directfb --disable-video-ps2gs --disable-video-ps3 --disable-video-svga
  --disable-video-vgl --disable-video-wscons --disable-video-xbios --disable-video-gem
  --disable-video-opengl --disable-video-photon --disable-video-cocoa --disable-input-events
  --disable-input-tslib --disable-esd --disable-pulseaudio --disable-alsa --disable-arts
  --disable-nas --disable-oss --enable-video-dummy)
sdl="$out/sdl"
stamp="$(emcc --version | head -1) ${sdl_options[*]}"
if [ ! -f "$sdl/prefix/lib/libSDL.a" ] || [ "$(cat "$sdl/stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "Building SDL 1.2 for the web (once; kept in $sdl)"
  source_tree="$("$here/scripts/sdl-source.sh" "$sdl/source")"
  rm -rf "$sdl/build" "$sdl/prefix"
  mkdir -p "$sdl/build"
  (cd "$sdl/build" &&
   emconfigure "$source_tree/configure" "${sdl_options[@]}" --prefix="$sdl/prefix" CFLAGS=-Os &&
   emmake make -j"$(nproc)" && emmake make install) > "$sdl/build.log" 2>&1 || {
    echo "web.sh: SDL did not build; see $sdl/build.log" >&2
    exit 1
  }
  echo "$stamp" > "$sdl/stamp"
fi

# 2. The toolkit and its pages.
emcmake cmake -S "$here" -B "$out/cmake" -DPADKIT_PLATFORM=web -DPADKIT_WEB_SDL="$sdl/prefix" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DPADKIT_WEB_PROGRAM="$program" >/dev/null
cmake --build "$out/cmake" -j"$(nproc)"

# 3. The site.
site="$out/site"
rm -rf "$site"
mkdir -p "$site/gallery"
page() {  # BUILT TITLE ARGUMENTS: BUILT.html from the build, as the page TITLE
  local built="$1" name
  name="$(basename "$built")"
  sed -e "s|@TITLE@|$2|g" -e "s|@ARGUMENTS@|$3|g" "$built.html" > "$site/$name.html"
  cp "$built.js" "$built.wasm" "$site/"
}
page "$out/cmake/demo" "the demo" "demo/documents"
page "$out/cmake/examples/settings" "example: settings" ""
page "$out/cmake/examples/picker" "example: picker" "demo/documents"
page "$out/cmake/examples/notes" "example: notes" "examples/notes.cfg"
page "$out/cmake/look" "a look of the gallery" ""
if [ -n "$program" ]; then
  name="$(basename "$program" .c)"
  page "$out/cmake/$name" "$name" ""
fi

looks=""
for picture in "$here"/docs/gallery/*.png; do
  look="$(basename "$picture" .png)"
  cp "$picture" "$site/gallery/"
  looks+="<a href=\"look.html?args=$look\"><img src=\"gallery/$look.png\" alt=\"$look\" width=\"160\" height=\"120\"><br>$look</a>"$'\n'
done
style='body { background: #202428; color: #e8e8e8; font: 14px sans-serif; margin: 16px; }
a { color: #9cf; } .looks a { display: inline-block; margin: 6px; text-align: center; width: 164px; }
.looks img { image-rendering: pixelated; border: 1px solid #556; }'
cat > "$site/gallery.html" <<HTML
<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>The gallery - padkit</title>
<link rel="icon" href="data:,"><style>$style</style></head><body>
<p><a href="index.html">padkit</a> &middot; the gallery</p>
<p>Every look of every kind. Open one to run its screen live: the page prints
the keys that made the picture, for you to press.</p>
<div class="looks">
$looks</div>
</body></html>
HTML
extra=""
if [ -n "$program" ]; then extra="<li><a href=\"$name.html\">$name</a>, your program</li>"; fi
cat > "$site/index.html" <<HTML
<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>padkit</title>
<link rel="icon" href="data:,"><style>$style</style></head><body>
<h1>padkit</h1>
<p>A widget toolkit for full-screen, keypad-driven programs on a 320 &times; 240
handheld, running here in the page: the real toolkit, compiled to WebAssembly.</p>
<ul>
<li><a href="demo.html">The demo</a>: the file-open box on sample documents
(<a href="demo.html?args=--example">an example dialog</a>,
<a href="demo.html?args=--preview">the theme</a>)</li>
<li><a href="settings.html">settings</a>, <a href="picker.html">picker</a> and
<a href="notes.html">notes</a>, the example programs</li>
<li><a href="gallery.html">The gallery</a>: every look of every kind, live</li>
$extra
</ul>
<p>Keys: the keyboard (Esc, Enter, the arrows, Insert or F7 for click, Tab, F1 for
menu, letters and digits) or the buttons under the screen. Add
<code>?keys=down%20click</code> to a page's address to run a key script instead.</p>
</body></html>
HTML

echo "Site written to $site:"
for wasm in "$site"/*.wasm; do
  base="${wasm%.wasm}"
  echo "  $(basename "$base").html: $(( ($(stat -c %s "$wasm") + $(stat -c %s "$base.js")) / 1024 )) KiB (wasm $(( $(stat -c %s "$wasm") / 1024 )) KiB + JS $(( $(stat -c %s "$base.js") / 1024 )) KiB)"
done
echo "Serve it with:  python3 -m http.server --bind 127.0.0.1 --directory $site 8000"
echo "then open http://127.0.0.1:8000/"
