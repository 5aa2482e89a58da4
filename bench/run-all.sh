#!/usr/bin/env bash
# Runs every benchmark program of a build one after another (on the
# display the caller provides), shows their output and keeps it in
# BENCH_DIR/log for bench/table.sh. A program that fails is named in the
# log; the others still run. Exits non-zero when any failed. The programs
# of a Windows build run under wine, inside tools/wine-session.sh. Each
# runs in its own folder, where the build puts the files it reads (the
# demo's textures beside the programs that draw the demo).
#   bench/run-all.sh BENCH_DIR   (e.g. build/bench)
set -uo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 BENCH_DIR (a build's bench folder)" >&2
    exit 2
fi
dir=$1
log=$dir/log
: >"$log"

failed=0
for program in $(find "$dir" -type f -executable -name 'bench_*' | sort); do
    name=$(basename "$program")
    echo "== $name" | tee -a "$log"
    folder=$(dirname "$program")
    case $program in
    *.exe) (cd "$folder" && wine "./$name") 2>&1 | tr -d '\r' | tee -a "$log" ;;
    *) (cd "$folder" && "./$name") 2>&1 | tee -a "$log" ;;
    esac
    status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ]; then
        printf 'BENCH-FAILED\t%s\t%s\n' "$name" "$status" | tee -a "$log"
        failed=1
    fi
done
exit $failed
