#!/bin/sh
# Builds the texture fuzz targets with clang in build-fuzz and runs each for
# SECONDS, starting from the generated test pictures and the corpus kept
# from earlier runs. Exits non-zero when a target finds a crash, a leak or
# undefined behaviour; the input that caused it is left in
# build-fuzz/findings/.
# Usage: tools/fuzz.sh SECONDS
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 SECONDS" >&2
    exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
jobs=$(nproc 2>/dev/null || echo 4)

cmake -S "$root" -B "$build" -DORVEX_FUZZ=ON -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF -DORVEX_BUILD_DEMO=OFF -DORVEX_BUILD_EXAMPLES=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target fuzz_texture_bmp fuzz_texture_jpeg fuzz_jpeg_markers orvex_testpictures -j "$jobs"

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
mkdir -p "$seeds/all" "$seeds/bmp" "$seeds/jpeg" "$build/findings"
"$build/tools/testpictures/orvex_testpictures" "$seeds/all"
for picture in "$seeds"/all/*; do
    case "$picture" in
        *.bmp) cp "$picture" "$seeds/bmp/" ;;
        *) cp "$picture" "$seeds/jpeg/" ;;
    esac
done

# The targets decode with the users' size policy, so one input may rightly
# take a 1 GiB picture and, for a progressive JPEG, 512 MiB of libjpeg's
# working memory beside it; a larger single block is a fault. The RSS
# limit adds the sanitizer's shadow and quarantine to both.
malloc_limit_mb=1088
rss_limit_mb=2560

status=0
# Each target with its seeds and its corpus: the Windows JPEG reader's
# marker walk starts from the JPEG seeds too.
for target in texture_bmp:bmp:bmp texture_jpeg:jpeg:jpeg jpeg_markers:jpeg:jpeg-markers; do
    program=fuzz_${target%%:*}
    rest=${target#*:}
    seed=${rest%%:*}
    name=${rest#*:}
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    echo "== $program for $seconds s"
    if ! "$build/fuzz/$program" -max_total_time="$seconds" \
        -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$malloc_limit_mb" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" \
        "$corpus" "$seeds/$seed"; then
        echo "$program found a fault; see $build/findings" >&2
        status=1
    fi
done
exit $status
