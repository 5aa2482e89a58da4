#!/bin/sh
# Builds Orvex shared for /usr in BUILD_DIR with Debian's hardening flags
# and makes the Debian packages of its install, one a part (see
# cmake/OrvexInstallLayout.cmake): liborvexN (the shared libraries),
# liborvex-dev (headers, CMake package, orvex.pc, reference, examples'
# sources) and orvex-demo (the demo, its textures and manual page). Their
# Depends come from dpkg-shlibdeps and between each other; prints the
# packages' paths.
#   tools/package.sh BUILD_DIR [JOBS]
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIR [JOBS]" >&2
    exit 2
fi
build=$1 jobs=${2:-4}
source=$(cd "$(dirname "$0")/.." && pwd)
umask 022

# The distribution's flags as a Debian package builds with them, every
# hardening feature on (bindnow, fortify, PIE, relro, the stack protector);
# CMake reads no CPPFLAGS, so they join the compilers' flags. From the
# source folder, whose path the debug information then leaves out.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { (cd "$source" && dpkg-buildflags --get "$1"); }
cppflags=$(flags CPPFLAGS)
ldflags=$(flags LDFLAGS)
cmake -S "$source" -B "$build" --log-level=WARNING -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_C_FLAGS="$(flags CFLAGS) $cppflags" -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $cppflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DBUILD_SHARED_LIBS=ON -DORVEX_BUILD_DEMO=ON -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF \
    -DORVEX_BUILD_EXAMPLES=ON -DORVEX_DEBIAN_LAYOUT=ON -DORVEX_INSTALL_REFERENCE=ON \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
# What the packages hold, and nothing of the tools the demo's textures come from.
cmake --build "$build" -j "$jobs" --target orvex_public orvex_texture_public orvex_texture_readers_public \
    orvex-demo orvex_default_texture_files orvex_reference

cd "$build"
rm -rf packages debian/files
mkdir -p packages
while read -r component package; do
    rm -rf "debian/$package" "debian/$package.substvars"
    DESTDIR="$PWD/debian/$package" cmake --install . --component "$component" >/dev/null
    mkdir -p "debian/$package/DEBIAN"
done <debian/packages
libraries=$(sed -n 's/^libraries //p' debian/packages)

# The libraries' shlibs go with their package, where dpkg-shlibdeps finds
# them for the demo's Depends.
for library in "debian/$libraries"/usr/lib/*/liborvex*.so.*.*.*; do
    soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\.so\.\([0-9]*\)\]/\1 \2/p')
    echo "$soname $libraries (>= $(dpkg-parsechangelog -S Version))"
done >"debian/$libraries/DEBIAN/shlibs"
cp debian/triggers "debian/$libraries/DEBIAN/triggers"

while read -r component package; do
    root="debian/$package"
    elves=$(find "$root/usr" -type f \( -perm -u+x -o -name '*.so.*' \) -exec sh -c \
        'file -b "$1" | grep -q "^ELF" && echo "$1"' sh {} \;)
    # Stripped as Debian strips them: no symbols beyond the dynamic ones, no
    # compiler notes.
    for elf in $elves; do
        strip --remove-section=.comment --remove-section=.note --strip-unneeded "$elf"
    done
    # The libraries need one another, which their own package need not say.
    own=
    [ "$package" != "$libraries" ] || own=-x$libraries
    if [ -n "$elves" ]; then
        # shellcheck disable=SC2086 # one word a file
        dpkg-shlibdeps $own -T"$root.substvars" $elves
    fi
    dpkg-gencontrol -p"$package" -P"$root" -T"$root.substvars"
    (cd "$root" && find usr -type f -exec md5sum {} + | sort -k 2 >DEBIAN/md5sums)
    dpkg-deb --root-owner-group --build "$root" packages >/dev/null
done <debian/packages
ls "$PWD"/packages/*.deb
