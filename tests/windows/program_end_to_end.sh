#!/usr/bin/env bash
# The Windows program under Wine, as a user and Explorer start it: silent
# extractions of a ZIP, a 7z, a RAR and an SZIP archive into a sub-folder
# and beside the archive, an encrypted ZIP whose password is typed into its
# dialog, a failure that ends in the "Extraction error" box (dismissed by a
# key), a Japanese archive name in a folder named with "é", and the
# "Extract here" verb's own command line read back from the registry
# and run as Explorer runs it, on a ZIP, a .tar.gz and a split 7z set, and
# on five archives at once (Explorer starts one process per selected file):
# one window, one box for the one that fails.
#   program_end_to_end.sh BIN_DIR      (WINEPREFIX and DISPLAY as scripts/wine-session.sh sets them)
set -uo pipefail
bin=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/wine-session.sh"
exe="$bin/OmbrelKastavel.exe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/watch_windows.sh"
run() { timeout 120 wine64 "$exe" "$@" >/dev/null 2>&1; }

check "a windowed program, no console" bash -c \
    "x86_64-w64-mingw32-objdump -p '$exe' | grep -q 'Subsystem.*(Windows GUI)'"

# One archive of each format, each holding a.txt and docs/b.txt (the RAR,
# which cannot be made here, is a fixture of another project's).
make_archives() {
    local folder=$1
    mkdir -p "$folder/tree/docs"
    printf 'alpha' >"$folder/tree/a.txt"
    printf 'beta' >"$folder/tree/docs/b.txt"
    (cd "$folder/tree" && zip -q -r ../sample.zip . && 7zz a -bd -bso0 ../sample.7z . >/dev/null)
    printf 'SZIP\x02\x00\x00\x00\x05\x00\x00\x00a.txt\x05\x00\x00\x00\x00\x00\x00\x00alpha' >"$folder/sample.szip"
    printf '\x0a\x00\x00\x00docs/b.txt\x04\x00\x00\x00\x00\x00\x00\x00beta' >>"$folder/sample.szip"
    rm -rf "$folder/tree"
}
make_archives "$work/in"
for extension in zip 7z szip; do
    run --extract-to "$(windows_path "$work/in/sample.$extension")"
    check "$extension --extract-to exits 0" test $? -eq 0
    check "$extension --extract-to writes the files" \
        test "$(cat "$work/in/sample/a.txt" 2>/dev/null)$(cat "$work/in/sample/docs/b.txt" 2>/dev/null)" = alphabeta
    rm -rf "$work/in/sample"
    mkdir -p "$work/here"
    cp "$work/in/sample.$extension" "$work/here/"
    run --extract-here "$(windows_path "$work/here/sample.$extension")"
    check "$extension --extract-here writes beside the archive" test "$(cat "$work/here/docs/b.txt" 2>/dev/null)" = beta
    rm -rf "$work/here"
done
rar="$here/../../../shared/fixtures/rar/test_read_format_rar.rar"
if [ -f "$rar" ]; then
    cp "$rar" "$work/in/sample.rar"
    run --extract-to "$(windows_path "$work/in/sample.rar")"
    check "rar --extract-to exits 0 and writes the files" \
        test "$(cat "$work/in/sample/testdir/test.txt" 2>/dev/null)" = "$(printf 'test text document\r\n')"
    mkdir -p "$work/here" && cp "$rar" "$work/here/sample.rar"
    run --extract-here "$(windows_path "$work/here/sample.rar")"
    check "rar --extract-here writes beside the archive" test -f "$work/here/testdir/test.txt"
    rm -rf "$work/here"
else
    echo "SKIPPED: the RAR runs (no fixtures at $rar)"
fi

# A Japanese archive name in a folder whose name has an accent.
mkdir -p "$work/Dossier é"
cp "$work/in/sample.zip" "$work/Dossier é/日本語の書類.zip"
run --extract-to "$(windows_path "$work/Dossier é/日本語の書類.zip")"
check "Japanese name in a folder with é" test "$(cat "$work/Dossier é/日本語の書類/a.txt" 2>/dev/null)" = alpha

# The web's mark: Wine keeps a file's Zone.Identifier stream as a file of
# its own beside it ("name:Zone.Identifier"), so a marked download is made
# here that way, and every file extracted from it must carry the mark.
mkdir -p "$work/download"
cp "$work/in/sample.zip" "$work/download/sample.zip"
printf '[ZoneTransfer]\r\nZoneId=3\r\nHostUrl=https://example.org/sample.zip\r\n' \
    >"$work/download/sample.zip:Zone.Identifier"
