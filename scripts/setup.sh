#!/usr/bin/env bash
# Installs the Debian packages padkit needs, when they are missing.
# scripts/setup.sh device: also the handheld's cross toolchain (ARM, newlib).
# scripts/setup.sh emulated: the same, the emulator that runs the handheld
#   build on an ARM926 (qemu-user; scripts/device-run.sh) and GoogleTest's
#   source for the suite built there.
# scripts/setup.sh xvfb: also a virtual X server, for bench/idle.sh.
# scripts/setup.sh web: also emscripten (with the Node module its optimiser
# needs) and headless Chromium driven by Selenium, for scripts/web.sh and
# the browser tests.
set -euo pipefail
packages=(cmake g++ clang make pkg-config libsdl1.2-dev libpng-dev libgtest-dev libbenchmark-dev)
if [ "${1:-}" = device ] || [ "${1:-}" = emulated ]; then
  packages+=(gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib)
fi
if [ "${1:-}" = emulated ]; then packages+=(qemu-user googletest); fi
if [ "${1:-}" = xvfb ]; then packages+=(xvfb); fi
if [ "${1:-}" = web ]; then packages+=(emscripten node-acorn chromium chromium-driver python3-selenium); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "padkit needs these Debian packages. Run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
