#!/usr/bin/env bash
# Installs the Orvex build into a scratch prefix in WORK, then builds the
# quadric example against it out of the tree, once with CMake
# (find_package) and once with pkg-config alone, and the Dear ImGui
# example with CMake where libimgui-dev is installed (not for Windows).
# Arguments: CMAKE ORVEX_BUILD_DIR SOURCE_DIR WORK CXX [TOOLCHAIN_FILE]
# With a toolchain file (a cross build) the example is cross-built too, and
# the package is named by its folder: the toolchain looks for packages in
# the target's root only.
set -euo pipefail
cmake=$1 orvex_build=$2 source=$3 work=$4 cxx=$5 toolchain=${6:-}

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
"$cmake" -S "$source/examples/quadric" -B "$work/build" "${where[@]}"
"$cmake" --build "$work/build" -j 4

# --static: the libraries' own dependencies, which a static install needs.
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
read -r -a flags <<<"$(pkg-config --cflags --libs --static orvex)"
"$cxx" -std=c++17 "${link[@]}" -o "$work/orvex-quadric-pkg-config" \
    "$source"/examples/quadric/QuadricForm.cpp "$source"/examples/quadric/main.cpp "${flags[@]}"
echo "built $work/build/orvex-quadric and $work/orvex-quadric-pkg-config"

if [ -z "$toolchain" ]; then
  "$cmake" -S "$source/examples/imgui" -B "$work/build-imgui" "${where[@]}"
  "$cmake" --build "$work/build-imgui" -j 4
  if [ -x "$work/build-imgui/orvex-imgui" ]; then
    echo "built $work/build-imgui/orvex-imgui"
  else
    echo "the ImGui example was left out: Dear ImGui is missing"
  fi
fi
