#!/usr/bin/env bash
# The demo under a key flood through the X server (XTEST), at the highest
# rate the server takes, for SECONDS: its peak memory against its own when
# idle, the time from the last key to the end of its work (the frame
# after the last key; the spin is stopped first, so an idle demo does no
# work), and the time from Esc to its end. Then a demo stopped (SIGSTOP)
# while 8 seconds of the flood pile up for it, continued and sent SIGTERM:
# the time from the signal to its end. One BENCH-ROW line a figure.
# Arguments: DEMO X_FLOOD TEXTURES_FOLDER [SECONDS]
set -u
demo=$1 flood=$2 textures=$3 seconds=${4:-15}
folder=$(mktemp -d)
demo_pid=
finish() {
    [ -n "$demo_pid" ] && kill -KILL "$demo_pid" 2>/dev/null && wait "$demo_pid" 2>/dev/null
    rm -rf "$folder"
}
trap finish EXIT
cp "$textures"/tekstura1.bmp "$textures"/tekstura2.bmp "$textures"/tekstura3.bmp "$folder"/

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Polls COMMAND... every 10 ms for at most SECONDS.
wait_until() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.01
    done
}
window=
found_window() { window=$(xdotool search --name 'F1 - Pomoc' 2>/dev/null | head -1); [ -n "$window" ]; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$demo_pid/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$demo_pid/stat" 2>/dev/null; }
ended() { ! kill -0 "$demo_pid" 2>/dev/null; }

start_demo() {
    (cd "$folder" && exec "$demo" 2>"$folder/stderr") &
    demo_pid=$!
    if ! wait_until 20 found_window; then
        echo "key flood: the demo never showed" >&2
        exit 1
    fi
    xdotool windowfocus "$window"
}

start_demo
# A click without a drag stops the spin.
xdotool mousemove --window "$window" 200 200 click 1
sleep 1
idle_kb=$(peak_kb)

sent=$("$flood" "$seconds" key n)
flood_end=$(now_ms)
# Working while its CPU time grows; done once it has not grown for 300 ms.
last=$(cpu_ticks) last_change=$flood_end
while [ $(($(now_ms) - last_change)) -lt 300 ] && [ $(($(now_ms) - flood_end)) -lt 120000 ]; do
    sleep 0.01
    ticks=$(cpu_ticks)
    if [ "$ticks" != "$last" ]; then
        last=$ticks
        last_change=$(now_ms)
    fi
done
lag_ms=$((last_change - flood_end))
flood_kb=$(peak_kb)

esc=$(now_ms)
# Through XTEST, as the flood came: the release goes to whatever has the
# focus once the demo has gone, and no key stays held on the server.
xdotool key Escape
wait_until 60 ended
esc_ms=$(($(now_ms) - esc))
wait "$demo_pid" 2>/dev/null

backlog_seconds=8
start_demo
sleep 1
kill -STOP "$demo_pid"
kept=$("$flood" "$backlog_seconds" key n)
kill -CONT "$demo_pid"
term=$(now_ms)
kill -TERM "$demo_pid"
wait_until 60 ended
term_ms=$(($(now_ms) - term))
wait "$demo_pid" 2>/dev/null
term_status=$?
demo_pid=

printf 'keys sent in %s s: %s\n' "$seconds" "$sent"
printf 'keys kept for the stopped demo in %s s: %s%s, status %s\n' "$backlog_seconds" "$kept" \
    "$(grep -q 'ended at once' "$folder/stderr" && echo ', ended at once past the deadline')" "$term_status"
printf 'BENCH-ROW\tkey flood %ss: peak RSS\t%s\tidle demo\t%s\tMB\n' "$seconds" "$((flood_kb / 1024))" "$((idle_kb / 1024))"
printf 'BENCH-ROW\tkey flood %ss: last key to last frame\t%s\taim\t1000\tms\n' "$seconds" "$lag_ms"
printf 'BENCH-ROW\tkey flood %ss: Esc to the end\t%s\taim\t1000\tms\n' "$seconds" "$esc_ms"
printf 'BENCH-ROW\tSIGTERM after %s s stopped in a flood: to the end\t%s\taim\t1000\tms\n' "$backlog_seconds" "$term_ms"
