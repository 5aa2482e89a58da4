#!/usr/bin/env bash
# tools/screenshot.sh, its demoshot sent SIGTERM while it draws its frames
# in a window (the desktop window system, where the end's watch runs):
# what the script says is true. Either it says "wrote OUT", ends with
# status 0 and OUT holds a PNG picture, or it ends with another status and
# does not say so (OUT then holds no part of a picture: none, or one whole,
# saved before the end was cut short).
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE SCREENSHOT_SH BUILD_DIR
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4 screenshot=$5 build=$6
source "$(dirname "$0")/demo_driver.sh"

# Other tests may show the demo's window on the same display: demoshot is
# found among the script's own processes.
descendants() {  # PID
    local child
    for child in $(ps -o pid= --ppid "$1"); do
        echo "$child"
        descendants "$child"
    done
}
demoshot_pid=
demoshot_shows() {
    local pid
    for pid in $(descendants "$demo_pid"); do
        if [ "$(ps -o comm= -p "$pid")" = demoshot ] &&
            [ -n "$(xdotool search --onlyvisible --pid "$pid" --name 'F1 - Pomoc' 2>/dev/null)" ]; then
            demoshot_pid=$pid
            return 0
        fi
    done
    return 1
}
is_png() { [ "$(head -c 4 "$1" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 89504e47 ]; }

out=$scratch/shot.png
# The driver's stop_demo ends the script, should the test end early.
ORVEX_WINDOW_SYSTEM=desktop "$screenshot" "$build" "$out" >"$scratch/stdout" 2>"$scratch/stderr" &
demo_pid=$!
if ! wait_until 30 demoshot_shows; then
    echo "FAIL demoshot never showed; stderr: $(cat "$scratch/stderr")"
    exit 1
fi
# It spins for 200 ticks of its timer from its start, then saves the frame.
check "SIGTERM reaches demoshot while it draws its frames" kill -TERM "$demoshot_pid"
reap "$demo_pid" 60
status=$?
demo_pid=
echo "     status $status; stdout: $(cat "$scratch/stdout"); stderr: $(cat "$scratch/stderr")"
if grep -qxF "wrote $out" "$scratch/stdout"; then
    check "it says it wrote the picture: status 0" [ "$status" -eq 0 ]
    check "it says it wrote the picture: the PNG is there" is_png "$out"
else
    check "it does not say it wrote the picture: status not 0" [ "$status" -ne 0 ]
    # A picture saved before the end was cut short may be there; never a part of one.
    whole_or_none() { [ ! -e "$out" ] || is_png "$out"; }
    check "it does not say it wrote the picture: no picture is there, or a whole one" whole_or_none
fi
[ "$failures" -eq 0 ]
