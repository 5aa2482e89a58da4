#!/usr/bin/env bash
# Polish file names on the command line under wine, whose ANSI code page
# follows the Unix locale: 1252 under en_US.UTF-8, which has no "ę", and
# 1250 under pl_PL.UTF-8, whose bytes for "ó" and "ę" are no UTF-8. In each,
# orvex-texture.exe shows the picture it is named (its caption names it),
# and demoshot.exe saves its frame under the very name it is given.
# Arguments: TEXTURE_VIEWER DEMOSHOT WIN_WINDOWS HOST_BUILD
set -u
DEMO=$1 DEMOSHOT=$(realpath "$2") WIN_WINDOWS=$3 HOST=$4
source "$(dirname "$0")/wine_driver.sh"

# Locales of the test's own, made from the sources of the locales package.
locales=$scratch/locales
make_locale() {  # NAME SOURCE
    # localedef exits with 1 for mere warnings; the files it wrote count.
    localedef -i "$2" -f UTF-8 "$locales/$1" >/dev/null 2>&1
    [ -f "$locales/$1/LC_CTYPE" ]
}
mkdir "$locales"
if ! make_locale en_US.UTF-8 en_US || ! make_locale pl_PL.UTF-8 pl_PL; then
    echo "FAIL cannot make the locales en_US.UTF-8 and pl_PL.UTF-8 (tools/install-deps.sh windows installs locales)"
    exit 1
fi

views_picture() {  # NAME
    local folder=$scratch/view
    rm -rf "$folder"
    mkdir "$folder"
    cp "$TEXTURES/tekstura1.bmp" "$folder/$1"
    start_demo "$folder" "$1"
    main=
    if ! wait_until 30 found_window "Orvex texture: $1, [0-9]+ x [0-9]+" main; then
        echo "     the window never showed the picture; stderr:"
        sed 's/^/     /' "$scratch/stderr"
        stop_demo
        return 1
    fi
    esc_ends_with_status_0 "$main" "texture viewer"
}

saves_frame() {  # NAME
    local folder=$scratch/shot status
    rm -rf "$folder"
    mkdir "$folder"
    cp "$TEXTURES"/tekstura1.bmp "$TEXTURES"/tekstura2.bmp "$TEXTURES"/tekstura3.bmp "$folder"/
    (cd "$folder" && exec timeout 60 wine "$DEMOSHOT" "$1" 2>"$scratch/stderr")
    status=$?
    if [ "$status" -ne 0 ] || [ ! -s "$folder/$1" ]; then
        echo "     status $status; files: $(ls "$folder" | tr '\n' ' '); stderr:"
        sed 's/^/     /' "$scratch/stderr"
        return 1
    fi
}

for setting in en_US.UTF-8:1252 pl_PL.UTF-8:1250; do
    locale=${setting%:*} codepage=${setting#*:}
    export LC_ALL=$locale LOCPATH=$locales
    check "wine's ANSI code page is $codepage under $locale" \
        [ "$(wine "$WIN_WINDOWS" codepage | tr -d '\r')" = "$codepage" ]
    for name in zdjęcie.bmp ó.bmp; do
        check "orvex-texture.exe shows $name under code page $codepage" views_picture "$name"
    done
    check "demoshot.exe saves zdjęcie ó.png under code page $codepage" saves_frame "zdjęcie ó.png"
    unset LC_ALL LOCPATH
done
[ "$failures" -eq 0 ]
