#!/usr/bin/env bash
# Runs the toolkit's programs on the emulated handheld and on the desktop
# with the same key scripts, and compares what each run gives: standard
# output, standard error, exit status and every screenshot its shot: tokens
# take, byte for byte. A difference fails the run, naming the picture and
# the number of pixels that differ.
#   scripts/device-compare.sh DESKTOP_BUILD EMULATED_BUILD
# Both builds must be made (scripts/build.sh, scripts/device-build.sh).
# First checks that the emulator refuses an ARMv7 instruction. Prints one
# line per difference and a last line
# "device comparison: N runs, N pictures, N runs differ"; the status is nonzero
# when something differs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
desktop="$(cd "${1:?usage: scripts/device-compare.sh DESKTOP_BUILD EMULATED_BUILD}" && pwd)"
emulated="$(cd "${2:?usage: scripts/device-compare.sh DESKTOP_BUILD EMULATED_BUILD}" && pwd)"
documents="$here/demo/documents"
notes="$here/examples/notes.cfg"

# NAME | PROGRAM | HARDWARE | KEYS | ARGUMENTS. The keys are those of the
# programs' desktop tests and of the documents' commands, with screenshots
# added along the way (a shot takes no time, so the runs stay the same).
# The handheld's demo always browses /documents: those runs (ARGUMENTS
# /documents) see the sample documents there on both sides, and the desktop
# demo is given that folder as its argument.
runs() {
  cat <<RUNS
settings-saved|example_settings||shot:start.bmp del del del b o b shot:typed.bmp down del 8 down down click shot:done.bmp enter|
settings-cancelled|example_settings||down shot:down.bmp esc|
settings-grey|example_settings|grey|down right shot:grey.bmp esc|
settings-no-keys|example_settings|||
picker-picked|example_picker||right shot:open.bmp down right down right shot:pics.bmp enter shot:picture.bmp enter|$documents
picker-none|example_picker||esc|$documents
picker-keys|example_picker|colour+keys|right down right down right shot:keys.bmp enter enter|$documents
notes-chosen|example_notes||click shot:menu.bmp down click down t e a shot:typed.bmp enter|$notes
notes-cancelled|example_notes||esc|$notes
notes-missing|example_notes||enter|$here/examples/none.cfg
hello-enter|doc_hello||enter|
hello-esc|doc_hello||shot:hello.bmp esc|
hello-grey|doc_hello|grey|shot:hello.bmp esc|
scripted|doc_scripted|||
demo-browse|padkit-demo||right down right down right shot:demo.bmp enter ~500 shot:picture.bmp a|/documents
demo-no-keys|padkit-demo|||/documents
demo-cancel|padkit-demo||shot:open.bmp esc|/documents
demo-above-top|padkit-demo||left left left shot:top.bmp esc|/documents
demo-grey|padkit-demo|grey|down shot:after.bmp esc|/documents
demo-keys|padkit-demo|grey+keys|down down enter ~500 shot:chosen.bmp a|/documents
demo-preview|padkit-demo||shot:preview.bmp enter|--preview
demo-preview-grey|padkit-demo|grey|shot:preview.bmp enter|--preview
demo-preview-no-keys|padkit-demo|||--preview
demo-example|padkit-demo||down shot:example.bmp enter shot:compass.bmp right shot:turned.bmp enter shot:window.bmp tab shot:tab.bmp enter shot:form.bmp down down shot:scrolled.bmp enter|--example
demo-example-no-keys|padkit-demo|||--example
demo-example-grey|padkit-demo|grey|shot:example.bmp esc shot:compass.bmp esc shot:window.bmp enter shot:form.bmp esc|--example
RUNS
}