run --extract-to "$(windows_path "$work/download/sample.zip")"
for file in a.txt docs/b.txt; do
    check "the web's mark carried onto $file" \
        grep -q '^ZoneId=3' "$work/download/sample/$file:Zone.Identifier"
done
check "...with the download's address" grep -q 'HostUrl=https://example.org/sample.zip' "$work/download/sample/a.txt:Zone.Identifier"
mkdir -p "$work/unmarked" && cp "$work/in/sample.zip" "$work/unmarked/"
run --extract-to "$(windows_path "$work/unmarked/sample.zip")"
check "an unmarked archive gives unmarked files" \
    test -f "$work/unmarked/sample/a.txt" -a ! -e "$work/unmarked/sample/a.txt:Zone.Identifier"

# A member 40 folders and more than 300 characters deep.
deep=""
for n in $(seq 40); do deep+="folder number $n/"; done
mkdir -p "$work/deep/tree/$deep"
printf 'bottom' >"$work/deep/tree/${deep}file.txt"
(cd "$work/deep/tree" && zip -q -r ../deep.zip . && 7zz a -bd -bso0 ../deep.7z . >/dev/null && tar -cf ../deep.tar .)
for extension in zip 7z tar; do
    run --extract-to "$(windows_path "$work/deep/deep.$extension")"
    check "a member past 300 characters extracts from the $extension" \
        test "$(cat "$work/deep/deep/${deep}file.txt" 2>/dev/null)" = bottom
    rm -rf "$work/deep/deep"
done

# An encrypted ZIP: the password dialog comes up naming the archive; a wrong
# password brings it back saying so, the right one typed extracts it.
mkdir -p "$work/encrypted/tree/docs"
printf 'alpha' >"$work/encrypted/tree/a.txt"
printf 'beta' >"$work/encrypted/tree/docs/b.txt"
(cd "$work/encrypted/tree" && 7zz a -bd -bso0 -tzip -mem=AES256 -psecret ../locked.zip . >/dev/null)
rm -rf "$work/encrypted/tree"
last_dialog=""
type_into_dialog() {  # TEXT: typed into the password dialog (a new one), then Enter
    local dialog="" _
    for _ in $(seq 120); do
        dialog=$(xdotool search --onlyvisible --name '^Password – locked\.zip$' 2>/dev/null | grep -vx "$last_dialog" | head -n 1)
        [ -n "$dialog" ] && break
        sleep 0.5
    done
    [ -n "$dialog" ] || return 1
    last_dialog=$dialog
    sleep 1
    xdotool type --window "$dialog" --delay 30 "$1"
    xdotool key --window "$dialog" Return
    xdotool keyup Return
    sleep 1
}
timeout 120 wine64 "$exe" --extract-to "$(windows_path "$work/encrypted/locked.zip")" >/dev/null 2>&1 &
program=$!
check "the password dialog names the archive" type_into_dialog wrong
check "after a wrong password it asks again" type_into_dialog secret
wait "$program"
check "the right password extracts it (exit $?)" \
    test "$(cat "$work/encrypted/locked/a.txt" 2>/dev/null)$(cat "$work/encrypted/locked/docs/b.txt" 2>/dev/null)" = alphabeta

# A failure: the box appears, a key dismisses it, and the program ends 3.
printf 'not an archive' >"$work/notes.txt"
timeout 120 wine64 "$exe" --extract-here "$(windows_path "$work/notes.txt")" >/dev/null 2>&1 &
program=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Extraction error$' 2>/dev/null | head -n 1)
check "the failure shows the 'Extraction error' box" test -n "$box"
if [ -n "$box" ]; then
    sleep 0.5
    xdotool key --window "$box" Return
    xdotool keyup Return
fi
wait "$program"
check "after the box the program ends 3" test $? -eq 3

# "Extract here" as Explorer runs it: the registered command line, with the
# file's path where "%1" stands.
tool="$bin/OmbrelKastavel-context-menu.exe"
timeout 60 wine64 "$tool" --install >/dev/null 2>&1
command=$(wine_reg_query 'HKCU\Software\Classes\SystemFileAssociations\.zip\shell\OmbrelKastavel.extract_here\command' /ve |
    sed -n 's/^ *(Default) *REG_SZ *//p')
