#!/usr/bin/env bash
# Configures and builds tests/consumers/subproject, which takes the Orvex
# tree in as a subproject, into WORK. A shared build also shows that the
# libraries carry their SONAME and export the public interface only.
# Arguments: CMAKE SOURCE_DIR WORK CXX add_subdirectory|fetchcontent static|shared JOBS
set -euo pipefail
cmake=$1 source=$2 work=$3 cxx=$4 way=$5 kind=$6 jobs=$7

fetch=OFF
[ "$way" = fetchcontent ] && fetch=ON
shared=OFF
[ "$kind" = shared ] && shared=ON
"$cmake" -S "$source/tests/consumers/subproject" -B "$work" -DCMAKE_CXX_COMPILER="$cxx" \
    -DORVEX_SOURCE_DIR="$source" -DCONSUMER_FETCHCONTENT="$fetch" -DBUILD_SHARED_LIBS="$shared"
"$cmake" --build "$work" -j "$jobs"
[ "$kind" = shared ] || exit 0

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
library() { find "$work" -name "lib$1.so.3.*.*" -print -quit; }
exports() { nm -D --defined-only -C "$(library "$1")"; }
exports_name() { exports "$1" | grep -- "$2" >/dev/null; }
hides_name() { ! exports_name "$1" "$2"; }
soname_is() { readelf -d "$(library "$1")" | grep -q "(SONAME).*\[$2\]"; }

for name in orvex orvex_texture orvex_readers; do
    check "lib$name.so.3.x.y carries the SONAME lib$name.so.3" soname_is "$name" "lib$name.so.3"
done
check "liborvex exports TOrvex" exports_name orvex 'orvex::TOrvex::Create()'
check "liborvex exports TGlForm" exports_name orvex 'orvex::TGlForm::RenderFrame()'
check "liborvex exports the application object" exports_name orvex 'orvex::Application$'
check "liborvex_texture exports LoadTexture" exports_name orvex_texture 'orvex::LoadTexture('
check "liborvex_readers exports DecodePicture" exports_name orvex_readers 'orvex::DecodePicture('
check "liborvex_readers hides its format readers" hides_name orvex_readers 'orvex::DecodeJpeg('
check "liborvex exports the native access" exports_name orvex 'orvex::NativeWindowOf('
check "liborvex exports the key state" exports_name orvex 'orvex::GetKeyState('
# The back-ends' own native windows, not the public NativeWindowOf.
for internal in 'orvex::FloatToStr' 'orvex::NativeWindow[^O]' 'orvex::TimerList' 'orvex::TraceStep' 'orvex::DispatchEvent'; do
    check "liborvex hides $internal" hides_name orvex "$internal"
done
check "liborvex_texture hides the file reading" hides_name orvex_texture 'orvex::FileBytes'
[ "$failures" -eq 0 ]
