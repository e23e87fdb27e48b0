#!/usr/bin/env bash
# Runs the real program as the shell's verbs start it.
#   program_end_to_end.sh PATH/TO/OmbrelKastavel
# Headless runs use Qt's offscreen platform; the runs that end in a message
# box use a private X server, where xdotool presses the box's button.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
private_runtime_folder "$work"

# An SZIP archive of two entries, one in a sub-folder.
szip() {
    printf 'SZIP\x02\x00\x00\x00'
    printf '\x05\x00\x00\x00a.txt\x03\x00\x00\x00\x00\x00\x00\x00abc'
    printf '\x0a\x00\x00\x00docs/b.txt\x02\x00\x00\x00\x00\x00\x00\x00hi'
}
mkdir -p "$work/in folder"
szip >"$work/in folder/photos.szip"

# --extract-to: a sub-folder named after the archive, exit status 0.
QT_QPA_PLATFORM=offscreen timeout 60 "$program" --extract-to "$work/in folder/photos.szip" 2>/dev/null
check "--extract-to exits 0" test $? -eq 0
check "--extract-to writes a.txt" test "$(cat "$work/in folder/photos/a.txt" 2>/dev/null)" = abc
check "--extract-to writes docs/b.txt" test "$(cat "$work/in folder/photos/docs/b.txt" 2>/dev/null)" = hi

# --extract-here: the archive's own folder.
QT_QPA_PLATFORM=offscreen timeout 60 "$program" --extract-here "$work/in folder/photos.szip" 2>/dev/null
check "--extract-here exits 0" test $? -eq 0
check "--extract-here writes beside the archive" test "$(cat "$work/in folder/docs/b.txt" 2>/dev/null)" = hi

# A ZIP archive (a folder item and a deflated file inside it), through libarchive.
base64 -d >"$work/in folder/notes.zip" <<'ZIP'
UEsDBBQAAAAIAK1Jj10AAAAAAgAAAAAAAAAFAAAAZG9jcy8DAFBLAwQUAAAACACtSY9dSuhqVA8AAADIAAAADwAAAGRvY3MvcmVhZG1lLnR4dKvKLFAozy/KLuaqGtIsAFBLAQIUAxQAAAAIAK1Jj10AAAAAAgAAAAAAAAAFAAAAAAAAAAAAEAD9QQAAAABkb2NzL1BLAQIUAxQAAAAIAK1Jj11K6GpUDwAAAMgAAAAPAAAAAAAAAAAAAACAASUAAABkb2NzL3JlYWRtZS50eHRQSwUGAAAAAAIAAgBwAAAAYQAAAAAA
ZIP
QT_QPA_PLATFORM=offscreen timeout 60 "$program" --extract-to "$work/in folder/notes.zip" 2>/dev/null
check "zip --extract-to exits 0" test $? -eq 0
check "zip member extracted" test "$(head -n 1 "$work/in folder/notes/docs/readme.txt" 2>/dev/null)" = "zip works"
check "zip member whole" test "$(wc -l <"$work/in folder/notes/docs/readme.txt" 2>/dev/null)" -eq 20

# Asked to end mid-extraction (a logout, Ctrl+C): the window closes as if
# clicked, the extraction stops, and what was written is whole.
python3 - "$work/many.szip" <<'PY'
import struct, sys
with open(sys.argv[1], "wb") as out:
    out.write(b"SZIP" + struct.pack("<I", 20000))
    for i in range(20000):
        name = f"f{i}".encode()
        out.write(struct.pack("<I", len(name)) + name + struct.pack("<Q", 16) + b"sixteen bytes ..")
PY
QT_QPA_PLATFORM=offscreen "$program" --extract-to "$work/many.szip" 2>/dev/null &
pid=$!
for _ in $(seq 200); do [ -n "$(ls -A "$work/many" 2>/dev/null)" ] && break; sleep 0.01; done
kill -TERM $pid
wait $pid
check "SIGTERM mid-extraction ends with status 3 (not extracted)" test $? -eq 3
written=$(find "$work/many" -type f | wc -l)
check "SIGTERM stopped the extraction ($written of 20000 files)" test "$written" -lt 20000
check "every file written is whole" test -z "$(find "$work/many" -type f ! -size 16c)"

# While one instance extracts, another asked to extract waits for its
# archive and ends with its status, the files in place.
rm -rf "$work/many" "$work/in folder/photos"
QT_QPA_PLATFORM=offscreen "$program" --extract-to "$work/many.szip" 2>/dev/null &
first=$!
for _ in $(seq 200); do [ -n "$(ls -A "$work/many" 2>/dev/null)" ] && break; sleep 0.01; done
QT_QPA_PLATFORM=offscreen timeout 60 "$program" --extract-to "$work/in folder/photos.szip" 2>/dev/null
check "the handed-off process exits 0 once done" test $? -eq 0
check "its archive is extracted when it exits" test "$(cat "$work/in folder/photos/docs/b.txt" 2>/dev/null)" = hi
wait $first
check "the first instance exits 0" test $? -eq 0

# --help and --version: status 0, on the standard output.
env -u DISPLAY -u QT_QPA_PLATFORM "$program" --version >"$work/version.txt" 2>/dev/null
check "--version exits 0" test $? -eq 0
check "--version names the program" grep -q '^OmbrelKastavel [0-9]' "$work/version.txt"
env -u DISPLAY -u QT_QPA_PLATFORM "$program" --help >"$work/help.txt" 2>/dev/null
check "--help exits 0" test $? -eq 0
check "--help names the options" grep -q -- '--extract-to ARCHIVE' "$work/help.txt"