check "the verb's command line is registered" test -n "$command"
mkdir -p "$work/verb"
cp "$work/in/sample.zip" "$work/verb/from explorer.zip"
line=${command//%1/$(windows_path "$work/verb/from explorer.zip")}
timeout 120 wine64 "$bin/run_command_line.exe" "$line" >/dev/null 2>&1
check "the registered command extracts beside the archive (exit $?)" test "$(cat "$work/verb/a.txt" 2>/dev/null)" = alpha
# The same for the new formats: a .tar.gz (Explorer knows it as a ".gz"
# file) and a 7z set split in plain pieces, opened from its first part.
verb_line() {
    wine_reg_query "HKCU\\Software\\Classes\\SystemFileAssociations\\$1\\shell\\OmbrelKastavel.extract_here\\command" /ve |
        sed -n 's/^ *(Default) *REG_SZ *//p'
}
mkdir -p "$work/tree/docs" "$work/targz" "$work/split"
printf 'alpha' >"$work/tree/a.txt"
printf 'beta' >"$work/tree/docs/b.txt"
tar -czf "$work/targz/backup.tar.gz" -C "$work/tree" .
7zz a -bd -bso0 "$work/tree.7z" "$work/tree/." >/dev/null
split -b 120 -d -a 3 --numeric-suffixes=1 "$work/tree.7z" "$work/split/movie.7z."
for case in "targz/backup.tar.gz .gz" "split/movie.7z.001 .001"; do
    set -- $case
    command=$(verb_line "$2")
    check "the verb is registered for $2" test -n "$command"
    line=${command//%1/$(windows_path "$work/$1")}
    timeout 120 wine64 "$bin/run_command_line.exe" "$line" >/dev/null 2>&1
    check "the registered command extracts $1 beside it" \
        test "$(cat "$work/$(dirname "$1")/a.txt" 2>/dev/null)$(cat "$work/$(dirname "$1")/docs/b.txt" 2>/dev/null)" = alphabeta
done

# Five archives selected, "Extract to folder": Explorer shows the verb for up
# to 100 files and starts one process each, here 50 ms apart.
for verb in extract_here extract_to; do
    model=$(wine_reg_query "HKCU\\Software\\Classes\\SystemFileAssociations\\.zip\\shell\\OmbrelKastavel.$verb" \
        /v MultiSelectModel | sed -n 's/^ *MultiSelectModel *REG_SZ *//p')
    check "$verb takes many files (MultiSelectModel '$model')" test "$model" = Player
done
command=$(wine_reg_query 'HKCU\Software\Classes\SystemFileAssociations\.zip\shell\OmbrelKastavel.extract_to\command' /ve |
    sed -n 's/^ *(Default) *REG_SZ *//p')
mkdir -p "$work/five"
run_five() {
    local pids=() n
    for n in 1 2 3 4 5; do
        timeout 120 wine64 "$bin/run_command_line.exe" "${command//%1/$(windows_path "$work/five/p$n.zip")}" \
            >/dev/null 2>&1 &
        pids+=($!)
        sleep 0.05
    done
    watch_windows Extracting "Extraction error" "${pids[@]}"
}
for n in 1 2 3 4 5; do cp "$work/in/sample.zip" "$work/five/p$n.zip"; done
result=$(run_five)
# (Never two windows at once. All going well, the one window may be in view
# too briefly for the polling to see under Wine on a loaded machine; the
# failure below keeps it in view until its box is read, and shows it there.)
check "five processes, at most one window, no box, all 0 ($result)" \
    bash -c '[[ "$1" =~ ^windows=[01]\ boxes=0\ statuses=00000$ ]]' _ "$result"
check "the five archives extracted" \
    test "$(cat "$work"/five/p{1,2,3,4,5}/docs/b.txt 2>/dev/null)" = betabetabetabetabeta
rm -rf "$work"/five/p?/
printf 'not an archive' >"$work/five/p4.zip"
result=$(run_five)
check "one failure among five: one box, its process 3 ($result)" test "$result" = "windows=1 boxes=1 statuses=00030"
check "the other four extracted" test "$(cat "$work"/five/p{1,2,3,5}/a.txt 2>/dev/null)" = alphaalphaalphaalpha

timeout 60 wine64 "$tool" --uninstall >/dev/null 2>&1
left=$(wine_reg_query 'HKCU\Software\Classes' /s /f OmbrelKastavel | grep -c '^HKEY')
check "nothing of ours is left in the registry ($left keys)" test "$left" -eq 0
for extension in .gz .tgz .001 .iso; do
    check "the keys made for $extension are gone" bash -c \
        "! wine64 reg query 'HKCU\\Software\\Classes\\SystemFileAssociations\\$extension' >/dev/null 2>&1"
done

finish "Windows program under Wine"
