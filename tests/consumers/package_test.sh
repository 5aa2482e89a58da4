#!/usr/bin/env bash
# The Debian package as a user meets it: tools/package.sh makes it in WORK,
# lintian finds no error in it, its Depends come from the libraries, and
# the quadric example builds against the files it holds once extracted
# (dpkg-deb -x, no install). The example then runs in its own test.
# Arguments: CMAKE SOURCE_DIR WORK CXX
set -euo pipefail
cmake=$1 source=$2 work=$3 cxx=$4

rm -rf "$work"
mkdir -p "$work"
"$source/tools/package.sh" "$work/orvex" 6 >"$work/package.log" 2>&1 || { cat "$work/package.log"; exit 1; }
package=$(ls "$work"/orvex/orvex_*_amd64.deb)
echo "made $package"

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
command -v lintian >/dev/null || { echo "FAIL no lintian (tools/install-deps.sh test installs it)"; exit 1; }
# Status 1 is an error found; 2 and above, lintian could not check the package.
status=0
lintian --no-tag-display-limit "$package" >"$work/lintian.txt" 2>"$work/lintian.err" || status=$?
sed 's/^/     /' "$work/lintian.txt"
check "lintian checked the package (status $status)" sh -c "[ $status -le 1 ] || { cat '$work/lintian.err'; false; }"
check "lintian reports no error" sh -c "[ $status -eq 0 ] && ! grep -q '^E:' '$work/lintian.txt'"
depends=$(dpkg-deb -f "$package" Depends)
echo "     Depends: $depends"
for needed in libc6 libsdl2 libjpeg libx11 libglu; do
    check "Depends names $needed" grep -q "$needed" <<<"$depends"
done

dpkg-deb -x "$package" "$work/root"
for file in usr/include/orvex/Orvex.h usr/include/orvex/OrvexVersion.h usr/bin/orvex-demo \
            usr/share/orvex/textures/tekstura1.bmp usr/share/doc/orvex/copyright \
            usr/lib/x86_64-linux-gnu/cmake/Orvex/OrvexConfig.cmake usr/lib/x86_64-linux-gnu/pkgconfig/orvex.pc; do
    check "the package holds /$file" test -e "$work/root/$file"
done
[ "$failures" -eq 0 ]

"$cmake" -S "$source/examples/quadric" -B "$work/quadric" --log-level=WARNING -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$work/root/usr"
"$cmake" --build "$work/quadric" -j 4
echo "built $work/quadric/orvex-quadric"
