# Sourced by the end-to-end scripts:
#   check DESCRIPTION COMMAND...   counts a pass, or reports the failure
#   finish NAME                    prints the tally; its status is the script's
#   private_runtime_folder DIR     gives the programs run from here a runtime
#                                  folder of their own (so that no instance of
#                                  another test, or the user's, takes their work)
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
private_runtime_folder() {
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}
