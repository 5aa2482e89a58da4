#!/usr/bin/env bash
# Runs a command with an X display: the one in DISPLAY when it answers, otherwise
# a private Xvfb that lives exactly as long as the command. Returns its status.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi

display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

if [ -n "${DISPLAY:-}" ] && display_answers; then
  exec "$@"
fi

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing; run tools/install-deps.sh" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
xvfb_pid=
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_xvfb EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# With -displayfd the server takes the first free display number and writes it
# to that descriptor once it accepts clients. Without -noreset the server
# resets whenever its last client leaves, and refuses the clients that
# connect meanwhile: the probe below, or one test ending just as the next
# starts, would be such a last client.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset +extension GLX \
  3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!

deadline=$((SECONDS + 15))
until [ -s "$scratch/display" ] && DISPLAY=":$(<"$scratch/display")" display_answers; do
  if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
    echo "$0: Xvfb did not come up:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done

DISPLAY=":$(<"$scratch/display")"
export DISPLAY
export LIBGL_ALWAYS_SOFTWARE=1   # Xvfb has no GPU behind it: Mesa renders in software
export ORVEX_TEST_XVFB=1         # tells the tests that no window manager runs

status=0
"$@" || status=$?
exit "$status"
