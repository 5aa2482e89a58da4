#!/usr/bin/env bash
# The demo with its default textures where no GL context can be had: an X
# server without GLX, or one that refuses the indirect context asked for.
# The failed steps say so in their boxes, and the demo runs all the same
# without rendering: its window and caption, F1, and Esc with status 0.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER CASE
#   CASE: no_glx (Xvfb without the GLX extension) or indirect
#   (LIBGL_ALWAYS_INDIRECT=1, which Xvfb refuses)
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"
source "$(dirname "$0")/private_server.sh"

case $6 in
no_glx) start_server -extension GLX; boxes=2 ;;  # pixel format, then the context
indirect) start_server; export LIBGL_ALWAYS_INDIRECT=1; boxes=1 ;;  # the context
*) echo "unknown case $6"; exit 2 ;;
esac

folder="$scratch/run"
mkdir "$folder"
cp "$5"/tekstura1.bmp "$5"/tekstura2.bmp "$5"/tekstura3.bmp "$folder"/
start_demo "$folder"

for n in $(seq "$boxes"); do
    answer_box Orvex "step message $n" || break
done

main=
check "the window opens with a caption without a GL version" \
    wait_until 20 found_window 'Orvex, OpenGL ,   F1 - Pomoc' main
check "no further message box" [ -z "$(window_named Orvex)" ]
if [ -n "$main" ]; then
    type_keys "$main" F1
    answer_box TOrvex "the help box"
    type_keys "$main" Escape
    check "Esc ends the demo" wait_until 15 demo_ended
fi
if demo_ended && [ -n "$demo_pid" ]; then
    end_demo_within 1
    check "with status 0 (it was $demo_status)" [ "$demo_status" -eq 0 ]
fi
check "and no X error on stderr" sh -c "! grep -q 'X Error' '$scratch/stderr'"
[ "$failures" -eq 0 ] || { echo "stderr:"; cat "$scratch/stderr"; exit 1; }
