#!/usr/bin/env bash
# The Windows downloads as a Windows user takes them, in a wine prefix of
# their own: the installer, run silently, puts the demo beside its textures
# with a Start-menu folder and an uninstaller; the demo started from there
# shows its textured cube and ends with status 0 on Esc; a mingw-w64
# project builds against the unpacked SDK and its program runs; the
# uninstaller leaves nothing of the install behind.
# Arguments: BUILD_DIR WIN_WINDOWS HOST_BUILD SOURCE_DIR TOOLCHAIN_FILE
set -u
BUILD=$1 WIN_WINDOWS=$2 HOST=$3 SOURCE=$4 TOOLCHAIN=$5
# A fresh prefix, not the test run's: nothing installed there before.
if [ -z "${ORVEX_PACKAGES_SESSION:-}" ]; then
    ORVEX_PACKAGES_SESSION=1 exec "$SOURCE/tools/wine-session.sh" "$BUILD" "$0" "$@"
fi
DEMO=unset
source "$(dirname "$0")/wine_driver.sh"

packages=$scratch/packages
if ! "$SOURCE/tools/package-windows.sh" "$BUILD" "$packages" >"$scratch/package.log" 2>&1; then
    echo "FAIL tools/package-windows.sh failed:"
    cat "$scratch/package.log"
    exit 1
fi
setup=$(echo "$packages"/orvex-*-win64-setup.exe)
sdk_zip=$(echo "$packages"/orvex-*-win64-sdk.zip)
echo "ok   made $(basename "$setup") and $(basename "$sdk_zip")"

folder="$WINEPREFIX/drive_c/Program Files/Orvex"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvex"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvex'
check "the installer runs silently with status 0" wine "$setup" /S
for file in orvex-demo.exe tekstura1.bmp tekstura2.bmp tekstura3.bmp orvex-texture.exe orvex-quadric.exe \
            uninstall.exe; do
    check "it installs $file" test -f "$folder/$file"
done
check "it makes the Start-menu entry of the demo" test -f "$menu/Orvex demo.lnk"
check "it registers its uninstaller" wine reg query "$key" /v UninstallString

DEMO="$folder/orvex-demo.exe"
start_demo "$folder"
main=
if wait_until 30 found_window "$caption" main && read_client; then
    echo "ok   the installed demo shows its window"
    textured() { [ "$("$PPM_PROBE" colourful "$(shot textured)")" -ge 1000 ]; }
    check "  with its textured cube" wait_until 10 textured
    check "  and no box of a missing texture" [ -z "$(window_named Orvex)" ]
    esc_ends_with_status_0 "$main"
else
    echo "FAIL the installed demo's window never showed; stderr:"
    cat "$scratch/stderr"
    failures=$((failures + 1))
    stop_demo
fi

sdk=$scratch/sdk
mkdir "$sdk"
(cd "$sdk" && cmake -E tar xf "$sdk_zip")
root=$(echo "$sdk"/orvex-*-win64)
for part in bin/orvex-demo.exe bin/tekstura1.bmp include/orvex/Orvex.h lib/liborvex.a \
            lib/cmake/Orvex/OrvexConfig.cmake share/doc/orvex/LICENSE share/doc/orvex/html/index.html; do
    check "the SDK holds $part" test -f "$root/$part"
done
if cmake -S "$SOURCE/examples/quadric" -B "$scratch/consumer" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
         -DCMAKE_BUILD_TYPE=Release -DOrvex_DIR="$root/lib/cmake/Orvex" >"$scratch/consumer.log" 2>&1 &&
   cmake --build "$scratch/consumer" -j 4 >>"$scratch/consumer.log" 2>&1; then
    echo "ok   a mingw-w64 project builds against the SDK"
    DEMO=$scratch/consumer/orvex-quadric.exe
    start_demo "$scratch"
    if wait_until 30 found_window 'Orvex quadric: sphere,   F1 - keys' main; then
        echo "ok   its program runs"
        esc_ends_with_status_0 "$main" viewer
    else
        echo "FAIL its program's window never showed; stderr:"
        cat "$scratch/stderr"
        failures=$((failures + 1))
        stop_demo
    fi
else
    echo "FAIL a mingw-w64 project does not build against the SDK:"
    tail -30 "$scratch/consumer.log"
    failures=$((failures + 1))
fi

# The uninstaller copies itself away and returns at once; its copy removes
# the files.
check "the uninstaller runs silently" wine "$folder/uninstall.exe" /S
uninstalled() { [ ! -e "$folder" ] && [ ! -e "$menu" ]; }
check "the uninstall removes the install folder and the Start-menu folder" wait_until 60 uninstalled
check "and its registration" sh -c "! wine reg query '$key' >/dev/null 2>&1"
[ "$failures" -eq 0 ]
