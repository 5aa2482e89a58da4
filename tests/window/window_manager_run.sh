#!/usr/bin/env bash
# Runs a test program on an X server of its own under openbox, so that the
# window manager meets no other client; the program asks the server
# whether a manager runs. Arguments: WITH_DISPLAY X_WINDOWS PROGRAM [ARG...]
set -u
if [ -z "${ORVEX_WM_RUN:-}" ]; then
    exec env -u DISPLAY ORVEX_WM_RUN=1 "$1" "$0" "$@"
fi
x_windows=$2
shift 2
unset ORVEX_TEST_XVFB
log=$(mktemp)
openbox --sm-disable >"$log" 2>&1 &
wm_pid=$!
stop_wm() { kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; rm -f "$log"; }
trap stop_wm EXIT
wm_running() { "$x_windows" | grep -q ' Openbox$'; }
for _ in $(seq 200); do
    wm_running && break
    sleep 0.1
done
if ! wm_running; then
    echo "FAIL the window manager never started:"
    cat "$log"
    exit 1
fi
"$@"
