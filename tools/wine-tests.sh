#!/usr/bin/env bash
# Runs the tests of a Windows build (make windows) under wine, on the X
# display in DISPLAY (tools/with-display.sh gives the tests' private Xvfb):
#   tools/wine-tests.sh BUILD_DIR [CTEST_ARG...]
# ctest runs each test program through the emulator the toolchain file
# names (wine), in one wine session (tools/wine-session.sh).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [CTEST_ARG...]" >&2
  exit 2
fi
build=$1
shift
exec "$(dirname "$0")/wine-session.sh" "$build" \
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)" "$@"
