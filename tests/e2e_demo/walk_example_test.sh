#!/usr/bin/env bash
# The first-person walk as a user runs it: the captured cursor's relative
# motion turns the view, W held walks (the frames come from
# Application.OnIdle), the first Esc gives the cursor back and the second
# ends the program with status 0.
# Arguments: EXAMPLE XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"
trap 'xdotool keyup w 2>/dev/null; finish' EXIT

same() { [ "$("$PPM_PROBE" differ "$1" "$2")" -eq 0 ]; }
# Pictures until two in a row are alike: the view stands still.
settled() {  # NAME
    local last next attempt
    last=$(shot "$main" "$1-a") || return 1
    for attempt in $(seq 50); do
        sleep 0.1
        next=$(shot "$main" "$1-b") || return 1
        if same "$last" "$next"; then
            echo "$next"
            return 0
        fi
        mv "$next" "$last"
    done
    return 1
}
differs() { [ -n "$1" ] && [ -n "$2" ] && ! same "$1" "$2"; }

start_demo "$scratch"
main=
check "the window opens" wait_until 20 found_window 'Orvex, OpenGL .+' main
[ -n "$main" ] || exit 1
read -r _ x y w h _ <<<"$(window_line "$main")"
xdotool mousemove $((x + w / 2)) $((y + h / 2))
xdotool windowfocus "$main" 2>/dev/null
check "the window has the keyboard" wait_until 20 sh -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = \"$((main))\" ]"
still=$(settled still)
check "the view stands still with nothing pressed" [ -n "$still" ]

xdotool keydown w
sleep 0.5
xdotool keyup w
walked=$(settled walked)
check "W held walks forward" differs "$still" "$walked"

xdotool mousemove_relative -- 120 0
turned=$(settled turned)
check "the cursor's motion turns the view" differs "$walked" "$turned"

xdotool key Escape
check "the first Esc leaves it running" sh -c "sleep 1; kill -0 $demo_pid"
xdotool key Escape
if wait_until 15 demo_ended; then
    end_demo_within 1
    check "the second Esc ends it with status 0 (it was $demo_status)" [ "$demo_status" -eq 0 ]
else
    echo "FAIL Esc did not end the walk"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