# --test started with its standard input closed (as a service may start
# it): the archive must not take descriptor 0 and be read as the passwords
# typed (this one's comment holds a line that is its password).
printf 'secret text\n' >"$work/plain.txt"
(cd "$work" && zip -q -P secret locked.zip plain.txt && printf '\nsecret\n' | zip -q -z locked.zip)
env -u DISPLAY -u QT_QPA_PLATFORM "$program" --test "$work/locked.zip" <&- >"$work/closed.txt" 2>/dev/null
status=$?
check "--test with standard input closed: status 3 (got $status)" test "$status" -eq 3
check "...no password was given, none read from the archive" \
    grep -q "^FAILED  locked.zip: .*no password was given" "$work/closed.txt"

# A usage error: status 2, the usage line on stderr, no window at all (no
# display either, so a window would abort the program).
env -u DISPLAY -u QT_QPA_PLATFORM "$program" -h 2>"$work/usage.txt" >/dev/null
check "-h is a usage error" test $? -eq 2
check "usage line printed" grep -q '^usage: OmbrelKastavel \[--extract-here \[ARCHIVE\]\]' "$work/usage.txt"

# Message boxes, on a private X server: press Return on the box and see the
# program end with the right status.
run_with_box() {  # run_with_box TITLE EXPECTED_STATUS ARGS...
    local title=$1 expected=$2
    shift 2
    xvfb-run -a bash -c '
        title=$1 program=$2; shift 2
        "$program" "$@" 2>/dev/null & pid=$!
        window=$(timeout 20 xdotool search --sync --name "^${title}\$" | head -n 1)
        [ -n "$window" ] || { kill $pid; exit 99; }
        sleep 0.3
        xdotool windowfocus --sync "$window" key --window "$window" Return
        wait $pid' _ "$title" "$program" "$@"
    local status=$?
    check "box '$title' then status $expected (got $status)" test "$status" -eq "$expected"
}

# Five archives chosen together, by a file manager that starts one process
# per file 50 ms apart: one window, which the later processes hand their
# archives to.
run_five() {  # run_five ARCHIVE...
    xvfb-run -a bash -c '
        source "$1"; program=$2; shift 2
        pids=()
        for archive in "$@"; do "$program" --extract-to "$archive" 2>/dev/null & pids+=($!); sleep 0.05; done
        watch_windows "Extracting|Done" "Extraction error" "${pids[@]}"
    ' _ "$(dirname "${BASH_SOURCE[0]}")/../support/watch_windows.sh" "$program" "$@"
}

# An encrypted ZIP: the password dialog names the archive; the password is
# typed into it, wrongly first, and the program extracts once it is right.
run_with_passwords() {  # run_with_passwords ARCHIVE PASSWORD...
    xvfb-run -a bash -c '
        program=$1 archive=$2; shift 2
        "$program" --extract-to "$archive" 2>/dev/null & pid=$!
        title="^Password – $(basename "$archive" | sed "s/\./\\\\./g")\$"
        last=""
        for password in "$@"; do
            window=""
            for _ in $(seq 80); do
                window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | grep -vx "$last" | head -n 1)
                [ -n "$window" ] && break
                sleep 0.25
            done
            [ -n "$window" ] || { kill $pid; exit 99; }
            last=$window
            sleep 0.3
            xdotool windowfocus --sync "$window" type --delay 20 "$password"
            xdotool key Return
        done
        wait $pid' _ "$program" "$@"
}

if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
    mkdir -p "$work/encrypted/tree/docs"
    printf 'alpha' >"$work/encrypted/tree/a.txt"
    printf 'beta' >"$work/encrypted/tree/docs/b.txt"
    (cd "$work/encrypted/tree" && zip -q -r -P secret ../locked.zip .)
    run_with_passwords "$work/encrypted/locked.zip" wrong secret
    check "a wrong password, then the right one typed into the dialog: status 0 (got $?)" test $? -eq 0
    check "...and the files" \
        test "$(cat "$work/encrypted/locked/a.txt" "$work/encrypted/locked/docs/b.txt" 2>/dev/null)" = alphabeta

    mkdir "$work/five"
    for n in 1 2 3 4 5; do szip >"$work/five/p$n.szip"; done
    result=$(run_five "$work"/five/p{1,2,3,4,5}.szip)
    check "five processes, one window, no box, all 0 ($result)" test "$result" = "windows=1 boxes=0 statuses=00000"
    for n in 1 2 3 4 5; do
        check "p$n.szip extracted" test "$(cat "$work/five/p$n/docs/b.txt" 2>/dev/null)" = hi
    done
    printf 'not an archive' >"$work/five/p3.szip"
    rm -rf "$work"/five/p?/
    result=$(run_five "$work"/five/p{1,2,3,4,5}.szip)
    # (A handed-off archive that fails: its process says so.)
    check "one failure among five: one box, its process 3 ($result)" test "$result" = "windows=1 boxes=1 statuses=00300"
    check "the others extracted" test "$(cat "$work"/five/p{1,2,4,5}/a.txt 2>/dev/null)" = abcabcabcabc

    run_with_box OmbrelKastavel 1 --extract-here "$work/missing.szip"
    run_with_box OmbrelKastavel 1 --extract-to "$work"
    printf 'text' >"$work/notes.txt"
    run_with_box "Extraction error" 3 --extract-here "$work/notes.txt"
else
    echo "SKIPPED: message-box runs need xvfb-run and xdotool" >&2
fi

finish "program"
