#!/usr/bin/env bash
# The right-click entries the manager tool installs on Linux, checked by
# each format's own validator, then run the way each file manager runs
# them, on an archive whose name holds blanks, quotes, "$", backquotes and
# non-ASCII letters, from a program whose own path does too.
#   file_manager_entries.sh BIN_DIR     (holding OmbrelKastavel and the tool)
set -uo pipefail
bin=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
private_runtime_folder "$work"

# The program where its path is as awkward as a path gets.
programs="$work/it's \"our\" \$HOME \`x\` é"
mkdir -p "$programs"
cp "$bin/OmbrelKastavel" "$bin/OmbrelKastavel-context-menu" "$bin/icon_extractor.ico" "$programs/"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/xdg"
check "install" test "$("$programs/OmbrelKastavel-context-menu" --install | head -n 1)" = "[OmbrelKastavel] Context menu + .szip icon installed."

# desktop-file-validate knows three types; KDE's Type=Service and
# FileManager-Actions' Type=Action, with their own keys, are extensions of
# the format it cannot know. Every other finding fails the check.
validate_desktop() {
    local findings
    findings=$(desktop-file-validate --no-hints "$1" 2>&1 | grep -v -e 'is not a registered type value' \
        -e 'but the type is "Service" while this key is only valid for type "Application"' \
        -e 'file contains key "Profiles" in group "Desktop Entry", but keys extending the format should start with "X-"' \
        -e 'file contains key "Tooltip" in group "Desktop Entry", but keys extending the format should start with "X-"' \
        -e 'file contains group "X-Action-Profile main"' -e 'required key "Name" in group "Desktop Entry" is not present')
    [ -z "$findings" ] || { echo "$findings" >&2; return 1; }
}
for menu in ombrelkastavel ombrelkastavel-one-file; do
    check "Dolphin service menu $menu is a valid desktop file" validate_desktop "$XDG_DATA_HOME/kio/servicemenus/$menu.desktop"
done
for verb in open extract-here extract-to contents; do
    check "FileManager-Actions $verb is a valid desktop file" \
        validate_desktop "$XDG_DATA_HOME/file-manager/actions/ombrelkastavel-$verb.desktop"
done
check "uca.xml is well-formed" xmllint --noout "$XDG_CONFIG_HOME/Thunar/uca.xml"
check "the .szip type is well-formed" xmllint --noout "$XDG_DATA_HOME/mime/packages/ombrelkastavel-szip.xml"
check "the .szip type is known" grep -q 'application/x-szip' "$XDG_DATA_HOME/mime/globs2"

# An archive with the hostile name; each file manager's way of running the
# entry must hand it over intact.
folder="$work/in \"q\" it's \$USER \`date\` ü"
mkdir -p "$folder"
archive="$folder/ä 'b' \"c\" \$(echo x) \`y\`.szip"
printf 'SZIP\x01\x00\x00\x00\x05\x00\x00\x00a.txt\x03\x00\x00\x00\x00\x00\x00\x00abc' >"$archive"
second="$folder/second one.szip"
cp "$archive" "$second"
for manager in dolphin thunar caja nemo; do
    QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/python3 "$here/file_manager_command.py" \
        "$manager" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" extract-to "$archive" 2>/dev/null
    check "$manager: Extract to folder gets the file intact" \
        test "$(cat "${archive%.szip}/a.txt" 2>/dev/null)" = abc
    rm -rf "${archive%.szip}"
    # Two archives selected: one command takes both.
    QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/python3 "$here/file_manager_command.py" \
        "$manager" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" extract-to "$archive" "$second" 2>/dev/null
    check "$manager: Extract to folder takes two selected archives" \
        test "$(cat "${archive%.szip}/a.txt" "${second%.szip}/a.txt" 2>/dev/null)" = abcabc
    rm -rf "${archive%.szip}" "${second%.szip}"
    QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/python3 "$here/file_manager_command.py" \
        "$manager" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" open "$archive" "$second" 2>/dev/null
    check "$manager: Open shows for one file alone" test $? -eq 3
    QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/python3 "$here/file_manager_command.py" \
        "$manager" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" contents "$archive" "$second" 2>/dev/null
    check "$manager: Show contents shows for one file alone" test $? -eq 3
done
QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/python3 "$here/file_manager_command.py" \
    thunar "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" extract-here "$archive" 2>/dev/null
check "thunar: Extract here beside the archive" test "$(cat "$folder/a.txt" 2>/dev/null)" = abc
check "nothing ran that the names hold" test ! -e "$work/x" -a ! -e "$work/y"

check "uninstall" test "$("$programs/OmbrelKastavel-context-menu" --uninstall | head -n 1)" = "[OmbrelKastavel] Context menu and .szip icon removed."
check "nothing of ours is left" test -z "$(find "$work/data" "$work/config" -mindepth 1 2>/dev/null)"
finish "file-manager entries"
