#!/usr/bin/env bash
# orvex-demo.exe under wine in a folder without its textures: a box for each
# missing file, in the order 1, 2, 3, each with its text and dismissed with
# Return; then the window opens all the same, untextured.
# Arguments: DEMO WIN_WINDOWS HOST_BUILD
set -u
DEMO=$1 WIN_WINDOWS=$2 HOST=$3
source "$(dirname "$0")/wine_driver.sh"

folder="$scratch/empty"
mkdir "$folder"
start_demo "$folder"

# The loader's boxes carry the application's title.
for n in 1 2 3; do
    box=
    if ! wait_until 30 found_window Orvex box; then
        echo "FAIL message box $n never showed; stderr:"
        cat "$scratch/stderr"
        break
    fi
    line=$(win_line Orvex)
    win_text "${line%% *}" >"$scratch/box$n.txt"
    check "message box $n says tekstura$n.bmp is missing" grep -qxF "Brak pliku tekstury tekstura$n.bmp" "$scratch/box$n.txt"
    box_gone() { [ "$(window_named Orvex)" != "$box" ] || [ "$(win_line Orvex)" != "$line" ]; }
    dismissed() {
        type_keys "$box" Return
        wait_until 2 box_gone
    }
    check "Return dismisses it" wait_until 15 dismissed
done

main=
check "the window opens with its caption" wait_until 30 found_window "$caption" main
check "no fourth message box" [ -z "$(window_named Orvex)" ]
if [ -n "$main" ] && read_client; then
    first=$(shot first)
    check "the untextured cube turns" changes_from "$first"
    check "  and shows no texture colours" [ "$("$PPM_PROBE" colourful "$(shot later)")" -lt 100 ]
    type_keys "$main" Escape
    check "Esc ends the demo" wait_until 15 demo_ended
fi
[ "$failures" -eq 0 ]
