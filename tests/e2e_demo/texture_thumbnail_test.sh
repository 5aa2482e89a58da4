#!/usr/bin/env bash
# The texture viewer's thumbnails, with no display named at all: a 256 x 256
# picture of the file it shows, the same every time, another for another
# file, in the format the name asks; a refused file writes nothing and
# ends with status 1.
# Arguments: ORVEX_TEXTURE TEXTURES_DIR PICTURE_DIFF
set -u
viewer=$1 textures=$2 diff=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

thumbnail() {  # OUT PICTURE
    env -u DISPLAY -u WAYLAND_DISPLAY -u ORVEX_WINDOW_SYSTEM "$viewer" --thumbnail "$folder/$1" "$2" \
        >"$folder/stdout" 2>"$folder/stderr"
}
# The width and height from a PNG's header, as "WIDTH HEIGHT".
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }'; }

check "a JPEG's thumbnail is written with no display" thumbnail jpeg.png "$textures/tekstura2.jpg"
check "  and says so" grep -qxF "wrote $folder/jpeg.png" "$folder/stdout"
check "  256 x 256 pixels" [ "$(png_size "$folder/jpeg.png")" = "256 256" ]
check "the same file gives the same thumbnail" thumbnail again.png "$textures/tekstura2.jpg"
check "  pixel for pixel" "$diff" "$folder/jpeg.png" "$folder/again.png" 0
check "a BMP's thumbnail is written as BMP" thumbnail bitmap.bmp "$textures/tekstura1.bmp"
check "  and shows another picture" [ "$("$diff" "$folder/jpeg.png" "$folder/bitmap.bmp" 2 >/dev/null; echo $?)" -eq 1 ]

thumbnail missing.png "$folder/no-such-picture.png"
check "a missing picture ends with status 1" [ $? -eq 1 ]
check "  writes no thumbnail" [ ! -e "$folder/missing.png" ]
check "  and says why on stderr" grep -q "cannot load" "$folder/stderr"
[ "$failures" -eq 0 ]
