#!/usr/bin/env bash
# Runs a command with wine ready for a Windows build's programs, on the X
# display in DISPLAY (tools/with-display.sh gives a private Xvfb):
#   tools/wine-session.sh BUILD_DIR COMMAND [ARG...]
# Each session makes its own wine prefix in BUILD_DIR/wine-prefix, so that
# no earlier run or user setting changes what the programs see, and keeps
# one wineserver for the whole command, ended when it ends. Returns the
# command's status.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR COMMAND [ARG...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shift
if [ -z "${DISPLAY:-}" ]; then
  echo "$0: no DISPLAY; run it through tools/with-display.sh" >&2
  exit 1
fi
for tool in wine wineboot wineserver; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing; run tools/install-deps.sh windows" >&2
    exit 1
  fi
done

export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=${WINEDEBUG:--all}  # quiet unless the caller asks
# No Mono or Gecko: wineboot would otherwise offer to install them, in a
# dialog nobody answers.
export WINEDLLOVERRIDES="mscoree,mshtml="

server_pid=
stop_server() {
  if [ -n "$server_pid" ]; then
    wineserver -k 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# A server that stays for the whole session, in the foreground so that its
# pid is ours to wait for: without it every program would wait for the
# server of the one before to go away.
wineserver -f -p &
server_pid=$!
# A fresh prefix makes wineboot talk of what it sets up; its words are
# shown only when it fails.
if ! wineboot -i >"$build/wineboot.log" 2>&1; then
  cat "$build/wineboot.log" >&2
  exit 1
fi
# Without a window manager, a managed window makes wine wait at every hide
# or close; a crash shows no dialog that would wait for a click.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
wine cmd /c exit

status=0
"$@" || status=$?
exit "$status"
