#!/usr/bin/env bash
# Runs an orvex-quadric that a user's project built: its window shows, its
# first frame has the dark blue background and the lit orange sphere, Space
# moves to the next shape, F1 shows its own box, Esc ends it with status 0.
# Arguments: QUADRIC XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/../e2e_demo/demo_driver.sh"

start_demo "$scratch"
main=
if ! wait_until 20 found_window 'Orvex quadric: sphere,   F1 - keys' main; then
    echo "FAIL the window \"Orvex quadric: sphere, ...\" never showed; stderr:"
    cat "$scratch/stderr"
    exit 1
fi
echo "ok   window $(window_line "$main")"

read -r _ _ _ width height _ <<<"$(window_line "$main")"
background() { [ "$(pixel_of "$main" 4 4)" = "16 32 64" ]; }
# Lit from the front, the sphere's middle is a bright orange whatever way it turns.
orange_middle() {
    local r g b
    read -r r g b <<<"$(pixel_of "$main" $((width / 2)) $((height / 2)))"
    [ "$r" -gt 200 ] && [ "$g" -gt 80 ] && [ "$g" -lt 190 ] && [ "$b" -lt 90 ]
}
check "the background is the form's dark blue" wait_until 10 background
check "the middle shows the lit orange sphere" wait_until 10 orange_middle

type_keys "$main" space
check "Space shows the cylinder" wait_until 10 found_window 'Orvex quadric: cylinder,   F1 - keys' main

type_keys "$main" F1
answer_box About "the viewer's own box of F1"

check "the viewer still runs" demo_running
esc_ends_with_status_0 "$main" viewer
[ "$failures" -eq 0 ]
