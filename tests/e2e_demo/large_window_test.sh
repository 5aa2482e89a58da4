#!/usr/bin/env bash
# Any X client may give the demo's window any size, up to the 32767 x 32767
# the protocol allows: the demo keeps its drawing surface within what its
# GL context can draw (a software rasteriser crashed on such a surface),
# goes on running, and draws again once given a usual size; Esc ends it.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"
source "$(dirname "$0")/private_server.sh"
# Without a window manager: nothing but the demo itself holds the size back.
start_server

textured="$scratch/textured"
mkdir "$textured"
cp "$5"/tekstura1.bmp "$5"/tekstura2.bmp "$5"/tekstura3.bmp "$textured"/

# The window's width and height as the server has them.
size_of() { window_line "$1" | awk '{ print $4, $5 }'; }
# Mesa's software rasteriser draws at most 16384 on a side.
within_limit() {
    local width height
    read -r width height <<<"$(size_of "$1")"
    [ -n "$width" ] && [ "$width" -le 16384 ] && [ "$height" -le 16384 ]
}
sized() { [ "$(size_of "$1")" = "$2 $3" ]; }

start_demo "$textured"
main=
if ! wait_until 20 found_window "$demo_caption" main; then
    echo "FAIL the window never showed; stderr: $(cat "$scratch/stderr")"
    exit 1
fi
xdotool windowsize "$main" 32767 32767
check "the size is taken back within the limit" wait_until 20 within_limit "$main"
sleep 2
check "the demo still runs at $(size_of "$main")" demo_running
if demo_running; then
    xdotool windowsize "$main" 640 480
    check "it takes a usual size again" wait_until 20 sized "$main" 640 480
    check "and turns the cube there" turns_by_itself "$main"
    type_keys "$main" Escape
    end_demo_within 15
    check "Esc ends the demo with status 0 (it was $demo_status)" [ "$demo_status" -eq 0 ]
else
    end_demo_within 1
    echo "     it ended with status $demo_status; stderr: $(cat "$scratch/stderr")"
fi
[ "$failures" -eq 0 ]
