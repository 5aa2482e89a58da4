# Shared steps of the demo's end-to-end tests, sourced by each of them. The
# caller sets DEMO, XSHOT, X_WINDOWS and PPM_PROBE to the programs' paths.
# Every step polls with a deadline; everything started here is ended by pid.

DEMO=$(realpath "$DEMO") XSHOT=$(realpath "$XSHOT") X_WINDOWS=$(realpath "$X_WINDOWS") PPM_PROBE=$(realpath "$PPM_PROBE")
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
demo_pid=
scratch=$(mktemp -d)
# The main window's caption, as an extended regex, the GL version inside.
demo_caption='Orvex, OpenGL .+,   F1 - Pomoc'

# The message boxes run in a child process of the demo.
stop_demo_children() {
    local child
    for child in $(ps -o pid= --ppid "$demo_pid"); do
        kill -KILL "$child" 2>/dev/null || true
    done
}
stop_demo() {
    if [ -n "$demo_pid" ] && kill -0 "$demo_pid" 2>/dev/null; then
        stop_demo_children
        reap "$demo_pid" 0 || true
    fi
    demo_pid=
}
finish() {
    stop_demo
    rm -rf "$scratch"
}
trap finish EXIT

# Polls CONDITION... every 0.1 s until it holds or SECONDS pass.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# Starts the demo in FOLDER with ARGUMENTS, its stderr kept in $scratch/stderr.
start_demo() {  # FOLDER ARGUMENTS...
    local folder=$1
    shift
    (cd "$folder" && exec "$DEMO" "$@" 2>"$scratch/stderr") &
    demo_pid=$!
}

# The shown window whose whole name matches the extended regex, as its id.
window_named() {
    "$X_WINDOWS" | awk -v pattern="^$1\$" '{
        name = $0; for (i = 1; i <= 5; i++) sub(/^[^ ]* /, "", name)
        if (name ~ pattern) { print $1; exit }
    }'
}
window_line() { "$X_WINDOWS" | awk -v id="$1" '$1 == id'; }
window_shown() { [ -n "$(window_line "$1")" ]; }
window_gone() { ! window_shown "$1"; }
found_window() {  # PATTERN VARIABLE
    local id
    id=$(window_named "$1")
    [ -n "$id" ] && printf -v "$2" '%s' "$id"
}

# Gives the window the keyboard focus (no window manager does it for us),
# waits until the server says it has it, and types the keys.
type_keys() {
    local window=$1
    shift
    xdotool windowfocus "$window" 2>/dev/null
    wait_until 20 sh -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = \"$(($window))\" ]" || true
    xdotool key "$@"
}

# The Polish letters an ImGui example's panel font lacks, as it says on
# stdout ("font lacks LETTERS"): "nothing" where it has them all.
letters_lacking() { awk '$1 == "font" && $2 == "lacks" { print $3 }' "$scratch/stdout"; }

shot() { "$XSHOT" -w "$1" "$scratch/$2.ppm" && echo "$scratch/$2.ppm"; }
pixel_of() { "$PPM_PROBE" pixel "$(shot "$1" pixel)" "$2" "$3"; }
colourful_in() { "$PPM_PROBE" colourful "$(shot "$1" colourful)"; }

# SDL shows each message box from a child process of the demo, and the X
# server may give the next box the id of the last one: a box is dismissed
# when its window is gone or the demo's children have changed.
demo_children() { ps -o pid= --ppid "$demo_pid" | tr -d ' ' | tr '\n' ' '; }
box_dismissed() {  # WINDOW CHILDREN_WHEN_SHOWN
    window_gone "$1" || [ "$(demo_children)" != "$2" ]
}
# Dismisses the box with Enter and waits until it is gone. A box just
# mapped may not take the focus yet and lose the key: Enter is typed again
# each second, for ten seconds at the most.
dismiss_box() {
    local children attempt
    children=$(demo_children)
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        type_keys "$1" Return
        wait_until 1 box_dismissed "$1" "$children" && return 0
    done
    return 1
}

# Waits for the box titled TITLE and answers it with Enter; false when it
# never showed.
answer_box() {  # TITLE LABEL
    local box=
    if ! wait_until 20 found_window "$1" box; then
        echo "FAIL $2 never showed"
        failures=$((failures + 1))
        return 1
    fi
    echo "ok   $2 shows: $(window_line "$box")"
    check "Enter dismisses $2" dismiss_box "$box"
}

# The window's picture changes without any input.
turns_by_itself() {
    local first
    first=$(shot "$1" first)
    picture_moved() { [ "$("$PPM_PROBE" differ "$first" "$(shot "$1" later)")" -gt 0 ]; }
    wait_until 10 picture_moved "$1"
}

demo_running() { kill -0 "$demo_pid" 2>/dev/null; }
demo_ended() { ! demo_running; }

# Waits at most SECONDS for the background process PID to end, kills it
# when it has not, and returns its exit status (137 once killed): no wait
# of these tests lasts without end.
reap() {  # PID SECONDS
    local pid=$1
    process_gone() { ! kill -0 "$pid" 2>/dev/null; }
    wait_until "$2" process_gone || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Lets the demo end within SECONDS and keeps its exit status in
# demo_status; a demo still running then is ended by force (137).
demo_status=
end_demo_within() {  # SECONDS
    if ! wait_until "$1" demo_ended; then
        stop_demo_children
    fi
    reap "$demo_pid" 1
    demo_status=$?
    demo_pid=
}

# Types Esc into the window and checks that the program (NAME, the demo by
# default) ends with status 0.
esc_ends_with_status_0() {  # WINDOW [NAME]
    local name=${2:-demo}
    type_keys "$1" Escape
    if wait_until 15 demo_ended; then
        end_demo_within 1
        check "Esc ends the $name with status 0 (it was $demo_status)" [ "$demo_status" -eq 0 ]
    else
        echo "FAIL Esc did not end the $name"
        failures=$((failures + 1))
    fi
}
