#!/bin/sh
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs them. The end-to-end tests, which drive the demo
# program from outside, stay with the normal build.
# Usage: tools/sanitize-tests.sh   (from anywhere, with an X display for the
# GL tests; extra arguments go to ctest; JOBS in the environment bounds the
# build's and the tests' parallel jobs, all processors without it)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

cmake -S "$root" -B "$build" -DORVEX_SANITIZE=ON -DORVEX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$build"
# The loader runs without the window system: every leak is ours.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    ctest -R '^texture\.' --output-on-failure -j "$jobs" "$@"
# Mesa unloads its driver before the leak check and SDL keeps its D-Bus
# connection to the end, so LeakSanitizer cannot tell their memory from
# ours there; every other check stays on.
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    ctest -E '^texture\.|^e2e|demo_refuses_without_a_display' --output-on-failure -j "$jobs" "$@"
