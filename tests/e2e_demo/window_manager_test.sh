#!/usr/bin/env bash
# The real demo under a window manager, on an X server of the test's own:
# the form's 870x500 is the outer size, frame included, at 193,179; Enter
# and the window manager's own maximise and restore agree.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER X_MAXIMIZE WITH_DISPLAY
set -u
if [ -z "${ORVEX_WM_DISPLAY:-}" ]; then
    # A private server, so that the window manager meets no other client.
    exec env -u DISPLAY ORVEX_WM_DISPLAY=1 "$7" "$0" "$@"
fi
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4 X_MAXIMIZE=$6
source "$(dirname "$0")/demo_driver.sh"

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
stop_wm() { kill "$wm_pid" 2>/dev/null; reap "$wm_pid" 5; finish; }
trap stop_wm EXIT
wm_running() { "$X_WINDOWS" | grep -q ' Openbox$'; }
if ! wait_until 20 wm_running; then
    echo "FAIL the window manager never started:"
    cat "$scratch/openbox.log"
    exit 1
fi

folder="$scratch/run"
mkdir "$folder"
cp "$5"/tekstura1.bmp "$5"/tekstura2.bmp "$5"/tekstura3.bmp "$folder"/
start_demo "$folder"

found_client() {
    local id
    id=$(xdotool search --name 'Orvex, OpenGL.*F1 - Pomoc' 2>/dev/null | head -n 1)
    [ -n "$id" ] && printf -v "$1" '%s' "$id"
}
client=
if ! wait_until 20 found_client client; then
    echo "FAIL the demo's window never showed; stderr:"
    cat "$scratch/stderr"
    exit 1
fi
client_size() { xdotool getwindowgeometry "$client" | awk '/Geometry/ { print $2 }'; }

# The frame is the top-level window that the window manager put around the
# client; x_windows lists top-level windows with their outer geometry. The
# demo fits the frame to its outer size once the window manager has told
# it the frame: until then the frame is larger.
framed() { "$X_WINDOWS" | grep -q '^[^ ]* 193 179 870 500'; }
check "the frame spans 193,179 to 870x500" wait_until 20 framed
normal=$(client_size)
echo "ok   client area $normal"
check "the client area is the outer size less the frame" sh -c "[ '$normal' != 870x500 ]"

# Maximised and restored as the window manager holds the window: a key
# typed after the window manager has changed the state reaches the demo
# after the news of that change.
maximised() { [ "$("$X_MAXIMIZE" "$client" state)" = on ] && [ "$(client_size)" != "$normal" ]; }
restored() { [ "$("$X_MAXIMIZE" "$client" state)" = off ] && [ "$(client_size)" = "$normal" ]; }
xdotool windowactivate "$client" 2>/dev/null
type_keys "$client" Return
check "Enter maximises" wait_until 20 maximised
type_keys "$client" Return
check "Enter again restores the former size" wait_until 20 restored

"$X_MAXIMIZE" "$client" on
check "the window manager's maximise" wait_until 20 maximised
type_keys "$client" Return
check "after it, Enter restores" wait_until 20 restored

type_keys "$client" Escape
check "Esc ends the demo" wait_until 20 demo_ended
end_demo_within 1
check "with status 0 (it was $demo_status)" [ "$demo_status" -eq 0 ]
[ "$failures" -eq 0 ]
