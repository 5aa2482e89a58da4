#!/usr/bin/env bash
# The Dear ImGui example on a core-profile form: ImGui's OpenGL 3 back-end
# draws its panel in the GL 3.3 core context over the form's own clear, in
# a font that has the Polish letters of its labels, and Esc ends it with
# status 0.
# Arguments: EXAMPLE XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
source "$(dirname "$0")/demo_driver.sh"

# ImGui's panel, over the background's first grey (0.15).
PANEL="16 17 19"
BACKGROUND="38 38 38"

control() { awk -v name="$1" '$1 == "control" && $2 == name { print $3, $4, $5, $6 }' "$scratch/stdout"; }
layout_told() { [ -n "$(control panel)" ] && [ -n "$(control brightness)" ]; }

(exec "$DEMO" >"$scratch/stdout" 2>"$scratch/stderr") &
demo_pid=$!
main=
check "the window opens" wait_until 20 found_window 'Orvex ImGui core: GL 3\.3' main
check "the example tells where its controls lie" wait_until 20 layout_told
if [ -n "$main" ] && layout_told; then
    read -r px py pw ph <<<"$(control panel)"
    panel_shows() { [ "$("$PPM_PROBE" near "$(shot "$main" panel)" $PANEL "$px" "$py" "$pw" "$ph")" -gt $((pw * ph / 3)) ]; }
    check "the panel's pixels show" wait_until 20 panel_shows
    check "the panel's font has every Polish letter (it lacks: $(letters_lacking))" [ "$(letters_lacking)" = nothing ]
    below=$((py + ph + 20))
    background() { pixel_of "$main" 20 "$below"; }
    check "the background shows below the panel" [ "$(background)" = "$BACKGROUND" ]
    esc_ends_with_status_0 "$main" example
fi
[ "$failures" -eq 0 ]
