#!/bin/sh
# Builds the Debian package of Orvex in BUILD_DIR: shared libraries, the
# demo and its textures, for /usr; prints the package's path.
#   tools/package.sh BUILD_DIR [JOBS]
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIR [JOBS]" >&2
    exit 2
fi
build=$1 jobs=${2:-$(nproc)}
source=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$source" -B "$build" --log-level=WARNING -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_SHARED_LIBS=ON -DORVEX_BUILD_DEMO=ON -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF \
    -DORVEX_BUILD_EXAMPLES=OFF -DORVEX_DEBIAN_LAYOUT=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
# What the package holds, and nothing of the tools the demo's textures come from.
cmake --build "$build" -j "$jobs" --target orvex_public orvex_texture_public orvex_texture_readers_public \
    orvex-demo orvex_default_texture_files
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log" >&2; exit 1; }
ls "$build"/orvex_*.deb