# Runs a command with the sample documents at /documents: in a mount
# namespace, inside a root made of the machine's own folders.
with_documents() {  # ROOT COMMAND...
  local root="$1"
  shift
  local namespace=(unshare -m)
  [ "$(id -u)" -eq 0 ] || namespace=(unshare -Urm)
  "${namespace[@]}" sh -ec '
    root=$1 documents=$2 folder=$3
    shift 3
    mount -t tmpfs tmpfs "$root"
    for entry in /*; do
      name=${entry#/}
      [ "$name" = documents ] && continue
      if [ -L "$entry" ]; then ln -s "$(readlink "$entry")" "$root/$name"
      elif [ -d "$entry" ]; then mkdir "$root/$name" && mount --rbind "$entry" "$root/$name"; fi
    done
    mkdir "$root/documents" && mount --bind "$documents" "$root/documents"
    exec chroot "$root" sh -c "cd \"\$0\" && exec \"\$@\"" "$folder" "$@"' \
    sh "$root" "$documents" "$PWD" "$@"
}

# The pixels of two same-sized BMP files that differ.
differing_pixels() {  # A B
  local offset bpp
  offset=$(od -An -tu4 -j10 -N4 "$1" | tr -d ' ')
  bpp=$(od -An -tu2 -j28 -N2 "$1" | tr -d ' ')
  if [ "$(stat -c %s "$1")" != "$(stat -c %s "$2")" ]; then echo "all"; return; fi
  cmp -l "$1" "$2" | awk -v o="$offset" -v b="$((bpp / 8))" '
    $1 <= o { header = 1; next }
    { seen[int(($1 - 1 - o) / b)] = 1 }
    END { n = 0; for (p in seen) n++; if (header && n == 0) print "the header"; else print n }'
}

# One run on one side, in FOLDER: out, err and status files, and its shots.
run_side() {  # SIDE FOLDER PROGRAM HARDWARE KEYS ARGUMENTS...
  local side="$1" folder="$2" program="$3" hardware="$4" keys="$5" status=0
  shift 5
  mkdir -p "$folder"
  local command=(qemu-arm -cpu arm926 "$emulated/$program")
  if [ "$side" = desktop ]; then
    command=("$desktop/$program")
    [ -x "$desktop/$program" ] || command=("$desktop/examples/$program")
  fi
  local wrap=()
  if [ "${1:-}" = /documents ]; then
    mkdir -p "$folder.root"
    wrap=(with_documents "$folder.root")
    # The handheld's demo takes no argument.
    [ "$side" = emulated ] && shift
  fi
  (cd "$folder" && PADKIT_HW="$hardware" PADKIT_KEYS="$keys" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "${wrap[@]}" timeout 120 "${command[@]}" "$@" >out 2>err) || status=$?
  echo "$status" > "$folder/status"
}

unset DISPLAY PADKIT_DOCUMENTS PADKIT_RECORD PADKIT_SCALE
work="$(mktemp -d)"
# PADKIT_COMPARE_KEEP=1 keeps the runs' folders and prints where.
if [ -n "${PADKIT_COMPARE_KEEP:-}" ]; then echo "device comparison: runs kept in $work"; else trap 'rm -rf "$work"' EXIT; fi
# The emulator must be an ARM926 that refuses a newer instruction, or the
# runs prove nothing about the handheld's CPU.
printf 'int main(void) {\n    __asm__ volatile("movw r0, #1" ::: "r0");\n    return 0;\n}\n' > "$work/armv7.c"
arm-none-eabi-gcc -march=armv7-a -marm --specs=rdimon.specs -Wl,--no-enum-size-warning "$work/armv7.c" \
  -o "$work/armv7"
# (The shell that reports the emulator's death by the signal is silenced.)
ran=$(sh -c 'qemu-arm -cpu arm926 "$1" >/dev/null 2>&1; echo $?' sh "$work/armv7" 2>/dev/null)
if [ "$ran" -eq 0 ]; then
  echo "device comparison: the emulated CPU ran an ARMv7 instruction; it is no ARM926" >&2
  exit 1
fi

# Both sides of every run, in parallel.
while IFS='|' read -r name program hardware keys arguments; do
  for side in emulated desktop; do
    # shellcheck disable=SC2086
    run_side "$side" "$work/$name/$side" "$program" "$hardware" "$keys" $arguments &
  done
done < <(runs)
wait

count=0 pictures=0 differ=0 failed=0
while IFS='|' read -r name program hardware keys arguments; do
  count=$((count + 1))
  before=$differ
  e="$work/$name/emulated" d="$work/$name/desktop"
  for what in status out err; do
    if ! cmp -s "$e/$what" "$d/$what"; then
      echo "device comparison: $name: the $what differs (emulated, then desktop):" >&2
      head -c 400 "$e/$what" >&2; echo " | " >&2; head -c 400 "$d/$what" >&2; echo >&2
      differ=$((differ + 1))
    fi
  done
  for shot in $(cd "$e" && ls *.bmp 2>/dev/null) $(cd "$d" && ls *.bmp 2>/dev/null); do
    [ -f "$work/$name/$shot.done" ] && continue
    touch "$work/$name/$shot.done"
    pictures=$((pictures + 1))
    if [ ! -f "$e/$shot" ] || [ ! -f "$d/$shot" ]; then
      echo "device comparison: $name: $shot was taken on one side only" >&2
      differ=$((differ + 1))
    elif ! cmp -s "$e/$shot" "$d/$shot"; then
      echo "device comparison: $name: $shot differs in $(differing_pixels "$e/$shot" "$d/$shot") pixels" >&2
      differ=$((differ + 1))
    fi
  done
  expected=$( (grep -o 'shot:[^ ]*' <<<"$keys" || true) | wc -l)
  if [ "$(ls "$e"/*.bmp 2>/dev/null | wc -l)" -ne "$expected" ]; then
    echo "device comparison: $name: $expected shots asked, $(ls "$e"/*.bmp 2>/dev/null | wc -l) taken" >&2
    differ=$((differ + 1))
  fi
  [ "$differ" -eq "$before" ] || failed=$((failed + 1))
done < <(runs)
echo "device comparison: $count runs, $pictures pictures, $failed runs differ"
[ "$failed" -eq 0 ]
