# One checked condition a line, "ok" or "FAIL" with its label; the script
# ends with [ "$failures" -eq 0 ]. Sourced by the shell tests.
failures=0

check() {  # LABEL CONDITION...
    local label=$1
    shift
    if "$@"; then
        echo "ok   $label"
    else
        echo "FAIL $label"
        failures=$((failures + 1))
    fi
}
