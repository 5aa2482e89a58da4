#!/usr/bin/env bash
# The JPEG readers of the two systems on the same files: libjpeg-turbo in the
# Linux build, the Windows Imaging Component in the Windows build under wine.
# Prints the rows for bench/table.sh: the median decoding time of a 4096 x
# 4096 picture at 4:2:0 and at 4:4:4, and the largest channel difference of
# the two decoders' pixels. Run it on a display (tools/with-display.sh).
#   bench/wine-decoders.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 LINUX_BUILD WINDOWS_BUILD" >&2
  exit 2
fi
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
tools=$(cd "$(dirname "$0")/../tools" && pwd)
work=$linux/bench/decoders/work
rm -rf "$work"
mkdir -p "$work/pictures" "$work/libjpeg" "$work/wic"

echo "== wine-decoders"
"$linux/bench/decoders/orvex_write_decoder_pictures" "$work/pictures"
pictures=("$work/pictures/large-420.jpg" "$work/pictures/large-444.jpg")
"$linux/bench/decoders/orvex_decode_times" decode "$work/libjpeg" "${pictures[@]}" >"$work/libjpeg.txt"
# wine finds the Linux paths through its drive for /.
"$tools/wine-session.sh" "$windows" \
  wine "$windows/bench/decoders/orvex_decode_times.exe" decode "$work/wic" "${pictures[@]}" |
  tr -d '\r' >"$work/wic.txt"

milliseconds() {  # FILE NAME
  awk -F '\t' -v name="$2" '$1 == "DECODE" && $2 == name { print $3 }' "$1"
}
for chroma in 420 444; do
  name=large-$chroma.jpg
  label="4:${chroma:1:1}:${chroma:2:1}"
  printf 'BENCH-ROW\tJPEG 4096² %s, WIC under wine\t%s\tlibjpeg-turbo\t%s\tms\n' \
    "$label" "$(milliseconds "$work/wic.txt" "$name")" "$(milliseconds "$work/libjpeg.txt" "$name")"
  read -r largest mean < <("$linux/bench/decoders/orvex_decode_times" compare \
    "$work/wic/$name.rgba" "$work/libjpeg/$name.rgba")
  printf 'BENCH-ROW\tJPEG 4096² %s, WIC pixels against libjpeg-turbo, largest\t%s\tidentical\t0\tlevels\n' \
    "$label" "$largest"
  printf 'BENCH-ROW\tJPEG 4096² %s, WIC pixels against libjpeg-turbo, mean\t%s\tidentical\t0\tlevels\n' \
    "$label" "$mean"
done
