#!/bin/sh
# Builds the API reference of the public headers with Doxygen; any warning
# (an undocumented or wrongly documented declaration) fails it.
#   tools/docs.sh HEADERS_DIR OUTPUT_DIR
# HEADERS_DIR is a configured build's include/orvex, where the public
# headers are gathered; the HTML goes into OUTPUT_DIR/html.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 HEADERS_DIR OUTPUT_DIR" >&2
    exit 2
fi
headers=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
# No page of an earlier run stays behind.
rm -rf "$out/html"
# The version as the configured project wrote it into OrvexVersion.h.
number() { sed -n "s/^#define ORVEX_VERSION_$1 \([0-9]*\)$/\1/p" "$headers/OrvexVersion.h"; }
version=$(number MAJOR).$(number MINOR).$(number PATCH)
cd "$(dirname "$0")/../docs"
ORVEX_DOCS_HEADERS="$headers" ORVEX_DOCS_INCLUDE="$(dirname "$headers")" ORVEX_DOCS_OUT="$out" \
    ORVEX_DOCS_VERSION="$version" doxygen Doxyfile
echo "wrote $out/html/index.html"
