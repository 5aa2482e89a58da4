#!/usr/bin/env bash
# The demo started before its X server accepts clients waits for the
# server, as on a session whose display is still coming up, instead of
# refusing or falling back to a driver that shows nothing.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"

# A display number that no server holds now.
number=$((200 + RANDOM % 500))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
export DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1

folder="$scratch/run"
mkdir "$folder"
cp "$5"/tekstura1.bmp "$5"/tekstura2.bmp "$5"/tekstura3.bmp "$folder"/
start_demo "$folder"

# The demo is asking for the display meanwhile; the server comes after a
# moment, as a display manager's would.
xvfb_pid=
stop_all() {
    finish
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        reap "$xvfb_pid" 5
    fi
}
trap stop_all EXIT
sleep 1
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset +extension GLX >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
if ! wait_until 20 display_answers; then
    echo "FAIL the test's X server $DISPLAY never answered:"
    cat "$scratch/xvfb.log"
    exit 1
fi

main=
check "the window shows on the display that came late" \
    wait_until 20 found_window "$demo_caption" main
check "no refusal on stderr" sh -c "! grep -q 'Cannot open a window' '$scratch/stderr'"
if [ -n "$main" ]; then
    type_keys "$main" Escape
    check "Esc ends the demo" wait_until 20 demo_ended
fi
[ "$failures" -eq 0 ]
