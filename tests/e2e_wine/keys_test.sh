#!/usr/bin/env bash
# orvex-demo.exe under wine with the default textures: its window and
# caption, its picture against the Linux demo's picture of the same state,
# every key of the demo (each picture again against the Linux demo's),
# Enter, the help box of F1 and the end on Esc.
# Arguments: DEMO WIN_WINDOWS HOST_BUILD
set -u
DEMO=$1 WIN_WINDOWS=$2 HOST=$3
source "$(dirname "$0")/wine_driver.sh"

start_demo_with_textures

main=
if ! wait_until 30 found_window "$caption" main; then
    echo "FAIL the window with the caption \"Orvex, OpenGL ...,   F1 - Pomoc\" never showed; stderr:"
    cat "$scratch/stderr"
    exit 1
fi
echo "ok   window $(window_line "$main")"
read -r _ x y width height _ <<<"$(window_line "$main")"
check "placed at 193,179 with the outer size 870x500" [ "$x $y $width $height" = "193 179 870 500" ]
check "Windows knows the window by its caption" read_client
echo "     client area $client_w x $client_h at $client_x,$client_y"

first=$(shot first)
check "the picture turns by itself" changes_from "$first"

# A press stops the spin; '=' and '-' set the lights up again at the view
# where it stopped, so that the picture depends on the number of ticks
# only: the Linux demo draws the frame of that state.
check "the pointer reaches the window" point_at 0 0
xdotool mousedown 1
stopped=$(settled_shot stopped)
check "a press stops the spin" [ -n "$stopped" ]
type_keys "$main" equal minus
sleep 0.5
start=$(settled_shot start)
most_ticks=$(((SECONDS - started_at + 2) * 100))
ticks=
# Both builds draw with the same Mesa, but their depth buffers differ: 16
# bits under wine, as the form asks, and 32 from GLX, which SDL takes for
# its least of 16. Where two faces meet, either may win a pixel of the
# seam: a few dozen such pixels are allowed, every other is within 1 level.
close_to_linux() {
    local result off
    result=$(cd "$folder" && DEMO_MATCH_BEST="$scratch/linux.ppm" "$DEMO_MATCH" "$@")
    echo "     $result"
    read -r _ found _ _ _ off <<<"$result"
    [ -n "$off" ] && [ "$off" -le "${SEAM_PIXELS:-60}" ] && ticks=$found
}
check "the start-up picture is the Linux demo's of the same state" close_to_linux "$start" 0 "$most_ticks"
[ -n "$ticks" ] || { echo "FAIL no state to compare the keys in"; exit 1; }
# After each key the picture is the Linux demo's frame after the same keys
# from the same state. Some keys change nothing to be seen in this view
# (smoothing and blending of opaque faces with Mesa's software renderer,
# the spot light outside the faces in view, the black lights): for them the
# picture must stay as it was, as it does on Linux. Keys are Windows key
# codes for demo_match, X key names for xdotool.
pressed=()
press_and_compare() {  # LABEL X_KEY KEY_CODE changes|stays
    local before picture attempt
    before=$(shot before)
    type_keys "$main" "$2"
    pressed+=("$3")
    for attempt in 1 2 3 4 5; do
        sleep 0.3
        picture=$(settled_shot key) || continue
        close_to_linux "$picture" "$ticks" "$ticks" "${pressed[@]}" >/dev/null && break
    done
    check "$1, as the Linux demo's picture" close_to_linux "$picture" "$ticks" "$ticks" "${pressed[@]}"
    if [ "$4" = changes ]; then
        check "  the picture changed" differs "$before" "$picture"
    else
        check "  the picture stayed" same_pictures "$before" "$picture"
    fi
}
press_and_compare "T takes the textures off" t 84 changes
untextured=$(shot untextured)
check "  and the cube shows no texture colours" [ "$("$PPM_PROBE" colourful "$untextured")" -lt 100 ]
press_and_compare "T puts them back" t 84 changes
press_and_compare "N shows the blue room" n 78 changes
press_and_compare "M whitens it with fog" m 77 changes
press_and_compare "M takes the fog off" m 77 changes
press_and_compare "N takes the room off" n 78 changes
press_and_compare "A switches smoothing on" a 65 stays
press_and_compare "B switches blending off" b 66 stays
press_and_compare "B switches it on" b 66 stays
press_and_compare "A switches smoothing off" a 65 stays
press_and_compare "0 switches light 0 on" 0 48 changes
press_and_compare "0 switches it off" 0 48 changes
press_and_compare "1 switches light 1 off" 1 49 changes
press_and_compare "4 switches the spot light off" 4 52 stays
press_and_compare "= brightens the ambient light and sets lights 1 and 4 up again" equal 187 changes
press_and_compare "- darkens it" minus 189 changes
for digit in 2 3 5 6 7; do
    press_and_compare "$digit switches a black light" "$digit" $((48 + digit)) stays
