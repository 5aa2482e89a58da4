#!/usr/bin/env bash
# The core-profile ImGui example where DejaVu Sans is not installed (its
# folder hidden under an empty one, in a mount namespace of the example's
# own): it says so on stderr, runs with ImGui's own font, which lacks the
# Polish letters and says so too, and Esc ends it with status 0. Skipped
# where the system lets no user namespace be made.
# Arguments: EXAMPLE XSHOT X_WINDOWS PPM_PROBE
set -u
DEMO=$1 XSHOT=$2 X_WINDOWS=$3 PPM_PROBE=$4
FONTS=/usr/share/fonts/truetype/dejavu
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "skipped: no user namespace can be made here (unshare)"
    exit 77
fi
source "$(dirname "$0")/demo_driver.sh"

told() { [ -n "$(letters_lacking)" ]; }

# unshare and sh exec the example in turn: demo_pid is the example's.
(exec unshare --user --map-root-user --mount sh -c 'mount -t tmpfs none "$0" && exec "$1"' "$FONTS" "$DEMO" \
    >"$scratch/stdout" 2>"$scratch/stderr") &
demo_pid=$!
main=
check "the window opens" wait_until 20 found_window 'Orvex ImGui core: GL 3\.3' main
check "the example tells which letters its font lacks" wait_until 20 told
if [ -n "$main" ] && told; then
    lacking=$(letters_lacking)
    check "ImGui's own font lacks ś and ł (it lacks: $lacking)" [ -z "${lacking##*ś*}" -a -z "${lacking##*ł*}" ]
    check "stderr names the missing font" grep -q "DejaVuSans.ttf is missing" "$scratch/stderr"
    esc_ends_with_status_0 "$main" example
fi
[ "$failures" -eq 0 ]
