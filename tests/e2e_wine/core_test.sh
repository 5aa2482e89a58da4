#!/usr/bin/env bash
# orvex-example-core.exe under wine, whose WGL gives llvmpipe's core
# contexts: --print-context prints the line of a context that meets the
# request (GL 3.3 or later, core, 4 samples, 8 stencil bits, a debug
# context) and ends with status 0, the marker it sends through GL's debug
# output on stderr; run plainly, its client area shows the
# triangle at the centre, it turns, and Esc ends it with status 0.
# Arguments: EXAMPLE WIN_WINDOWS HOST_BUILD
set -u
DEMO=$1 WIN_WINDOWS=$2 HOST=$3
source "$(dirname "$0")/wine_driver.sh"

BACKGROUND="20 24 40"
pattern='^context: GL ([0-9]+)\.([0-9]+) core, samples 4, depth ([0-9]+), stencil 8, srgb [01], debug 1$'

status=0
wine "$DEMO" --print-context >"$scratch/context" 2>"$scratch/context.err" || status=$?
check "--print-context ends with status 0 (it was $status)" [ "$status" -eq 0 ]
line=$(tr -d '\r' <"$scratch/context")
echo "     $line"
if [[ $line =~ $pattern ]]; then
    check "GL 3.3 or later, 24 depth bits or more" \
        [ $((BASH_REMATCH[1] * 10 + BASH_REMATCH[2])) -ge 33 -a "${BASH_REMATCH[3]}" -ge 24 ]
else
    echo "FAIL the line is not that of a GL 3.3 core context with 4 samples, 8 stencil bits and debug"
    failures=$((failures + 1))
fi
check "the debug marker reaches the form" grep -q 'gl debug: .*orvex-example-core: debug output reaches the form' \
    "$scratch/context.err"

folder="$scratch/run"
mkdir "$folder"
start_demo "$folder"
caption='Orvex core: GL 3\.3'
main=
check "the window opens" wait_until 30 found_window "$caption" main
if [ -n "$main" ] && read_client; then
    centre_drawn() { [ "$("$PPM_PROBE" pixel "$(shot centre)" $((client_w / 2)) $((client_h / 2)))" != "$BACKGROUND" ]; }
    corner_clear() { [ "$("$PPM_PROBE" pixel "$(shot corner)" 2 2)" = "$BACKGROUND" ]; }
    check "the triangle shows at the centre" wait_until 20 centre_drawn
    check "the corner shows the background" wait_until 20 corner_clear
    first=$(shot first)
    check "the triangle turns" changes_from "$first"
    esc_ends_with_status_0 "$main" example
fi
[ "$failures" -eq 0 ]
