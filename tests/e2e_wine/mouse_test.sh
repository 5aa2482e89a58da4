#!/usr/bin/env bash
# orvex-demo.exe under wine driven by the real pointer, which is put over
# the window first: a left drag turns the scene and, let go while moving,
# keeps it turning; a right drag moves it; the wheel moves the eye. Asserts
# where Windows sees the pointer and what the window shows, never how many
# messages came.
# Arguments: DEMO WIN_WINDOWS HOST_BUILD
set -u
DEMO=$1 WIN_WINDOWS=$2 HOST=$3
source "$(dirname "$0")/wine_driver.sh"

start_demo_with_textures
main=
if ! wait_until 30 found_window "$caption" main || ! read_client; then
    echo "FAIL the demo's window never showed; stderr:"
    cat "$scratch/stderr"
    exit 1
fi
echo "ok   window $(window_line "$main"), client area $client_w x $client_h at $client_x,$client_y"

# A press stops the spin; a left drag turns the view.
check "the pointer is over the middle of the window" point_at 0 0
xdotool mousedown 1
stopped=$(settled_shot stopped)
check "a left press stops the spin" [ -n "$stopped" ]
for step in 1 2 3 4 5; do
    check "the drag's move $step reaches Windows" point_at $((10 * step)) $((4 * step))
done
turned=$(settled_shot turned)
check "the left drag turns the view" differs "$stopped" "$turned"
# The last move is a fast one: its speed carries the turn on after the release.
check "the fast last move reaches Windows" point_at 90 20
moved_on=$(settled_shot moved-on)
xdotool mouseup 1
check "the release leaves the scene turning" changes_from "$moved_on"
check "  and it goes on turning" changes_from "$(shot turning)"

# A right press stops it again; a right drag moves the scene right.
check "the pointer is back in the middle" point_at 0 0
xdotool mousedown 3
before_pan=$(settled_shot before-pan)
check "a right press stops the rotation" [ -n "$before_pan" ]
check "the right drag's move reaches Windows" point_at 40 0
check "  and its second" point_at 75 0
panned=$(settled_shot panned)
xdotool mouseup 3
read -r before_pixels before_x before_y <<<"$(lit "$before_pan")"
read -r after_pixels after_x after_y <<<"$(lit "$panned")"
echo "     lit area $before_pixels at $before_x,$before_y, then $after_pixels at $after_x,$after_y"
check "there is a scene to be seen" [ "$before_pixels" -gt 1000 ]
check "the right drag moves the scene to the right" [ "$after_x" -gt $((before_x + 50)) ]
check "  and not up or down" [ "$after_y" -ge $((before_y - 20)) -a "$after_y" -le $((before_y + 20)) ]
check "the right release leaves the view as it was" same_pictures "$panned" "$(settled_shot released)"

# The wheel toward the user brings the eye nearer, away takes it off.
xdotool click 5
check "the wheel changes the view" changes_from "$panned"
read -r nearer_pixels _ <<<"$(lit "$(settled_shot nearer)")"
check "the wheel toward the user enlarges the scene ($nearer_pixels pixels)" \
    [ "$nearer_pixels" -gt $((after_pixels * 11 / 10)) ]
xdotool click 4
xdotool click 4
read -r farther_pixels _ <<<"$(lit "$(settled_shot farther)")"
check "the wheel away shrinks it ($farther_pixels pixels)" [ "$farther_pixels" -lt $((after_pixels * 95 / 100)) ]

check "the demo still runs" demo_running
type_keys "$main" Escape
check "Esc ends the demo" wait_until 15 demo_ended
[ "$failures" -eq 0 ]
