#!/usr/bin/env bash
# Every key-down of a flood at the highest rate the X server takes reaches
# the form's handlers, with its typed character: the form says at its end
# how many it saw, against the number the flood sent.
# Arguments: KEY_COUNTER X_FLOOD SECONDS
set -u
counter=$1 flood=$2 seconds=$3
output=$(mktemp)
counter_pid=
finish() {
    [ -n "$counter_pid" ] && kill -KILL "$counter_pid" 2>/dev/null && wait "$counter_pid" 2>/dev/null
    rm -f "$output"
}
trap finish EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
wait_until() {  # SECONDS COMMAND...
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.01
    done
}
window=
found_window() { window=$(xdotool search --name '^key counter$' 2>/dev/null | head -1); [ -n "$window" ]; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$counter_pid/stat" 2>/dev/null; }
ended() { ! kill -0 "$counter_pid" 2>/dev/null; }
# Done once its CPU time has not grown for 300 ms.
settled() {
    local last=$(cpu_ticks) since=$(now_ms) ticks
    while [ $(($(now_ms) - since)) -lt 300 ]; do
        sleep 0.01
        ticks=$(cpu_ticks)
        [ -z "$ticks" ] && return 0
        [ "$ticks" != "$last" ] && last=$ticks since=$(now_ms)
    done
}

"$counter" >"$output" 2>/dev/null &
counter_pid=$!
if ! wait_until 20 found_window; then
    echo "FAIL: the form never showed"
    exit 1
fi
xdotool windowfocus --sync "$window"
sent=$("$flood" "$seconds" key n)
timeout 120 bash -c "$(declare -f now_ms cpu_ticks settled); counter_pid=$counter_pid; settled"
# Through XTEST as the flood came: the release goes to whatever has the
# focus once the form has gone.
xdotool key Escape
if ! wait_until 30 ended; then
    echo "FAIL: the form did not end on Esc"
    exit 1
fi
wait "$counter_pid"
status=$?
counter_pid=
read -r downs typed <"$output"
echo "sent $sent keys in $seconds s; key-downs seen: ${downs:-none}, characters: ${typed:-none}; status $status"
[ "$status" -eq 0 ] && [ "${downs:-0}" -eq "$sent" ] && [ "${typed:-0}" -eq "$sent" ]
