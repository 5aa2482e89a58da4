#!/usr/bin/env bash
# Runs the tests of a Windows build (make windows) under wine, on the X
# display in DISPLAY (tools/with-display.sh gives the tests' private Xvfb):
#   tools/wine-tests.sh BUILD_DIR [CTEST_ARG...]
# ctest runs each test program through the emulator the toolchain file
# names (wine), in one wine session (tools/wine-session.sh), JOBS at once
# (the environment's JOBS, all processors without it).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [CTEST_ARG...]" >&2
  exit 2
fi
build=$1
shift
# Under load wine has been seen to fail a program before it ran a line
# (status 1, nothing printed, 0.00 s; WINEDEBUG=-all hides wine's own
# words), once in thousands of starts. The failed tests run once more, alone
# and with wine's error channel open, and say so: a real fault fails again.
"$(dirname "$0")/wine-session.sh" "$build" \
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j"${JOBS:-$(nproc)}" "$@" && exit 0
echo "wine-tests: running the failed tests once more, one at a time" >&2
WINEDEBUG=err+all exec "$(dirname "$0")/wine-session.sh" "$build" \
  ctest --test-dir "$build" --output-on-failure --rerun-failed "$@"
