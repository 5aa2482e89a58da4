#!/usr/bin/env bash
# The core-profile example as a user runs it. With --print-context it
# prints the one line of the context it got and ends with status 0: the
# line's form, and values that meet what the example asks for (GL 3.3 or
# later, core, 4 samples, 24 depth bits, 8 stencil bits, a debug context),
# and the marker it sends through GL's debug output shows on stderr. Run
# plainly, its window shows the triangle at the centre over the
# background, which the corner keeps; the triangle turns, and Esc ends it
# with status 0. With ORVEX_WINDOW_SYSTEM=headless in the environment the
# same line is asked of the headless window system.
# Arguments: EXAMPLE XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"

# The example's clear colour.
BACKGROUND="20 24 40"
pattern='^context: GL ([0-9]+)\.([0-9]+) (core|compatibility), samples ([0-9]+), depth ([0-9]+), stencil ([0-9]+), srgb ([01]), debug ([01])$'

status=0
"$DEMO" --print-context >"$scratch/context" 2>"$scratch/context.err" || status=$?
check "--print-context ends with status 0 (it was $status)" [ "$status" -eq 0 ]
line=$(cat "$scratch/context")
echo "     $line"
check "it prints one line" [ "$(wc -l <"$scratch/context")" -eq 1 ]
if [[ $line =~ $pattern ]]; then
    echo "ok   the line has the context's form"
    read -r major minor profile samples depth stencil srgb debug <<<"${BASH_REMATCH[*]:1}"
    check "GL 3.3 or later ($major.$minor)" [ $((major * 10 + minor)) -ge 33 ]
    check "the core profile" [ "$profile" = core ]
    check "4 samples" [ "$samples" -eq 4 ]
    check "24 depth bits or more" [ "$depth" -ge 24 ]
    check "8 stencil bits" [ "$stencil" -eq 8 ]
    check "a debug context" [ "$debug" -eq 1 ]
else
    echo "FAIL the line has not the context's form"
    failures=$((failures + 1))
fi
check "the debug marker reaches the form" grep -q 'gl debug: .*orvex-example-core: debug output reaches the form' \
    "$scratch/context.err"
if [ "${ORVEX_WINDOW_SYSTEM:-}" = headless ]; then
    [ "$failures" -eq 0 ]
    exit
fi

start_demo "$scratch"
main=
check "the window opens" wait_until 20 found_window 'Orvex core: GL 3\.3' main
if [ -n "$main" ]; then
    read -r width height <<<"$(xdotool getwindowgeometry "$main" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')"
    centre_drawn() { [ "$(pixel_of "$main" $((width / 2)) $((height / 2)))" != "$BACKGROUND" ]; }
    corner_clear() { [ "$(pixel_of "$main" 2 2)" = "$BACKGROUND" ]; }
    check "the triangle shows at the centre" wait_until 20 centre_drawn
    check "the corner shows the background" wait_until 20 corner_clear
    check "the triangle turns" turns_by_itself "$main"
    esc_ends_with_status_0 "$main" example
fi
check "nothing is written to stderr but the debug messages" sh -c "! grep -v '^gl debug: ' '$scratch/stderr'"
[ "$failures" -eq 0 ]
