#!/usr/bin/env bash
# Lists every public and protected name that the installed headers declare
# (Doxygen's XML of them, undocumented names included) and fails on a test
# hook among them: a name of the seams the tests use from the tree's
# internal headers, a name that says it is for tests, or a comment in the
# headers that speaks of tests.
# Arguments: DOXYGEN INCLUDE_DIR
set -uo pipefail
doxygen=$1 include=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/Doxyfile" <<CONFIG
INPUT            = $include/orvex
FILE_PATTERNS    = *.h
EXTRACT_ALL      = YES
EXTRACT_STATIC   = YES
GENERATE_HTML    = NO
GENERATE_LATEX   = NO
GENERATE_XML     = YES
QUIET            = YES
WARNINGS         = NO
OUTPUT_DIRECTORY = $scratch/out
CONFIG
"$doxygen" "$scratch/Doxyfile" || { echo "FAIL doxygen could not read the headers"; exit 1; }

# Each class, struct, union and namespace, and its public and protected members.
awk '
/<compounddef / { listed = ($0 ~ /kind="(class|struct|union|namespace)"/) }
/<compoundname>/ && listed { gsub(/.*<compoundname>|<\/compoundname>.*/, ""); compound = $0; print compound }
/<memberdef / { member = listed && ($0 ~ /prot="(public|protected)"/); named = 0; next }
member && !named && /<name>/ { gsub(/.*<name>|<\/name>.*/, ""); print compound "::" $0; named = 1 }
' "$scratch"/out/xml/*.xml | sort -u >"$scratch/names.txt"

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
# The seams of the GL surface's faults, the timer's schedule, the trace of
# platform steps and the application's form registry.
seams='(GlFaults|GlSurfaceFaults|Faults|Fire|Due|Deadline|Armed|TimerSchedule|TimerList|ForgetForm|TraceStep|TraceObserver|SetTraceObserver)'
hook_names() { grep -E "(::|^)$seams\$|Test|Hook|Fake|Mock" "$scratch/names.txt"; }
no_hook_names() { ! hook_names >"$scratch/hooks.txt" || { sed 's/^/     /' "$scratch/hooks.txt"; false; }; }
test_comments() { grep -nE '//.*\b[Tt]ests?\b' "$include"/orvex/*.h; }
no_test_comments() { ! test_comments >"$scratch/comments.txt" || { sed 's/^/     /' "$scratch/comments.txt"; false; }; }

check "the headers declare names ($(wc -l <"$scratch/names.txt"))" [ -s "$scratch/names.txt" ]
for name in orvex::TOrvex orvex::LoadTexture orvex::DecodePicture orvex::SetDialogSink; do
    check "the list holds $name" grep -qx "$name" "$scratch/names.txt"
done
check "no public name is a test hook" no_hook_names
check "no comment in the headers speaks of tests" no_test_comments
[ "$failures" -eq 0 ]
