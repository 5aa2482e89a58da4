#!/usr/bin/env bash
# Prints the one table of `make bench` from the benchmarks' log: every
# BENCH-ROW line (case, ours, reference label, reference, unit, and the
# spread of the runs where a row gives it) with the ratio ours /
# reference, aligned; then the programs that failed or gave
# no figure. Needs only bash and awk.
#   bench/table.sh [LOG...]   (default: build/bench/log; several logs, one table)
set -euo pipefail

if [ $# -eq 0 ]; then
    set -- build/bench/log
fi
for log in "$@"; do
    if [ ! -r "$log" ]; then
        echo "$0: no log at $log; run make bench" >&2
        exit 1
    fi
done

awk -F '\t' '
function ratio(ours, reference) {
    return (reference + 0 == 0) ? "-" : sprintf("%.3f", ours / reference)
}
function number(value) {
    return (value ~ /^-?[0-9.eE+-]+$/) ? sprintf("%.4g", value) : value
}
function remember(c1, c2, c3, c4, c5, c6, c7) {
    rows++
    cell[rows, 1] = c1; cell[rows, 2] = c2; cell[rows, 3] = c3
    cell[rows, 4] = c4; cell[rows, 5] = c5; cell[rows, 6] = c6; cell[rows, 7] = c7
    for (i = 1; i <= 7; i++)
        if (length(cell[rows, i]) > width[i])
            width[i] = length(cell[rows, i])
}
/^== / { program = substr($0, 4); programs[++count] = program; figures[program] = 0; next }
$1 == "BENCH-ROW" && NF >= 6 {
    figures[program]++
    remember($2, number($3), $4, number($5), ratio($3, $5), $6, (NF >= 7) ? $7 : "")
    next
}
$1 == "BENCH-FAILED" { failed[$2] = 1; failures = failures sprintf("  %s failed (status %s)\n", $2, $3); next }
END {
    remember("case", "ours", "reference", "reference value", "ratio", "unit", "spread")
    header = rows
    line = ""
    for (r = 0; r < rows; r++) {
        row = (r == 0) ? header : r
        out = ""
        for (i = 1; i <= 7; i++) {
            if (i == 7)
                out = out cell[row, i]
            else if (i == 1 || i == 3 || i == 6)
                out = out sprintf("%-" width[i] "s", cell[row, i])
            else
                out = out sprintf("%" width[i] "s", cell[row, i])
            if (i < 7)
                out = out " | "
        }
        sub(/ +$/, "", out)
        print out
        if (r == 0) {
            rule = out
            gsub(/[^|]/, "-", rule)
            print rule
        }
    }
    printf "%s", failures
    for (p = 1; p <= count; p++)
        if (figures[programs[p]] == 0 && !(programs[p] in failed))
            printf "  %s gave no figure for the table\n", programs[p]
}
' "$@"
