#!/usr/bin/env bash
# Builds a C program for the emulated handheld and runs it there: the
# toolkit's handheld library and upstream SDL 1.2 on an emulated ARM926
# (qemu-arm -cpu arm926), with KEYS as its key script (PADKIT_KEYS; the
# PADKIT_HW of the environment chooses the hardware). Screenshots are written
# where the script's shot: tokens say, relative to the current folder; the
# program's output and exit status are its own.
#   scripts/device-run.sh PROGRAM.c [KEYS [ARGUMENT ...]]
# The build is kept in build-emulated/ (PADKIT_EMULATED_BUILD names another).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:?usage: scripts/device-run.sh PROGRAM.c [KEYS [ARGUMENT ...]]}"
keys="${2:-}"
shift $(( $# < 2 ? $# : 2 ))
[ -f "$program" ] || { echo "device-run: no file $program" >&2; exit 2; }
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
build="${PADKIT_EMULATED_BUILD:-$here/build-emulated}"
"$here/scripts/device-build.sh" "$build" -DPADKIT_CLIENT_PROGRAM="$program"
PADKIT_KEYS="$keys" exec qemu-arm -cpu arm926 "$build/client" "$@"
