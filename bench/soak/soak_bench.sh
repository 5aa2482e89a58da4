#!/usr/bin/env bash
# The demo and the bare program (soak_bare) each under the same soak of
# input (bench/soak/soak.sh) for SECONDS, 600 unless given here or in
# ORVEX_SOAK_SECONDS: their resident size over time and one BENCH-ROW line
# of their peaks.
# Arguments: DEMO BARE TEXTURES_FOLDER [SECONDS]
set -uo pipefail
demo=$1 bare=$2 textures=$3 seconds=${4:-${ORVEX_SOAK_SECONDS:-600}}
here=$(dirname "$0")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$textures"/tekstura1.bmp "$textures"/tekstura2.bmp "$textures"/tekstura3.bmp "$folder"/
# Ten samples in a soak, none further apart than a minute.
sample=$((seconds / 10 > 60 ? 60 : (seconds / 10 > 0 ? seconds / 10 : 1)))

# The soak's output of PROGRAM, each line after its label; "peak KB" last.
soak() {
    local label=$1
    shift
    "$here/soak.sh" "$@" "$folder" "$seconds" "$sample" | sed "s/^/$label /"
}

demo_out=$(soak demo "$demo" 'F1 - Pomoc') || exit 1
bare_out=$(soak bare "$bare" 'soak bare') || exit 1
printf '%s\n%s\n' "$demo_out" "$bare_out"
peak_mb() { awk -v label="$1" '$1 == label && $2 == "peak" {print int($3 / 1024)}' <<<"$2"; }
demo_mb=$(peak_mb demo "$demo_out")
bare_mb=$(peak_mb bare "$bare_out")
if [ -z "$demo_mb" ] || [ -z "$bare_mb" ]; then
    echo "soak: a program gave no peak" >&2
    exit 1
fi
printf 'BENCH-ROW\tsoak %ss of drags, keys, wheel: peak RSS\t%s\tbare SDL2 + GL program\t%s\tMB\n' \
    "$seconds" "$demo_mb" "$bare_mb"
