# A private Xvfb for a test that must change the server itself (its
# extensions) or kill it; sourced after demo_driver.sh. The test's own
# DISPLAY is replaced by the private one.

server_pid=
# Starts Xvfb with the extra options and waits until it answers.
start_server() {
    rm -f "$scratch/displayfd"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" \
        3>"$scratch/displayfd" >"$scratch/xvfb.log" 2>&1 &
    server_pid=$!
    server_answers() {
        [ -s "$scratch/displayfd" ] && DISPLAY=":$(<"$scratch/displayfd")" xdotool getdisplaygeometry >/dev/null 2>&1
    }
    if ! wait_until 20 server_answers; then
        echo "FAIL the private X server never answered:"
        cat "$scratch/xvfb.log"
        exit 1
    fi
    export DISPLAY=":$(<"$scratch/displayfd")"
    export LIBGL_ALWAYS_SOFTWARE=1
}
stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        reap "$server_pid" 5
    fi
    server_pid=
}
finish_with_server() { finish; stop_server; }
trap finish_with_server EXIT
