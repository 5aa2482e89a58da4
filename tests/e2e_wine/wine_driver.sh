# Shared steps of the end-to-end tests of orvex-demo.exe under wine, sourced
# by each of them: the Linux demo's steps (tests/e2e_demo/demo_driver.sh)
# with the demo started under wine and pictures of its client area. The
# caller sets DEMO (the .exe), WIN_WINDOWS (the .exe that asks Windows
# about its windows) and HOST (the Linux build, whose xshot, x_windows,
# ppm_probe and demo_match watch and judge from the X side). WINEPREFIX and
# the wineserver are the test run's (tools/wine-tests.sh). Every wait has a
# deadline; what is started here is ended by its pid.

WIN_WINDOWS=$(realpath "$WIN_WINDOWS") HOST=$(realpath "$HOST")
XSHOT=$HOST/tools/xshot/xshot
X_WINDOWS=$HOST/tests/e2e_demo/x_windows
PPM_PROBE=$HOST/tests/e2e_demo/ppm_probe
DEMO_MATCH=$HOST/tests/e2e_wine/demo_match
TEXTURES=$HOST/textures
for tool in "$XSHOT" "$X_WINDOWS" "$PPM_PROBE" "$DEMO_MATCH"; do
    if [ ! -x "$tool" ]; then
        echo "FAIL no $tool: build the Linux tree first (make build-tests)"
        exit 1
    fi
done

source "$(dirname "${BASH_SOURCE[0]}")/../e2e_demo/demo_driver.sh"

# A button left down would hold the pointer for the next test.
trap 'xdotool mouseup 1 2>/dev/null; xdotool mouseup 3 2>/dev/null; finish' EXIT

# Starts the demo in FOLDER with ARGUMENTS under wine, its stderr kept in
# $scratch/stderr.
start_demo() {  # FOLDER ARGUMENTS...
    local folder=$1
    shift
    (cd "$folder" && exec wine "$DEMO" "$@" 2>"$scratch/stderr") &
    demo_pid=$!
    started_at=$SECONDS
}
# Starts it in a folder of its own with the default textures, in $folder.
start_demo_with_textures() {
    folder="$scratch/run"
    mkdir "$folder"
    cp "$TEXTURES"/tekstura1.bmp "$TEXTURES"/tekstura2.bmp "$TEXTURES"/tekstura3.bmp "$folder"/
    start_demo "$folder"
}

# Windows' own view: "HWND CLIENT_X CLIENT_Y CLIENT_W CLIENT_H ENABLED MAXIMISED TITLE".
win_line() {  # TITLE_PATTERN
    wine "$WIN_WINDOWS" | awk -v pattern="^$1\$" '{
        name = $0; for (i = 1; i <= 7; i++) sub(/^[^ ]* /, "", name)
        if (name ~ pattern) { print; exit }
    }'
}
win_text() { wine "$WIN_WINDOWS" text "$1"; }
win_cursor() { wine "$WIN_WINDOWS" cursor; }

# The main window's client area, as Windows has it, in client_* variables.
read_client() {
    local line
    line=$(win_line "$caption")
    [ -n "$line" ] || return 1
    read -r hwnd client_x client_y client_w client_h enabled maximised _ <<<"$line"
}

# The client area's picture, cut from the screen: wine draws the frame of
# an unmanaged window itself, inside the X window. Its path is printed.
shot() {  # NAME
    "$XSHOT" "$scratch/screen.ppm" &&
        "$PPM_PROBE" crop "$scratch/screen.ppm" "$client_x" "$client_y" "$client_w" "$client_h" "$scratch/$1.ppm" &&
        echo "$scratch/$1.ppm"
}
same_pictures() { [ "$("$PPM_PROBE" differ "$1" "$2")" -eq 0 ]; }
differs() { [ -n "$1" ] && [ -n "$2" ] && ! same_pictures "$1" "$2"; }

# Pictures until two in a row are alike: the view stands still.
settled_shot() {  # NAME
    local last next attempt
    last=$(shot "$1-a") || return 1
    for attempt in $(seq 100); do
        sleep 0.1
        next=$(shot "$1-b") || return 1
        if same_pictures "$last" "$next"; then
            echo "$next"
            return 0
        fi
        mv "$next" "$last"
    done
    return 1
}

changes_from() {  # PICTURE
    local first=$1 attempt
    for attempt in $(seq 50); do
        [ "$("$PPM_PROBE" differ "$first" "$(shot later)")" -gt 0 ] && return 0
        sleep 0.1
    done
    return 1
}

# The pointer at an offset from the middle of the client area, and where
# Windows sees it then.
point_at() {  # DX DY
    local x=$((client_x + client_w / 2 + $1)) y=$((client_y + client_h / 2 + $2))
    xdotool mousemove "$x" "$y"
    cursor_at() { [ "$(win_cursor)" = "$x $y" ]; }
    wait_until 10 cursor_at
}

lit() { "$PPM_PROBE" lit "$1"; }  # "PIXELS CENTRE_X CENTRE_Y"

caption=$demo_caption
