#!/usr/bin/env bash
# Two wine sessions on one build tree keep out of each other's way, and a
# session leaves no wine process behind: the one that ends first removes
# only its own prefix while the other's programs still run in theirs; a
# session killed outright has its prefix and its processes removed by the
# next one.
#   wine_session_test.sh WINE_SESSION_SH BUILD_DIR
set -uo pipefail
session=$1 build=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The processes whose environment names a prefix under the build's folder.
prefix_processes() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$1" && echo "${environ//[^0-9]/}"
    done
    return 0
}

# A session whose wine program runs until the file STOP appears; it writes
# its prefix to PREFIX_FILE once the program runs.
long_session() {  # PREFIX_FILE STOP
    # Wine's services outlive a killed session for a while: none may hold
    # the test's own output open.
    "$session" "$build" </dev/null >>"$work/sessions.log" 2>&1 bash -c '
        echo "$WINEPREFIX" >"$1"
        until [ -e "$2" ]; do wine cmd /c exit; sleep 0.2; done' _ "$1" "$2"
}

wait_for_file() {  # FILE
    local tries=0
    until [ -s "$1" ] || [ $tries -ge 600 ]; do sleep 0.1; tries=$((tries + 1)); done
    [ -s "$1" ]
}

long_session "$work/first" "$work/stop" &
first_pid=$!
wait_for_file "$work/first"
first=$(cat "$work/first")
"$session" "$build" </dev/null >>"$work/sessions.log" 2>&1 bash -c 'echo "$WINEPREFIX" >"$1"; wine cmd /c exit' _ "$work/second"
second=$(cat "$work/second")

check "the sessions have prefixes of their own" test "$first" != "$second"
check "the second session's end leaves the first one's prefix" test -d "$first/drive_c"
check "the second session's prefix is gone" test ! -e "$second"
check "no process of the second session is left" test -z "$(prefix_processes "$second")"
touch "$work/stop"
wait "$first_pid"
check "the first session ends with its program's status" test $? -eq 0
check "the first session's prefix is gone" test ! -e "$first"
check "no process of the first session is left" test -z "$(prefix_processes "$first")"

# A session killed outright (the prefix is named by its process id), its
# wineserver and services left running.
rm -f "$work/stop"
long_session "$work/killed" "$work/stop" &
killed_job=$!
wait_for_file "$work/killed"
killed=$(cat "$work/killed")
kill -9 "${killed##*/}"
wait "$killed_job" 2>/dev/null
check "a killed session leaves its processes running" test -n "$(prefix_processes "$killed")"
"$session" "$build" true </dev/null >>"$work/sessions.log" 2>&1
touch "$work/stop"
check "the next session removes a killed session's prefix" test ! -e "$killed"
check "and ends its processes" test -z "$(prefix_processes "$killed")"
[ "$failures" -eq 0 ]
