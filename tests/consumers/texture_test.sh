#!/usr/bin/env bash
# Runs an orvex-texture that a user's project built, on the rings picture
# in PICTURE_DIR: it starts (its libraries found without any library path),
# the caption gives the picture's size, the middle of the square shows the
# picture's gold centre, the form's own timer spins it, nothing is refused,
# Esc ends it with status 0.
# Arguments: TEXTURE PICTURE_DIR XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 pictures=$2 XSHOT=$3 X_WINDOWS=$4 PPM_PROBE=$5
source "$(dirname "$0")/../e2e_demo/demo_driver.sh"
unset LD_LIBRARY_PATH

start_demo "$pictures" tekstura3.bmp
main=
if ! wait_until 20 found_window 'Orvex texture: tekstura3\.bmp, [0-9]+ x [0-9]+' main; then
    echo "FAIL the window \"Orvex texture: tekstura3.bmp, W x H\" never showed; stderr:"
    cat "$scratch/stderr"
    exit 1
fi
echo "ok   window $(window_line "$main")"

read -r _ _ _ width height _ <<<"$(window_line "$main")"
background() { [ "$(pixel_of "$main" 4 4)" = "8 16 32" ]; }
gold_middle() {
    local r g b
    read -r r g b <<<"$(pixel_of "$main" $((width / 2)) $((height / 2)))"
    [ "$r" -gt 180 ] && [ "$g" -gt 130 ] && [ "$b" -lt 120 ]
}
check "the background is the form's dark blue" wait_until 10 background
check "the middle of the square shows the picture's gold centre" wait_until 10 gold_middle
check "the form's own timer spins the square" turns_by_itself "$main"
check "no refusal on stderr" sh -c "! grep -q 'cannot load' '$scratch/stderr'"

esc_ends_with_status_0 "$main" viewer
[ "$failures" -eq 0 ]
