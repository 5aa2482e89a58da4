#!/usr/bin/env bash
# The shared platform code (platform/*.cpp) reaches the window system only
# through WindowSystem.h: each file compiles with platform/ alone on the
# include path, and none of the headers it pulls in belongs to SDL, X11 or
# Windows.
# Arguments: CXX PLATFORM_DIR
set -uo pipefail
cxx=$1 platform=$2
failures=0
for source in "$platform"/*.cpp; do
    name=${source#"$platform"/}
    if ! headers=$("$cxx" -std=c++17 -I"$platform" -M "$source"); then
        echo "FAIL $name does not compile without the window system's include paths"
        failures=$((failures + 1))
    elif window_system=$(tr ' \\' '\n\n' <<<"$headers" | grep -E '/(SDL2|X11)/|windows\.h$' | paste -sd ' '); then
        echo "FAIL $name includes the window system: $window_system"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done
[ "$failures" -eq 0 ]
