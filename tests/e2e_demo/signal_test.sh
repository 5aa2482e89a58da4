#!/usr/bin/env bash
# Signals while a message box is open: SIGTERM, SIGINT and SIGHUP end the
# demo with its box closed, and after SIGKILL its box does not
# stay behind. The boxes are the start-up ones of a folder without
# textures, and the help box of a running demo. Once the boxes have
# closed, a signal ends the demo as before. Then one signal behind a
# backlog of input (the demo stopped while keys flood its window, then
# continued) and one during a flood: the demo ends with status 0, or, when
# one read of the backlog held the request for the end's deadline, at once
# with 128 + the signal's number and a line on stderr that says so.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER X_FLOOD
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4 X_FLOOD=$6
source "$(dirname "$0")/demo_driver.sh"
source "$(dirname "$0")/private_server.sh"
start_server

empty="$scratch/empty"
mkdir "$empty"
textured="$scratch/textured"
mkdir "$textured"
cp "$5"/tekstura1.bmp "$5"/tekstura2.bmp "$5"/tekstura3.bmp "$textured"/

# The demo's box helpers, which SDL forks to show each box; an orphan
# would be handed to another parent, so they are followed by pid.
helpers=
helpers_gone() { [ -z "$(ps -o stat= -p "${helpers:-0}" 2>/dev/null | grep -v '^Z')" ]; }
no_window_named() { [ -z "$(window_named "$1")" ]; }

# LABEL SIGNAL: the demo's status, once it has ended, is 0 (the usual order),
# or 128 + the signal's number with the line on stderr that says it was cut
# short: a read of the display held the request for the end's deadline, as
# a server busy with other clients may make it.
ended_in_order_or_cut() {
    local label=$1 signal=$2
    local cut=$((128 + $(kill -l "$signal")))
    if grep -q "ended at once" "$scratch/stderr"; then
        echo "     $(grep "ended at once" "$scratch/stderr")"
        check "$label: cut short, with status $cut (it was $demo_status)" [ "$demo_status" -eq "$cut" ]
    else
        check "$label: with status 0 (it was $demo_status)" [ "$demo_status" -eq 0 ]
    fi
}

start_up_box() { start_demo "$empty"; wait_until 20 found_window Orvex "$1"; }
help_box() {
    local main=
    start_demo "$textured"
    wait_until 20 found_window "$demo_caption" main && type_keys "$main" F1 &&
        wait_until 20 found_window TOrvex "$1"
}

# SIGNAL BOX_KIND TITLE: opens the box, sends the signal, checks the end.
signal_at_box() {
    local signal=$1 kind=$2 title=$3 box=
    local label="SIG$signal at the ${kind//_/ }"
    if ! "$kind" box; then
        echo "FAIL $label: the box never showed; stderr: $(cat "$scratch/stderr")"
        failures=$((failures + 1))
        stop_demo
        return
    fi
    helpers=$(ps -o pid= --ppid "$demo_pid" | tr -s ' \n' ',' | sed 's/^,//; s/,$//')
    check "$label: the box has its helper" [ -n "$helpers" ]
    kill "-$signal" "$demo_pid"
    # A process with its GL threads may take seconds to go on a busy machine.
    check "$label: the demo ends" wait_until 15 demo_ended
    end_demo_within 1
    if [ "$signal" != KILL ]; then
        ended_in_order_or_cut "$label" "$signal"
    fi
    check "$label: its box is gone" wait_until 5 no_window_named "$title"
    check "$label: no box helper is left" wait_until 5 helpers_gone
    if [ "$signal" != KILL ] && [ "$kind" = start_up_box ]; then
        # The two later start-up messages were not shown: their texts went to stderr.
        check "$label: the later boxes never open" grep -q "Brak pliku tekstury tekstura3.bmp" "$scratch/stderr"
    fi
}

# SIGNAL once the boxes have closed: the program's own handling is back
# and the signal ends the demo as it would without any box.
signal_after_boxes() {
    local signal=$1 main= n
    local label="SIG$signal after the start-up boxes closed"
    start_demo "$empty"
    for n in 1 2 3; do
        answer_box Orvex "$label: box $n" || break
    done
    if ! wait_until 20 found_window "$demo_caption" main; then
        echo "FAIL $label: the window never showed; stderr: $(cat "$scratch/stderr")"
        failures=$((failures + 1))
        stop_demo
        return
    fi
    kill "-$signal" "$demo_pid"
    # A process with its GL threads may take seconds to go on a busy machine.
    check "$label: the demo ends" wait_until 15 demo_ended
    end_demo_within 1
    ended_in_order_or_cut "$label" "$signal"
}

# SIGNAL MODE: keys at the highest rate the server takes, two seconds of
# them while the demo is stopped (MODE stopped: then it is continued), or
# while it runs (live); then the signal, once.
signal_in_flood() {
    local signal=$1 mode=$2 main= flood_pid=
    local label="one SIG$1 after a backlog of input"
    [ "$mode" = live ] && label="one SIG$1 during a flood of input"
    start_demo "$textured"
    if ! wait_until 20 found_window "$demo_caption" main; then
        echo "FAIL $label: the demo never showed; stderr: $(cat "$scratch/stderr")"
        failures=$((failures + 1))
        stop_demo
        return
    fi
    xdotool windowfocus "$main"
    if [ "$mode" = stopped ]; then
        kill -STOP "$demo_pid"
        echo "     keys sent while stopped: $("$X_FLOOD" 2 key n)"
        kill -CONT "$demo_pid"
    else
        "$X_FLOOD" 4 key n >/dev/null &
        flood_pid=$!
        sleep 1
    fi
    local start=$SECONDS
    kill "-$signal" "$demo_pid"
    # A process with its GL threads may take seconds to go on a busy machine.
    check "$label: the demo ends" wait_until 15 demo_ended
    echo "     ended after about $((SECONDS - start)) s"
    end_demo_within 1
    ended_in_order_or_cut "$label" "$signal"
    stop_demo
    # The flood ends by itself within its four seconds.
    [ -n "$flood_pid" ] && reap "$flood_pid" 6
}

for signal in TERM INT HUP KILL; do
    signal_at_box "$signal" start_up_box Orvex
    signal_at_box "$signal" help_box TOrvex
done
for signal in TERM INT HUP; do
    signal_after_boxes "$signal"
done
for signal in TERM HUP; do
    signal_in_flood "$signal" stopped
done
signal_in_flood TERM live
[ "$failures" -eq 0 ]
