#!/usr/bin/env bash
# Writes docs/screenshot.png: the demo as it starts, with the default
# textures, under an X display (a private Xvfb unless DISPLAY answers).
# Builds nothing: give it a build folder in which the demo, xshot and the
# textures are made.
#   tools/screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")

if [ "${ORVEX_SCREENSHOT_DISPLAY:-}" != 1 ]; then
    exec env ORVEX_SCREENSHOT_DISPLAY=1 "$root/tools/with-display.sh" "$0" "$build"
fi

demo=$build/demo/orvex-demo
xshot=$build/tools/xshot/xshot
for needed in "$demo" "$xshot" "$build/textures/tekstura1.bmp"; do
    if [ ! -e "$needed" ]; then
        echo "$0: $needed is missing; build first (cmake --build $build)" >&2
        exit 1
    fi
done

folder=$(mktemp -d)
demo_pid=
cleanup() {
    if [ -n "$demo_pid" ]; then
        kill "$demo_pid" 2>/dev/null || true
        wait "$demo_pid" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap cleanup EXIT

cp "$build"/textures/tekstura[123].bmp "$folder"/
(cd "$folder" && exec "$demo") &
demo_pid=$!

window=
for _ in $(seq 200); do
    window=$(xdotool search --pid "$demo_pid" --name '^Orvex, OpenGL' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    kill -0 "$demo_pid" 2>/dev/null || { echo "$0: the demo ended before its window showed" >&2; exit 1; }
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "$0: the demo's window never showed" >&2
    exit 1
fi

# Let the spin turn the cube to a view that shows three of its faces.
sleep 2
mkdir -p "$root/docs"
"$xshot" -w "$window" "$root/docs/screenshot.png"
echo "wrote $root/docs/screenshot.png"
