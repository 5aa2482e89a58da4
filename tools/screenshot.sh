#!/usr/bin/env bash
# Writes docs/screenshot.png, or the picture named: the demo's form as it
# spins up, with the default textures, saved by the form itself, as PNG,
# BMP, TGA or JPEG by the name's extension. The form draws offscreen, on
# the headless window system, and needs no display; with
# ORVEX_WINDOW_SYSTEM=desktop it draws in a window under an X display (a
# private Xvfb unless DISPLAY answers), with the same picture. The picture is written whole beside its name and
# renamed over it, so a failed run keeps the one that was there. Builds
# nothing: give it a build folder in which demoshot and the textures are made.
#   tools/screenshot.sh [BUILD_DIR [OUT]]   (default: build docs/screenshot.png)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$root/docs/screenshot.png}")

system=${ORVEX_WINDOW_SYSTEM:-headless}
if [ "$system" = desktop ] && [ "${ORVEX_SCREENSHOT_DISPLAY:-}" != 1 ]; then
    exec env ORVEX_SCREENSHOT_DISPLAY=1 "$root/tools/with-display.sh" "$0" "$build" "$out"
fi

demoshot=$build/tools/demoshot/demoshot
for needed in "$demoshot" "$build/textures/tekstura1.bmp"; do
    if [ ! -e "$needed" ]; then
        echo "$0: $needed is missing; build first (cmake --build $build)" >&2
        exit 1
    fi
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build"/textures/tekstura[123].bmp "$folder"/
mkdir -p "$(dirname "$out")"
(cd "$folder" && ORVEX_WINDOW_SYSTEM=$system "$demoshot" "$out")
echo "wrote $out"
