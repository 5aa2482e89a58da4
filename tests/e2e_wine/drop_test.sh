#!/usr/bin/env bash
# A real XDND drag from the X side (x_drop, the tests' own source) onto
# orvex-texture.exe under wine: wine takes the drop for its window and
# gives it WM_DROPFILES with the file's path on its drive Z:, and the
# viewer opens the picture (its caption names it). A Polish name comes
# through whole.
# Arguments: TEXTURE_VIEWER WIN_WINDOWS HOST_BUILD
set -u
DEMO=$1 WIN_WINDOWS=$2 HOST=$3
source "$(dirname "$0")/wine_driver.sh"
X_DROP=$HOST/tools/xdrop/x_drop
if [ ! -x "$X_DROP" ]; then
    echo "FAIL no $X_DROP: build the Linux tree first (make build-tests)"
    exit 1
fi

folder=$scratch/view
mkdir "$folder"
cp "$TEXTURES/tekstura1.bmp" "$folder/"
cp "$TEXTURES/tekstura2.bmp" "$folder/żółw 2.bmp"
start_demo "$folder" tekstura1.bmp
main=
if ! wait_until 30 found_window "Orvex texture: tekstura1.bmp, [0-9]+ x [0-9]+" main; then
    echo "FAIL the viewer's window never showed; stderr:"
    cat "$scratch/stderr"
    exit 1
fi
read -r _ x y _ <<<"$(window_line "$main")"
echo "ok   window $(window_line "$main")"

# The Unix path, escaped as a file manager offers it.
uri="file://$(printf '%s' "$folder/żółw 2.bmp" | od -An -tx1 -v | tr -d ' \n' |
      sed 's/\(..\)/\1\n/g' | while read -r byte; do
          case $byte in
              2[d-f]|3[0-9]|[46][1-9a-f]|[57][0-9a]|5f) printf "\\x$byte" ;;
              *) printf '%%%s' "${byte^^}" ;;
          esac
      done)"
check "the drag source's drop is taken" "$X_DROP" "$main" $((x + 60)) $((y + 80)) "$uri"
dropped="Z:$(printf '%s' "$folder/żółw 2.bmp" | tr / '\\')"
# A pattern for awk -v, which reads escapes itself: each backslash as four.
escaped=$(printf '%s' "$dropped" | sed -e 's/[.]/[.]/g' -e 's/\\/\\\\\\\\/g')
check "the viewer opens the dropped picture, named as Windows names it" \
    wait_until 20 found_window "Orvex texture: $escaped, [0-9]+ x [0-9]+" main ||
    echo "     its window: $(window_line "$main")"
esc_ends_with_status_0 "$main" "texture viewer"
[ "$failures" -eq 0 ]
