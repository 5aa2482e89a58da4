#!/usr/bin/env bash
# The public headers as a user's code meets them: each compiles alone; all
# of them compile together with <X11/Xlib.h> and <SDL.h>, before and after
# those; and they define no macro of their own.
# Arguments: CXX INCLUDE_DIR SDL_INCLUDE_DIRS (colon-separated)
set -uo pipefail
cxx=$1 include=$2
IFS=: read -r -a sdl_dirs <<<"$3"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

flags=(-std=c++17 -Wall -Wextra -Werror -I"$include")
for dir in "${sdl_dirs[@]}"; do flags+=(-I"$dir"); done
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
compiles() { "$cxx" "${flags[@]}" -fsyntax-only -x c++ "$1"; }
macros() { "$cxx" "${flags[@]}" -dM -E -x c++ "$1" | sort; }

ours=()
for header in "$include"/orvex/*.h; do ours+=("#include <orvex/$(basename "$header")>"); done
[ ${#ours[@]} -gt 0 ] || { echo "FAIL no public headers in $include/orvex"; exit 1; }
window_system=("#include <X11/Xlib.h>" "#include <SDL.h>")
# Both screens by their full names: Xlib's type and ours.
uses='int Uses(Display* display) { ::Screen* x = DefaultScreenOfDisplay(display); return x && orvex::Screen; }'

for line in "${ours[@]}"; do
    printf '%s\n' "$line" >"$scratch/alone.cpp"
    check "${line#\#include } compiles alone" compiles "$scratch/alone.cpp"
done
printf '%s\n' "${ours[@]}" "${window_system[@]}" "$uses" >"$scratch/ours_first.cpp"
check "ours, then Xlib and SDL" compiles "$scratch/ours_first.cpp"
printf '%s\n' "${window_system[@]}" "${ours[@]}" "$uses" >"$scratch/ours_last.cpp"
check "Xlib and SDL, then ours" compiles "$scratch/ours_last.cpp"
printf '%s\n' "${window_system[1]}" "${ours[@]}" "${window_system[0]}" "$uses" >"$scratch/ours_between.cpp"
check "SDL, ours, then Xlib" compiles "$scratch/ours_between.cpp"

# The system headers ours include, without ours, give the macros to expect.
grep -h '^#include <' "$include"/orvex/*.h | sort -u >"$scratch/system.txt"
{ printf '%s\n' "${window_system[@]}"; cat "$scratch/system.txt"; } >"$scratch/without.cpp"
{ cat "$scratch/without.cpp"; printf '%s\n' "${ours[@]}"; } >"$scratch/with.cpp"
macros "$scratch/without.cpp" >"$scratch/without.txt"
macros "$scratch/with.cpp" >"$scratch/with.txt"
version_macros='^#define ORVEX_VERSION_(MAJOR|MINOR|PATCH) [0-9]+$'
no_macro_of_ours() {
    comm -13 "$scratch/without.txt" "$scratch/with.txt" | grep -Ev "$version_macros" >"$scratch/ours.txt"
    [ ! -s "$scratch/ours.txt" ] || { sed 's/^/     /' "$scratch/ours.txt"; false; }
}
three_version_macros() { [ "$(grep -Ec "$version_macros" "$scratch/with.txt")" -eq 3 ]; }
check "the headers define no macro but the version's" no_macro_of_ours
check "the version is ORVEX_VERSION_MAJOR, _MINOR and _PATCH" three_version_macros
[ "$failures" -eq 0 ]
