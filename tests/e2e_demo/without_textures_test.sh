#!/usr/bin/env bash
# The real demo started in an empty folder: one message box for each
# missing texture, each dismissed with Enter, and then the window opens
# all the same.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER (unused here)
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"

folder="$scratch/empty"
mkdir "$folder"
start_demo "$folder"

# The loader's boxes carry the application's title.
for n in 1 2 3; do
    answer_box Orvex "message box $n" || break
done

main=
check "the window opens with its caption" wait_until 20 found_window "$demo_caption" main
check "no fourth message box" [ -z "$(window_named Orvex)" ]
if [ -n "$main" ]; then
    check "the untextured cube turns" turns_by_itself "$main"
    check "and shows no texture colours" [ "$(colourful_in "$main")" -lt 100 ]
    type_keys "$main" Escape
    check "Esc ends the demo" wait_until 15 demo_ended
fi
[ "$failures" -eq 0 ]
