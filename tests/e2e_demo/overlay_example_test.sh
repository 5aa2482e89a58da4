#!/usr/bin/env bash
# The overlay example as a user runs it: its window shows the frame's
# timing in white and a line of Polish in yellow over the turning scene,
# and Esc ends it.
# Arguments: EXAMPLE XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"

near_in() { "$PPM_PROBE" near "$(shot "$1" near)" "$2" "$3" "$4"; }
# Enough pixels of the text's colour for a line of glyphs.
shows_text_in() { [ "$(near_in "$1" "$2" "$3" "$4")" -gt 40 ]; }

start_demo "$scratch"
main=
check "the window opens" wait_until 20 found_window 'Orvex, OpenGL .+' main
if [ -n "$main" ]; then
    check "the timing shows in white" wait_until 20 shows_text_in "$main" 255 255 255
    check "the Polish line shows in yellow" wait_until 20 shows_text_in "$main" 255 208 0
    check "the scene turns under the text" turns_by_itself "$main"
    type_keys "$main" Escape
    check "Esc ends the example" wait_until 15 demo_ended
fi
[ "$failures" -eq 0 ]
