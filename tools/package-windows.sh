#!/usr/bin/env bash
# Makes the Windows downloads from a Windows build (make windows):
#   tools/package-windows.sh BUILD_DIR OUT_DIR
# OUT_DIR/orvex-VERSION-win64-sdk.zip, for mingw-w64 users:
#   bin/            the demo with its default textures beside it, the examples' programs
#   include/orvex/  the public headers
#   lib/            the static libraries, lib/cmake/Orvex (the CMake package), lib/pkgconfig
#   share/doc/orvex the licence, the changelog, the reference (html/)
# OUT_DIR/orvex-VERSION-win64-setup.exe, an NSIS installer of bin/'s programs
# and textures, with a Start-menu folder and an uninstaller
# (package/windows/installer.nsi).
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in makensis doxygen; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing; run tools/install-deps.sh windows" >&2
    exit 1
  fi
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ -z "$version" ]; then
  echo "$0: $build is not a configured build (no project version in CMakeCache.txt)" >&2
  exit 1
fi
name=orvex-$version-win64
sdk=$out/$name
rm -rf "$sdk"

cmake --install "$build" --prefix "$sdk" >/dev/null
# The demo finds its textures in its working folder: beside it, as the
# installer puts them too.
mv "$sdk"/share/orvex/textures/* "$sdk/bin/"
rm -r "$sdk/share/orvex"
find "$build/examples" -maxdepth 2 -name '*.exe' -exec cp {} "$sdk/bin/" \;
# The programs without their debugging sections (the libraries keep theirs,
# for the user's own debugging).
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")
[ -z "$strip" ] || "$strip" "$sdk"/bin/*.exe
"$root/tools/docs.sh" "$build/include/orvex" "$sdk/share/doc/orvex" >/dev/null

rm -f "$out/$name-sdk.zip"
(cd "$out" && cmake -E tar cf "$name-sdk.zip" --format=zip "$name")
echo "wrote $out/$name-sdk.zip"

# The installer's list of files, for the install and the uninstall alike.
files=$out/$name-files.nsh
(cd "$sdk/bin" && for file in *; do printf '${FILE} "%s"\n' "$file"; done) >"$files"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPROGRAMS="$sdk/bin" -DFILES="$files" \
  -DLICENSE_FILE="$root/LICENSE" -DOUTFILE="$out/$name-setup.exe" \
  "$root/package/windows/installer.nsi" >/dev/null
rm "$files"
echo "wrote $out/$name-setup.exe"
