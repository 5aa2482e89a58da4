#!/usr/bin/env bash
# The X server goes away under a running program: the program says so on
# stderr and ends with status 1 at once, whatever it was doing.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER TRIANGLE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"
source "$(dirname "$0")/private_server.sh"
TRIANGLE=$(realpath "$6")

textured="$scratch/textured"
mkdir "$textured"
cp "$5"/tekstura1.bmp "$5"/tekstura2.bmp "$5"/tekstura3.bmp "$textured"/
empty="$scratch/empty"
mkdir "$empty"

# What the program is doing when the server goes: turning, waiting in its
# first start-up box, waiting in its help box, or still (a click stops the
# spin and starts no other).
turning() { :; }
at_first_start_up_box() { :; }
in_help_box() { type_keys "$1" F1 && wait_until 20 found_window TOrvex "$2"; }
still() { xdotool mousemove --window "$1" 400 200 click 1; }

# PROGRAM FOLDER WINDOW_PATTERN LABEL ACTION: the program started in the
# folder shows the window, the action is done on it, then the server is
# killed.
lose_display_under() {
    local program=$1 folder=$2 caption=$3 action=$5 window= box=
    local label="$4, ${5//_/ }"
    start_server
    DEMO=$program start_demo "$folder"
    if ! wait_until 20 found_window "$caption" window; then
        echo "FAIL $label: the window never showed; stderr: $(cat "$scratch/stderr")"
        failures=$((failures + 1))
        stop_demo
        stop_server
        return
    fi
    check "$label" "$action" "$window" box
    stop_server
    # A program with its GL threads may take seconds to go on a busy machine.
    check "$label: ends once the display is gone" wait_until 15 demo_ended
    end_demo_within 1
    check "$label: with status 1 (it was $demo_status)" [ "$demo_status" -eq 1 ]
    check "$label: and says why" grep -q "the connection to the display was lost" "$scratch/stderr"
    stop_demo
}

lose_display_under "$DEMO" "$textured" "$demo_caption" "the demo" turning
lose_display_under "$DEMO" "$textured" "$demo_caption" "the demo" in_help_box
lose_display_under "$DEMO" "$textured" "$demo_caption" "the demo" still
lose_display_under "$DEMO" "$empty" Orvex "the demo" at_first_start_up_box
lose_display_under "$TRIANGLE" "$textured" 'Orvex, OpenGL .+' "the triangle example" turning
[ "$failures" -eq 0 ]
