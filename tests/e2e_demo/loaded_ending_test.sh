#!/usr/bin/env bash
# The demo's ending under load: with one busy process per core, the
# no-context cases (which end right after their boxes, the teardown racing
# what the X server still has to say about the windows) run RUNS times
# each, and every run must end on Esc with status 0.
# Arguments: DEMO XSHOT X_WINDOWS PPM_PROBE TEXTURES_FOLDER [RUNS]
set -u
runs=${6:-20}
here=$(dirname "$(realpath "$0")")

busy=()
end_load() {
    local pid
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    busy=()
}
trap end_load EXIT
# Bounded: a load left behind by a killed test ends by itself.
for _ in $(seq "$(nproc)"); do
    timeout 600 sh -c 'while :; do :; done' &
    busy+=($!)
done

failures=0
for case in indirect no_glx; do
    failed=0
    for run in $(seq "$runs"); do
        if ! output=$("$here/no_context_test.sh" "$1" "$2" "$3" "$4" "$5" "$case" 2>&1); then
            failed=$((failed + 1))
            echo "FAIL $case, run $run:"
            echo "$output" | sed 's/^/    /'
        fi
    done
    if [ "$failed" -eq 0 ]; then
        echo "ok   $case ends with status 0 in $runs runs of $runs under load"
    else
        echo "FAIL $case failed $failed runs of $runs under load"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
