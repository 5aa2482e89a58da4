#!/usr/bin/env bash
# The demo refuses to start where nobody could see its window: no X server
# answering, or an SDL video driver that shows nothing. It says why on
# stderr and exits with status 1.
set -u
demo=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1

failures=0
expect_refusal() {
    local label=$1
    shift
    local status
    env -u WAYLAND_DISPLAY "$@" timeout 20 "$demo" >out.txt 2>err.txt
    status=$?
    if [ "$status" -ne 1 ] || ! grep -q "Cannot open a window: no display" err.txt; then
        echo "FAIL $label: status $status, stderr: $(cat err.txt)"
        failures=$((failures + 1))
    else
        echo "ok   $label"
    fi
}

expect_refusal "no X server" DISPLAY=:987
expect_refusal "no DISPLAY at all" -u DISPLAY
expect_refusal "dummy driver" SDL_VIDEODRIVER=dummy
expect_refusal "offscreen driver" SDL_VIDEODRIVER=offscreen
[ "$failures" -eq 0 ]
