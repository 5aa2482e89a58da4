#!/usr/bin/env bash
# Installs the Orvex build into a scratch prefix in WORK, then builds every
# example against it out of the tree with CMake (find_package; the Dear
# ImGui one where libimgui-dev is installed, and not for Windows), and the
# quadric example once more with pkg-config alone.
# Arguments: CMAKE ORVEX_BUILD_DIR SOURCE_DIR WORK CXX JOBS [TOOLCHAIN_FILE]
# With a toolchain file (a cross build) the example is cross-built too, and
# the package is named by its folder: the toolchain looks for packages in
# the target's root only.
set -euo pipefail
cmake=$1 orvex_build=$2 source=$3 work=$4 cxx=$5 jobs=$6 toolchain=${7:-}

rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$orvex_build" --prefix "$work/prefix"
if [ -n "$toolchain" ]; then
  where=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DOrvex_DIR="$work/prefix/lib/cmake/Orvex")
  link=(-static)
else
  where=(-DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$work/prefix")
  link=()
fi
"$cmake" -S "$source/examples" -B "$work/build" "${where[@]}"
"$cmake" --build "$work/build" -j "$jobs"

# --static: the libraries' own dependencies, which a static install needs.
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
read -r -a flags <<<"$(pkg-config --cflags --libs --static orvex)"
"$cxx" -std=c++17 "${link[@]}" -o "$work/orvex-quadric-pkg-config" \
    "$source"/examples/quadric/QuadricForm.cpp "$source"/examples/quadric/main.cpp "${flags[@]}"
echo "built the examples in $work/build and $work/orvex-quadric-pkg-config"
