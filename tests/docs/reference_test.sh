#!/usr/bin/env bash
# Builds the reference as make docs does (a Doxygen warning fails it) and
# checks what a reader finds in it: the README's controls and install, the
# pages on writing a form, textures, animation, pictures, Windows, building
# and packaging, every example as an example page, and no path of the tree
# the headers were gathered in.
# Arguments: DOCS_SH HEADERS_DIR OUTPUT_DIR BUILD_DIR SOURCE_DIR
set -uo pipefail
docs=$1 headers=$2 out=$3 build=$4 source=$5

"$docs" "$headers" "$out" || { echo "FAIL the reference did not build without a warning"; exit 1; }
html=$out/html
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
for section in Controls "Install and use" "Write your own form" "Read on"; do
    check "the main page holds the README's \"$section\"" grep -q "$section" "$html/index.html"
done
check "the packaging page holds \"The Debian package\"" grep -q "The Debian package" "$html/packaging.html"
for page in writing_a_form textures animation pictures windows building packaging TriangleForm_8cpp-example \
            OverlayForm_8cpp-example quadric_2QuadricForm_8cpp-example texture_2TextureForm_8cpp-example \
            imgui_2ImGuiForm_8h-example imgui_2ViewerForm_8cpp-example core_2CoreForm_8cpp-example; do
    check "the reference has $page.html" test -s "$html/$page.html"
done
no_tree_paths() {
    local pages
    pages=$(grep -rlF -e "$build" -e "$source" -e "$(basename "$build")/include" "$html")
    [ -z "$pages" ] || { sed 's/^/     /' <<<"$pages"; false; }
}
check "no page names a path of the tree" no_tree_paths
# The breadcrumbs show the folders of the files: orvex/, as programs include them.
only_orvex_folder() {
    local folders
    folders=$(cat "$html"/dir_*.html 2>/dev/null | sed -n 's/.*<title>Orvex: \(.*\) Directory Reference.*/\1/p' | sort -u)
    [ "$folders" = orvex ] || { echo "     folders: $folders"; false; }
}
check "the only folder in the breadcrumbs is orvex" only_orvex_folder
[ "$failures" -eq 0 ]
