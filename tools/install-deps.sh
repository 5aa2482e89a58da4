#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Orvex need.
# Asks dpkg first, so that a machine that has them all is left alone at once.
set -euo pipefail

packages=(
  build-essential cmake pkg-config make g++   # the toolchain
  locales                                     # locale sources, for a test locale with a decimal comma
  libsdl2-dev libx11-dev libgl-dev libglu1-mesa-dev  # the platform layer: SDL2, X11, OpenGL, GLU
  libgl1-mesa-dri                             # Mesa's software renderer, so GL works under Xvfb
  libjpeg62-turbo-dev libstb-dev zlib1g-dev   # picture reading and writing
  googletest libgtest-dev libbenchmark-dev    # the tests and the benchmarks
  xvfb xauth xdotool                          # a headless X server and a client to probe it
  openbox                                     # a window manager for the tests of the window frame
  clang libclang-rt-14-dev                    # libFuzzer and the sanitizer runtimes
)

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
