#!/bin/sh
# Builds the texture fuzz targets with clang in build-fuzz and runs them
# side by side, each for SECONDS, starting from the generated test pictures
# of its format and the corpus kept from earlier runs. Exits non-zero when
# a target finds a crash, a leak or undefined behaviour; the input that
# caused it is left in build-fuzz/findings/, each target's output in
# build-fuzz/logs/. JOBS in the environment bounds the build's parallel
# jobs and the targets that run at once (all processors without it).
# Usage: tools/fuzz.sh SECONDS
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 SECONDS" >&2
    exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
readers="bmp jpeg png tga"

cmake -S "$root" -B "$build" -DORVEX_FUZZ=ON -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF -DORVEX_BUILD_DEMO=OFF -DORVEX_BUILD_EXAMPLES=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Each target as PROGRAM:SEEDS: the readers' own, the Windows JPEG and
# PNG readers' walks of the files, our own PNG decoder held to libpng's
# answers and its inflater held to zlib's, which start from the same seeds,
# and each reader on bytes that a second thread changes while it decodes
# them.
targets="texture_bmp:bmp texture_jpeg:jpeg texture_png:png texture_tga:tga jpeg_markers:jpeg png_chunks:png
         png_own_decoder:png inflate:png concurrent_bmp:bmp concurrent_jpeg:jpeg concurrent_png:png concurrent_tga:tga"
programs=""
for target in $targets; do
    programs="$programs fuzz_${target%%:*}"
done
# shellcheck disable=SC2086 # one word a target
cmake --build "$build" --target $programs orvex_testpictures -j "$jobs"

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
mkdir -p "$seeds/all" "$build/findings" "$build/logs"
for reader in $readers; do
    mkdir -p "$seeds/$reader"
done
"$build/tools/testpictures/orvex_testpictures" "$seeds/all" --large
for picture in "$seeds"/all/*; do
    case "$picture" in
        *.bmp) cp "$picture" "$seeds/bmp/" ;;
        *.png) cp "$picture" "$seeds/png/" ;;
        *.tga|*.TGA) cp "$picture" "$seeds/tga/" ;;
        *) cp "$picture" "$seeds/jpeg/" ;;
    esac
done

# The targets decode with the users' size policy, so one input may rightly
# take a 1 GiB picture and, for a progressive JPEG, 512 MiB of libjpeg's
# working memory beside it; a larger single block is a fault. The RSS
# limit adds the sanitizer's shadow and quarantine to both.
malloc_limit_mb=1088
rss_limit_mb=2560

# Side by side, JOBS at most at once, so that make test waits SECONDS once
# a round of JOBS targets, not once a target.
status=0
finish() {  # PID:NAME of the oldest running target
    pid=${1%%:*}
    name=${1#*:}
    if wait "$pid"; then
        echo "fuzz_$name: $(grep -E '^stat::number_of_executed_units' "$build/logs/$name.log" || echo 'done')"
    else
        tail -n 40 "$build/logs/$name.log" >&2
        echo "fuzz_$name found a fault; see $build/findings" >&2
        status=1
    fi
}
running=""
for target in $targets; do
    if [ "$(echo $running | wc -w)" -ge "$jobs" ]; then
        # shellcheck disable=SC2086 # one word a target
        set -- $running
        finish "$1"
        shift
        running="$*"
    fi
    name=${target%%:*}
    seed=${target#*:}
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    echo "== fuzz_$name for $seconds s (log: $build/logs/$name.log)"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" \
        -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$malloc_limit_mb" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" \
        "$corpus" "$seeds/$seed" >"$build/logs/$name.log" 2>&1 &
    running="$running $!:$name"
done
for entry in $running; do
    finish "$entry"
done
exit $status
