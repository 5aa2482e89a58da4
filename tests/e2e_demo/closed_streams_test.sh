#!/usr/bin/env bash
# The real demo started with standard input, output or error closed, in a
# folder without textures: each missing texture still gets its box and its
# report line, the window opens with the descriptor open on /dev/null, and
# Esc ends the demo with status 0. A closed descriptor left for the X
# connection to take would get the report lines written into the protocol
# stream, and the demo would hang.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER (unused here)
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"
source "$(dirname "$0")/private_server.sh"
start_server

folder="$scratch/empty"
mkdir "$folder"

# Starts the demo in FOLDER with DESCRIPTOR closed; stderr, where open,
# goes to $scratch/stderr.
start_demo_without() {  # FOLDER DESCRIPTOR
    : >"$scratch/stderr"
    case $2 in
        0) (cd "$1" && exec "$DEMO" 2>"$scratch/stderr" 0<&-) & ;;
        1) (cd "$1" && exec "$DEMO" 2>"$scratch/stderr" 1>&-) & ;;
        2) (cd "$1" && exec "$DEMO" 2>&-) & ;;
    esac
    demo_pid=$!
}

run_without() {  # DESCRIPTOR
    local label="with descriptor $1 closed" main= n
    start_demo_without "$folder" "$1"
    for n in 1 2 3; do
        answer_box Orvex "$label: message box $n" || break
    done
    check "$label: the window opens" wait_until 20 found_window "$demo_caption" main
    check "$label: it is open on /dev/null" [ "$(readlink "/proc/$demo_pid/fd/$1")" = /dev/null ]
    if [ -n "$main" ]; then
        type_keys "$main" Escape
        end_demo_within 15
        check "$label: Esc ends the demo with status 0 (it was $demo_status)" [ "$demo_status" -eq 0 ]
    fi
    if [ "$1" != 2 ]; then
        check "$label: the report lines reach stderr" grep -q "orvex: cannot load tekstura3.bmp" "$scratch/stderr"
    fi
    stop_demo
}

run_without 0
run_without 1
run_without 2
[ "$failures" -eq 0 ]
