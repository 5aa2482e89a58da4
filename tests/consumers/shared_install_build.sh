#!/usr/bin/env bash
# The README's shared install, into a scratch prefix in WORK: configures
# and builds a build folder of its own with the demo, tools and examples
# off, installs it, then builds every example against it out of the tree
# with CMake (find_package), and the texture example once more with
# pkg-config alone. The installed libraries find each other by their
# RUNPATH, $ORIGIN.
# Arguments: CMAKE SOURCE_DIR WORK CXX JOBS
set -euo pipefail
cmake=$1 source=$2 work=$3 cxx=$4 jobs=$5

rm -rf "$work"
mkdir -p "$work"
"$cmake" -S "$source" -B "$work/orvex" --log-level=WARNING -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_SHARED_LIBS=ON \
    -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF -DORVEX_BUILD_DEMO=OFF -DORVEX_BUILD_TOOLS=OFF \
    -DORVEX_BUILD_EXAMPLES=OFF
"$cmake" --build "$work/orvex" -j "$jobs"
"$cmake" --install "$work/orvex" --prefix "$work/prefix" >/dev/null

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
runpath_is_origin() { readelf -d "$work/prefix/lib/$1" | grep -q '(RUNPATH).*\[\$ORIGIN\]'; }
for library in liborvex.so.3 liborvex_texture.so.3 liborvex_readers.so.3; do
    check "the installed $library has the RUNPATH \$ORIGIN" runpath_is_origin "$library"
done
[ "$failures" -eq 0 ]

"$cmake" -S "$source/examples" -B "$work/build" --log-level=WARNING -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$work/prefix"
"$cmake" --build "$work/build" -j "$jobs"

# A shared install needs no --static; the RUNPATH is the one the README gives.
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
read -r -a flags <<<"$(pkg-config --cflags --libs orvex)"
"$cxx" -std=c++17 -o "$work/orvex-texture-pkg-config" "$source"/examples/texture/TextureForm.cpp \
    "$source"/examples/texture/main.cpp "${flags[@]}" -Wl,-rpath,"$(pkg-config --variable=libdir orvex)"
echo "built the examples in $work/build and $work/orvex-texture-pkg-config"
