#!/usr/bin/env bash
# One program under a soak of steady input through the X server for
# SECONDS: rounds of a drag, a key and a wheel step, the same seeded
# sequence for every program. Prints the resident size every SAMPLE
# seconds ("rss SECONDS KB") and at the end "peak KB" and "rounds N";
# then ends the program with Esc.
# Arguments: PROGRAM WINDOW_NAME FOLDER SECONDS [SAMPLE]
#   FOLDER: the working folder the program runs in (its textures).
# SOAK_KEYS, when set, is the list of keys to press in place of all the
# demo's state keys (e.g. SOAK_KEYS="0 1 2 3 4 5 6 7": the lights alone).
set -u
program=$1 name=$2 folder=$3 seconds=$4 sample=${5:-10}
pid=
finish() { [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; }
trap finish EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
window=
found_window() { window=$(xdotool search --name "$name" 2>/dev/null | head -1); [ -n "$window" ]; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$pid/status"; }

(cd "$folder" && exec "$program") &
pid=$!
deadline=$(($(now_ms) + 20000))
until found_window; do
    if [ "$(now_ms)" -ge "$deadline" ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "soak: $program never showed a window named $name" >&2
        exit 1
    fi
    sleep 0.05
done
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# The keys every program answers the same way: the lights 0-7, smoothing,
# blending, fog, the room, texturing, the ambient light up and down.
read -r -a keys <<<"${SOAK_KEYS:-0 1 2 3 4 5 6 7 a b m n t equal minus}"
RANDOM=23
start=$(now_ms)
next_sample=0
rounds=0
while :; do
    elapsed=$(($(now_ms) - start))
    if [ "$elapsed" -ge "$next_sample" ]; then
        echo "rss $((next_sample / 1000)) $(rss_kb)"
        next_sample=$((next_sample + sample * 1000))
    fi
    [ "$elapsed" -ge $((seconds * 1000)) ] && break
    x=$((100 + RANDOM % 600)) y=$((100 + RANDOM % 300))
    dx=$((RANDOM % 81 - 40)) dy=$((RANDOM % 81 - 40))
    key=${keys[RANDOM % ${#keys[@]}]}
    wheel=$((4 + RANDOM % 2))
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 \
        mousemove --window "$window" $((x + dx / 2)) $((y + dy / 2)) \
        mousemove --window "$window" $((x + dx)) $((y + dy)) mouseup 1 \
        key "$key" click "$wheel"
    rounds=$((rounds + 1))
done
echo "peak $(peak_kb)"
echo "rounds $rounds"
# Esc ends either program the ordinary way, so that a tool around it
# (heaptrack) sees the whole run.
xdotool key Escape
deadline=$(($(now_ms) + 30000))
while kill -0 "$pid" 2>/dev/null && [ "$(now_ms)" -lt "$deadline" ]; do
    sleep 0.1
done
