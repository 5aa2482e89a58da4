#!/bin/sh
# Builds the texture loader tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan and runs them.
# Usage: tools/sanitize-tests.sh   (from anywhere; extra arguments go to ctest)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
jobs=$(nproc 2>/dev/null || echo 4)

cmake -S "$root" -B "$build" -DORVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target orvex_texture_tests -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$build"
ctest -R '^texture\.' --output-on-failure "$@"
