#!/usr/bin/env bash
# Installs the Debian 12 packages that one use of Orvex needs:
#   tools/install-deps.sh build   building the library, the demo and the tools, and running them
#   tools/install-deps.sh package the build's, and the Debian package's tools (make package)
#   tools/install-deps.sh test    the package's, and the tests', benchmarks' and fuzzers' tools
#   tools/install-deps.sh docs    the API reference (make docs): no compiler, SDL, X11 or libjpeg
#   tools/install-deps.sh windows cross-building for Windows and running its tests under wine
# Asks dpkg first, so that a machine that has them all is left alone at once.
set -euo pipefail

build_packages=(
  build-essential cmake pkg-config make g++     # the toolchain
  libsdl2-dev                                   # the platform layer's window system
  libx11-dev                                    # X11, behind SDL and for the X tools
  libgl-dev libglu1-mesa-dev                    # OpenGL and GLU
  libgl1-mesa-dri                               # Mesa's renderers, software included
  libegl-dev libegl-mesa0                       # EGL, Mesa's surfaceless platform: the headless window system
  libjpeg62-turbo-dev                           # the JPEG reader
  libpng-dev                                    # the PNG reader (and zlib, for the test pictures)
  libdeflate-dev                                # the inflater of our own PNG decoder
  libstb-dev                                    # stb's picture writers, built into the framework
  libfreetype-dev fonts-dejavu-core             # the built-in font, rasterised while building
)

# tools/package.sh asks file which installed files are programs and
# libraries, dpkg-dev's tools for the hardening flags, the Depends and the
# packages themselves, and Doxygen for liborvex-dev's reference.
package_packages=(
  "${build_packages[@]}"
  file dpkg-dev
  doxygen
)

# The Windows build: mingw-w64 with the posix threading model (googletest
# needs std::mutex), googletest's sources to build it for Windows, libjpeg,
# libpng and a native compiler for the generators of the test pictures,
# which run on this machine, and wine with a headless X server to run the tests.
windows_packages=(
  cmake make g++                                # the build machine's compiler, for the generators
  mingw-w64 g++-mingw-w64-x86-64-posix          # the cross compiler and the Windows headers
  libz-mingw-w64-dev                            # zlib for Windows, for the hand-built PNG test files
  googletest                                    # googletest's sources, built for Windows
  libjpeg62-turbo-dev                           # the generators write the JPEG test pictures
  libpng-dev                                    # and the PNG and TGA ones (with zlib)
  libfreetype-dev fonts-dejavu-core             # the generator of the built-in font runs here
  libstb-dev                                    # stb's PNG writer in the framework; the tests read PNG back
  pkg-config                                    # a test builds against the installed orvex.pc
  locales                                       # locale sources: a decimal comma, wine's code pages 1252 and 1250
  wine wine64                                   # runs the .exe files (wine gives the commands)
  nsis doxygen                                  # the installer and the SDK's reference (make package-windows)
  xvfb xauth xdotool                            # the headless X server wine's windows open on
)

test_packages=(
  "${package_packages[@]}"
  "${windows_packages[@]}"                      # make test runs the Windows tests under wine
  googletest libgtest-dev                       # the tests
  libbenchmark-dev                              # the benchmarks
  libisal-dev                                   # ISA-L, an inflater the PNG bench measures beside libdeflate and zlib
  libxtst-dev                                   # XTEST: input sent through the server (benchmarks, tests)
  libxfixes-dev                                 # XFIXES: the pointer shape the server shows (tests)
  xvfb xauth                                    # a headless X server
  xdotool                                       # a client to probe and drive it
  xclip                                         # another X client that owns and reads the clipboard
  libimgui-dev                                  # Dear ImGui, for the example of ImGui beside a form
  openbox                                       # a window manager for the tests of the window frame
  clang libclang-rt-14-dev                      # libFuzzer and the sanitizer runtimes
  doxygen                                       # the reference, built by a test so that it stays whole
  lintian                                       # the packages' test runs it on the .deb files
)

# The reference reads the public headers alone, gathered by a configure
# that enables no language.
docs_packages=(
  cmake make doxygen
)

usage() {
  echo "usage: $0 build|package|test|docs|windows" >&2
  exit 2
}

[ $# -eq 1 ] || usage
case "$1" in
  build) packages=("${build_packages[@]}") ;;
  package) packages=("${package_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  docs) packages=("${docs_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  *) usage ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "install-deps: this needs Debian 12 (dpkg and apt); install by hand: ${packages[*]}" >&2
  exit 1
fi

missing=()
for package in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null)" != "ii " ]; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "install-deps: missing Debian packages: ${missing[*]}" >&2
  echo "install-deps: neither root nor sudo; as root, run:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
# env carries the setting through sudo, which resets the environment.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
