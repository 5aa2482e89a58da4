#!/usr/bin/env bash
# The Debian packages as a user meets them: tools/package.sh makes them in
# WORK from a shared build of the tree, whose own examples then build in the
# same folder (the tree built shared); lintian finds no error and no warning
# in them, nor a binary without the hardening flags; their Depends come from
# the libraries and between each other; each holds its own files; extracted
# together into a scratch root (dpkg -x, no install), the examples' sources
# that liborvex-dev carries build against the files they hold. The examples
# then run in tests of their own.
# Arguments: CMAKE SOURCE_DIR WORK CXX JOBS
set -euo pipefail
cmake=$1 source=$2 work=$3 cxx=$4 jobs=$5

rm -rf "$work"
mkdir -p "$work"
"$source/tools/package.sh" "$work/orvex" "$jobs" >"$work/package.log" 2>&1 || { cat "$work/package.log"; exit 1; }
packages=("$work"/orvex/packages/*.deb)
printf 'made %s\n' "${packages[@]}"
examples=(orvex-example-triangle orvex-example-overlay orvex-quadric orvex-texture orvex-example-core orvex-walk)
[ -f "$work/orvex/examples/imgui/Makefile" ] && examples+=(orvex-imgui orvex-imgui-core)
"$cmake" --build "$work/orvex" -j "$jobs" --target "${examples[@]}" >"$work/examples.log" 2>&1 \
    || { cat "$work/examples.log"; exit 1; }
echo "built ${examples[*]} in the shared tree $work/orvex"

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
command -v lintian >/dev/null || { echo "FAIL no lintian (tools/install-deps.sh test installs it)"; exit 1; }
# Status 1 is an error found; 2 and above, lintian could not check the
# packages. The hardening tags are of the informational kind (-I).
status=0
lintian -I --tag-display-limit 0 "${packages[@]}" >"$work/lintian.txt" 2>"$work/lintian.err" || status=$?
sed 's/^/     /' "$work/lintian.txt"
check "lintian checked the packages (status $status)" sh -c "[ $status -le 1 ] || { cat '$work/lintian.err'; false; }"
check "lintian reports no error" sh -c "[ $status -eq 0 ] && ! grep -q '^E:' '$work/lintian.txt'"
check "lintian reports no warning" sh -c "! grep -q '^W:' '$work/lintian.txt'"
check "every binary has the hardening flags" sh -c "! grep -q ' hardening-' '$work/lintian.txt'"

package_of() { ls "$work"/orvex/packages/"$1"_*.deb; }
depends_names() { dpkg-deb -f "$(package_of "$1")" Depends | grep -- "$2" >/dev/null; }
for needed in libc6 libsdl2 libjpeg libpng libx11 libglu; do
    check "liborvex3 depends on $needed" depends_names liborvex3 "$needed"
done
check "orvex-demo depends on liborvex3" depends_names orvex-demo 'liborvex3 (>= 1\.3\.0)'
check "liborvex-dev depends on liborvex3 of its own version" depends_names liborvex-dev 'liborvex3 (= 1\.3\.0)'
check "liborvex3 depends not on itself" sh -c "! dpkg-deb -f '$(package_of liborvex3)' Depends | grep liborvex"

for package in "${packages[@]}"; do
    dpkg-deb -c "$package" >"${package%.deb}.list"
done
holds() { grep -q " \./$2\( \|$\)" "$(package_of "$1" | sed 's/\.deb$/.list/')"; }
lib=usr/lib/x86_64-linux-gnu
for file in "$lib/liborvex.so.3" "$lib/liborvex_texture.so.3" "$lib/liborvex_readers.so.3" \
            usr/share/doc/liborvex3/copyright usr/share/doc/liborvex3/changelog.gz; do
    check "liborvex3 holds /$file" holds liborvex3 "$file"
done
check "liborvex3 holds no link for building" sh -c "! grep -q '\.so -> ' '$work'/orvex/packages/liborvex3_*.list"
for file in usr/include/orvex/Orvex.h usr/include/orvex/OrvexVersion.h "$lib/liborvex.so" \
            "$lib/cmake/Orvex/OrvexConfig.cmake" "$lib/pkgconfig/orvex.pc" usr/share/doc/liborvex-dev/copyright \
            usr/share/doc/liborvex-dev/README.md usr/share/doc/liborvex-dev/CHANGELOG.md \
            usr/share/doc/liborvex-dev/html/index.html usr/share/doc/liborvex-dev/examples/CMakeLists.txt \
            usr/share/doc/liborvex-dev/examples/imgui/main.cpp usr/share/doc/liborvex-dev/examples/core/main.cpp \
            usr/share/doc/liborvex-dev/examples/walk/main.cpp; do
    check "liborvex-dev holds /$file" holds liborvex-dev "$file"
done
for file in usr/bin/orvex-demo usr/share/orvex/textures/tekstura1.bmp usr/share/man/man1/orvex-demo.1.gz \
            usr/share/doc/orvex-demo/copyright; do
    check "orvex-demo holds /$file" holds orvex-demo "$file"
done
[ "$failures" -eq 0 ]

for package in "${packages[@]}"; do
    dpkg -x "$package" "$work/root"
done
"$cmake" -S "$work/root/usr/share/doc/liborvex-dev/examples" -B "$work/examples" --log-level=WARNING \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$work/root/usr"
"$cmake" --build "$work/examples" -j "$jobs"
echo "built the examples of liborvex-dev in $work/examples"
