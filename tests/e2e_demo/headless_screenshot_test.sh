#!/usr/bin/env bash
# tools/screenshot.sh with no display named at all takes the demo's picture
# on the headless window system, and it equals the one taken in a window on
# the test run's X display within one level a channel, textures included.
# Arguments: SCREENSHOT_SH BUILD_DIR PICTURE_DIFF
set -u
screenshot=$1 build=$2 diff=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u ORVEX_WINDOW_SYSTEM "$screenshot" "$build" "$folder/headless.png"; }
in_a_window() { ORVEX_WINDOW_SYSTEM=desktop "$screenshot" "$build" "$folder/window.png"; }
pictures_equal() { "$diff" "$folder/headless.png" "$folder/window.png" 1; }

check "the picture is taken with no display" headless
check "the picture is taken in a window" in_a_window
check "the two pictures agree within one level" pictures_equal
[ "$failures" -eq 0 ]
