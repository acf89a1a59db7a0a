#!/usr/bin/env bash
# Fetches Debian's source package of the SDL 1.2 the desktop build uses, for
# builds of SDL for another target (the emulated handheld, the web), and prints
# the folder of the unpacked, patched source tree.
#   scripts/sdl-source.sh DIR      (DIR is made when missing; reused when the
#                                   tree is already there)
# As root it adds, when none exists, a deb-src entry that mirrors each
# configured Debian source, and installs dpkg-dev for unpacking.
set -euo pipefail
dir="${1:?usage: scripts/sdl-source.sh DIR}"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
existing=$(find "$dir" -maxdepth 1 -type d -name 'libsdl1.2-*' | sort | tail -1)
if [ -n "$existing" ] && [ -f "$existing/configure" ]; then
  echo "$existing"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "sdl-source: run as root once (it adds a deb-src entry and installs dpkg-dev)," \
       "or unpack 'apt-get source libsdl1.2' into $dir yourself" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
need_update=0
if ! grep -Rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" > "/etc/apt/sources.list.d/padkit-src-$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/padkit-src.list
  fi
  need_update=1
fi
if ! command -v dpkg-source >/dev/null; then
  apt-get update -qq
  apt-get install -y -qq dpkg-dev >/dev/null
  need_update=0
fi
if [ "$need_update" -eq 1 ]; then apt-get update -qq; fi
(cd "$dir" && apt-get source -qq libsdl1.2 >/dev/null 2>&1) || {
  apt-get update -qq
  (cd "$dir" && apt-get source -qq libsdl1.2 >/dev/null)
}
found=$(find "$dir" -maxdepth 1 -type d -name 'libsdl1.2-*' | sort | tail -1)
if [ -z "$found" ] || [ ! -f "$found/configure" ]; then
  echo "sdl-source: apt-get source libsdl1.2 gave no source tree in $dir" >&2
  exit 1
fi
echo "$found"
