#!/usr/bin/env bash
# The real demo in a folder with the default textures, driven by key
# presses: its window and caption, the spin, the room, the fog, the
# texturing switch, the help box and the exit on Esc.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"

folder="$scratch/run"
mkdir "$folder"
cp "$5"/tekstura1.bmp "$5"/tekstura2.bmp "$5"/tekstura3.bmp "$folder"/
start_demo "$folder"

main=
if ! wait_until 20 found_window "$demo_caption" main; then
    echo "FAIL the window with the caption \"Orvex, OpenGL ...,   F1 - Pomoc\" never showed; stderr:"
    cat "$scratch/stderr"
    exit 1
fi
echo "ok   window $(window_line "$main")"

read -r _ x y width height _ <<<"$(window_line "$main")"
if [ "${ORVEX_TEST_XVFB:-}" = 1 ]; then
    # No window manager: the client area is the form's outer size, where the form put it.
    check "placed at 193,179 with a client area of 870x500" [ "$x $y $width $height" = "193 179 870 500" ]
else
    fits() { [ "$width" -gt 0 ] && [ "$width" -le 870 ] && [ "$height" -gt 0 ] && [ "$height" -le 500 ]; }
    check "a client area no larger than 870x500" fits
fi

check "the picture turns by itself" turns_by_itself "$main"

textured() { [ "$(colourful_in "$main")" -gt 2000 ]; }
untextured() { [ "$(colourful_in "$main")" -lt 100 ]; }
check "the cube carries its coloured textures" wait_until 10 textured
type_keys "$main" t
check "T takes the textures off" wait_until 10 untextured
type_keys "$main" t
check "T puts them back" wait_until 10 textured

# The top-left corner sees a side wall of the room, which is pure blue.
corner_black() { [ "$(pixel_of "$main" 4 4)" = "0 0 0" ]; }
corner_blue() {
    local r g b
    read -r r g b <<<"$(pixel_of "$main" 4 4)"
    [ "$r" -eq 0 ] && [ "$g" -eq 0 ] && [ "$b" -gt 60 ]
}
corner_whitened() {
    local r g b
    read -r r g b <<<"$(pixel_of "$main" 4 4)"
    [ "$r" -gt 10 ] && [ "$g" -gt 10 ] && [ "$b" -gt 60 ]
}
check "the background starts black" corner_black
type_keys "$main" n
check "N shows the blue room" wait_until 10 corner_blue
type_keys "$main" m
check "M whitens it with fog" wait_until 10 corner_whitened

type_keys "$main" F1
answer_box TOrvex "the help box of F1"

check "the demo still runs" demo_running
esc_ends_with_status_0 "$main"
[ "$failures" -eq 0 ]
