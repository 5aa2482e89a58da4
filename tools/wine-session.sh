#!/usr/bin/env bash
# Runs a command with wine ready for a Windows build's programs, on the X
# display in DISPLAY (tools/with-display.sh gives a private Xvfb):
#   tools/wine-session.sh BUILD_DIR COMMAND [ARG...]
# Each session makes a wine prefix of its own, BUILD_DIR/wine-prefixes/PID
# (the session's process id), so that no earlier run or user setting
# changes what the programs see and two sessions on one build tree (a test
# run and the demo run by hand) never share or remove each other's. It
# keeps one wineserver for the whole command; when the command ends, the
# server is told to end every wine process of the prefix (winedevice.exe
# and the other services included) and the prefix is removed. A prefix
# left by a session that was killed outright is removed by the next one.
# Returns the command's status.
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

prefixes=$build/wine-prefixes
export WINEPREFIX=$prefixes/$$
export WINEDEBUG=${WINEDEBUG:--all}  # quiet unless the caller asks
# No Mono or Gecko: wineboot would otherwise offer to install them, in a
# dialog nobody answers.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The processes whose environment names the prefix: wine's services
# (winedevice.exe, services.exe, ...) may outlive their server.
prefix_pids() {
  local environ
  for environ in /proc/[0-9]*/environ; do
    { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$1" && {
      environ=${environ#/proc/}
      echo "${environ%/environ}"
    }
  done
  return 0
}

# Ends the wine processes of a prefix, then removes it. A process may start
# another while the last look ran (a killed session's command goes on), so
# it looks again until none is left.
end_prefix() {
  local pids tries=0
  WINEPREFIX=$1 wineserver -k 2>/dev/null || true
  while pids=$(prefix_pids "$1"); [ -n "$pids" ] && [ $tries -lt 50 ]; do
    kill -9 $pids 2>/dev/null || true
    sleep 0.1
    tries=$((tries + 1))
  done
  rm -rf "$1"
}

server_pid=
end_session() {
  if [ -n "$server_pid" ]; then
    wineserver -k 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  end_prefix "$WINEPREFIX"
}
trap end_session EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The prefixes of sessions whose process is gone, each after its wine
# processes are ended (a server of a killed session may still run them);
# a live session's prefix stays.
remove_orphaned_prefixes() {
  local prefix
  for prefix in "$prefixes"/*; do
    [ -d "$prefix" ] || continue
    case ${prefix##*/} in
      *[!0-9]*) continue ;;
    esac
    kill -0 "${prefix##*/}" 2>/dev/null || end_prefix "$prefix"
  done
}

mkdir -p "$prefixes"
remove_orphaned_prefixes
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# A server that stays for the whole session, in the foreground so that its
# pid is ours to wait for: without it every program would wait for the
# server of the one before to go away.
wineserver -f -p &
server_pid=$!
# A fresh prefix makes wineboot talk of what it sets up; its words are
# shown only when it fails.
if ! wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1; then
  cat "$WINEPREFIX/wineboot.log" >&2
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
