#!/usr/bin/env bash
# The Dear ImGui example as a user runs it: its panel shows over the
# turning scene in a font that has the Polish letters, a drag of the
# ambient light's slider brightens the scene, a drag that starts on the
# panel leaves the scene where it is while one on the scene moves it, and
# Esc ends it.
# Arguments: EXAMPLE XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"

# The example's background, 0x00503820, and ImGui's panel over it.
BACKGROUND="32 56 80"
PANEL="16 17 19"

# Where the example says a control lies: "LEFT TOP WIDTH HEIGHT".
control() { awk -v name="$1" '$1 == "control" && $2 == name { print $3, $4, $5, $6 }' "$scratch/stdout"; }
layout_told() { [ -n "$(control panel)" ]; }

# The mean of a measure over five shots taken a fifth of a second apart,
# so that the turning cube's pose counts little.
mean_of_shots() {  # WINDOW PROBE-QUESTION ARGS...
    local window=$1 question=$2 total=0 i value
    shift 2
    for i in 1 2 3 4 5; do
        value=$("$PPM_PROBE" "$question" "$(shot "$window" "m$i")" "$@")
        total=$((total + value))
        sleep 0.2
    done
    echo $((total / 5))
}

# A drag with BUTTON from one client point to another, in steps, so that
# ImGui's frames see the pointer on its way.
drag() {  # WINDOW BUTTON X0 Y0 X1 Y1
    local window=$1 button=$2 x0=$3 y0=$4 x1=$5 y1=$6 step
    xdotool mousemove --window "$window" "$x0" "$y0"
    sleep 0.2
    xdotool mousedown "$button"
    sleep 0.2
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --window "$window" $((x0 + (x1 - x0) * step / 10)) $((y0 + (y1 - y0) * step / 10))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup "$button"
    sleep 0.3
}

(exec "$DEMO" >"$scratch/stdout" 2>"$scratch/stderr") &
demo_pid=$!
main=
check "the window opens" wait_until 20 found_window 'Orvex, OpenGL .+' main
check "the example tells where its controls lie" wait_until 20 layout_told
if [ -n "$main" ] && layout_told; then
    read -r px py pw ph <<<"$(control panel)"
    read -r ax ay aw ah <<<"$(control ambient)"
    panel_pixels() { "$PPM_PROBE" near "$(shot "$main" panel)" $PANEL "$px" "$py" "$pw" "$ph"; }
    # Asked again at every look: a new screenshot each time.
    panel_shows() { [ "$(panel_pixels)" -gt $((pw * ph / 3)) ]; }
    check "the panel's pixels show" wait_until 20 panel_shows
    check "the panel's font has every Polish letter (it lacks: $(letters_lacking))" [ "$(letters_lacking)" = nothing ]
    check "the scene turns beside the panel" turns_by_itself "$main"

    # The scene below the panel, all of its width.
    read -r width height <<<"$(xdotool getwindowgeometry "$main" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')"
    below=$((py + ph + 10))
    cube_brightness() { mean_of_shots "$main" mean 0 "$below" "$width" $((height - below)) $BACKGROUND; }
    dim=$(cube_brightness)
    drag "$main" 1 $((ax + aw / 5)) $((ay + ah / 2)) $((ax + aw + 40)) $((ay + ah / 2))
    bright=$(cube_brightness)
    echo "     the cube's brightness $dim before the slider's drag, $bright after"
    check "the ambient light's slider brightens the scene" [ "$bright" -gt $((dim + dim / 4 + 5)) ]

    where() { mean_of_shots "$main" centroid $BACKGROUND 0 "$below" "$width" $((height - below)); }
    before=$(where)
    # A right drag from an empty part of the panel: ImGui's.
    drag "$main" 3 $((px + pw - 20)) $((ay + ah + 12)) $((px + pw + 140)) $((ay + ah + 12))
    kept=$(where)
    # The same drag on the scene moves it to the right.
    drag "$main" 3 $((width / 2)) $((height - 60)) $((width / 2 + 160)) $((height - 60))
    moved=$(where)
    echo "     scene's x $before, $kept after a drag from the panel, $moved after one on the scene"
    check "a drag from the panel leaves the scene in place" [ $((kept - before)) -lt 30 -a $((before - kept)) -lt 30 ]
    check "a drag on the scene moves it" [ "$moved" -gt $((kept + 80)) ]

    type_keys "$main" Escape
    check "Esc ends the example" wait_until 15 demo_ended
fi
[ "$failures" -eq 0 ]
