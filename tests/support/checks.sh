# Sourced by the end-to-end scripts:
#   check DESCRIPTION COMMAND...   counts a pass, or reports the failure
#   finish NAME                    prints the tally; its status is the script's
passes=0
failures=0
check() {
    local description=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        echo "FAILED: $description" >&2
        failures=$((failures + 1))
    fi
}
finish() {
    echo "$1: $passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