done
xdotool mouseup 1

# Enter maximises to the whole screen and restores.
read -r screen_w screen_h <<<"$(xdotool getdisplaygeometry)"
maximised_now() { read_client && [ "$maximised" = 1 ]; }
restored_now() { read_client && [ "$maximised" = 0 ] && [ "$client_w $client_h" = "$restored_size" ]; }
restored_size="$client_w $client_h"
type_keys "$main" Return
check "Enter maximises the window" wait_until 10 maximised_now
check "  to the screen's width" [ "$client_w" -eq "$screen_w" ]
picture=$(settled_shot maximised)
check "  and draws the whole client area" [ "$(lit "$picture" | cut -d' ' -f1)" -gt 100000 ]
type_keys "$main" Return
check "Enter restores it" wait_until 10 restored_now

# F1: the help box, owned by the window, which it disables meanwhile.
type_keys "$main" F1
box=
gl_version=$(window_line "$main" | sed -n 's/.*Orvex, OpenGL \(.*\),   F1 - Pomoc$/\1/p')
if check "F1 shows the help box TOrvex" wait_until 20 found_window TOrvex box; then
    box_line=$(win_line TOrvex)
    check "  and Windows knows it" [ -n "$box_line" ]
    read_client
    check "  the main window is disabled while it is open" [ "$enabled" = 0 ]
    win_text "${box_line%% *}" >"$scratch/box.txt"
    # The box's controls: the icon, the OK button and the text, one line of
    # it per line of the file.
    help=$(awk '/^Orvex 1.1$/,/^T - Teksturowanie$/' "$scratch/box.txt")
    glu_line=$(sed -n 4p <<<"$help")
    check "  it names the GLU version" grep -q "^GLU, wersja ." <<<"$glu_line"
    wanted=$(printf '%s\n' "Orvex 1.1" "" "OpenGL, wersja $gl_version" "$glu_line" "" \
        "+/- - Jasność światła otoczenia" "strzałki - ruch obiektu" "" "Q - Animacja" \
        "B - Alpha blending" "A - Antyaliasing" "M - Mgła" "N - Nieruchomy pokój" "T - Teksturowanie")
    check "  its text is the help text in Polish, line by line" [ "$help" = "$wanted" ]
    check "  with a single button, OK" [ "$(grep -cx OK "$scratch/box.txt")" -eq 1 ]
    box_gone() { [ -z "$(window_named TOrvex)" ]; }
    dismissed() {
        type_keys "$box" Return
        wait_until 2 box_gone
    }
    check "Return dismisses it" wait_until 15 dismissed
    enabled_again() { read_client && [ "$enabled" = 1 ]; }
    check "  and the main window is enabled again" wait_until 10 enabled_again
    [ "$failures" -eq 0 ] || cat "$scratch/box.txt"
fi

check "the demo still runs" demo_running
esc_ends_with_status_0 "$main"
[ "$failures" -eq 0 ]
