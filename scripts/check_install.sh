#!/usr/bin/env bash
# Checks padkit as another project uses it: installs it into a temporary
# prefix, compiles every installed header in strict C99, then builds against
# that prefix the examples/ folder as an outside
# project (CMake's find_package) and the README's minimal program with
# pkg-config and the C compiler, builds that program with padkit as a
# sub-folder (add_subdirectory, which must build the library alone), and runs
# each result headless.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/jobs.sh"  # PADKIT_JOBS: jobs at once (default: every core)
work="$(mktemp -d /tmp/padkit-install-XXXXXX)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
export SDL_VIDEODRIVER=dummy PADKIT_KEYS="enter"
unset PADKIT_HW DISPLAY

# The minimal program confirms on Enter: status 1.
expect_confirmed() {  # PROGRAM
  local status=0
  "$1" || status=$?
  if [ "$status" -ne 1 ]; then echo "check_install: $1 ended with $status, not 1" >&2; exit 1; fi
}

echo "== install into $prefix"
cmake -S "$here" -B "$work/build" -DPADKIT_TESTS=OFF -DPADKIT_BENCH=OFF -DPADKIT_PROGRAMS=OFF >/dev/null
cmake --build "$work/build" -j"$padkit_jobs" >/dev/null
cmake --install "$work/build" --prefix "$prefix" >/dev/null

echo "== examples/ with find_package(padkit)"
cmake -S "$here/examples" -B "$work/examples" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/examples" -j"$padkit_jobs" >/dev/null
printed="$(PADKIT_KEYS="del del del b o b enter" "$work/examples/example_settings")"
if [ "$printed" != "name=Bob volume=5 sound=on music=off" ]; then
  echo "check_install: the settings example printed \"$printed\"" >&2
  exit 1
fi

libdir="$(find "$prefix" -name padkit.pc -printf '%h\n' | head -1)"
echo "== every installed header in strict C99 (gcc -std=c99 -pedantic-errors)"
includes="$(PKG_CONFIG_PATH="$libdir" pkg-config --variable=includedir padkit)"
headers=("$includes"/padkit.h "$includes"/padkit/*.h)
if [ ! -f "${headers[0]}" ] || [ "${#headers[@]}" -lt 10 ]; then
  echo "check_install: the installed headers are not under $includes" >&2
  exit 1
fi
for header in "${headers[@]}"; do echo "#include \"${header#"$includes"/}\""; done > "$work/headers.c"
echo 'int main(void) { return 0; }' >> "$work/headers.c"
gcc -std=c99 -pedantic-errors -Wall -Wextra -Werror -c -o "$work/headers.o" "$work/headers.c" \
  $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags padkit)

echo "== pkg-config, linked by the C compiler"
PKG_CONFIG_PATH="$libdir" gcc -o "$work/hello-pc" "$here/docs/examples/hello.c" \
  $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs padkit)
expect_confirmed "$work/hello-pc"

echo "== add_subdirectory(padkit)"
mkdir -p "$work/parent"
cp "$here/docs/examples/hello.c" "$work/parent/"
cat > "$work/parent/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(parent C)
add_subdirectory("$here" padkit)
add_executable(hello hello.c)
target_link_libraries(hello PRIVATE padkit::padkit)
CMAKE
cmake -S "$work/parent" -B "$work/parent/build" >/dev/null
if cmake --build "$work/parent/build" --target help | grep -E 'test_|padkit-demo|padkit-bench|padkit-gallery|doc_'; then
  echo "check_install: a parent project was given padkit's own programs" >&2
  exit 1
fi
cmake --build "$work/parent/build" -j"$padkit_jobs" >/dev/null
expect_confirmed "$work/parent/build/hello"
echo "check_install: all three ways build and run."
