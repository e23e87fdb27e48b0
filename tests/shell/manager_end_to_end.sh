#!/usr/bin/env bash
# Runs the real manager tool against private data and configuration folders.
#   manager_end_to_end.sh PATH/TO/OmbrelKastavel-context-menu
set -uo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CONFIG_DIRS="$work/xdg"
service_menu="$XDG_DATA_HOME/kio/servicemenus/ombrelkastavel.desktop"
uca_xml="$XDG_CONFIG_HOME/Thunar/uca.xml"
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

check "status before install" test "$("$tool" --status)" = "Not installed"
# (Thunar reads its actions only at its start: the report says so.)
thunar_note='Thunar shows the change once it is started again: close its windows, or run "thunar -q".'
check "install lines" test "$("$tool" --install)" = "[OmbrelKastavel] Context menu + .szip icon installed.
$thunar_note"
check "status after install" test "$("$tool" --status)" = "Installed"
check "verbs start the main program" grep -qxF "Exec=\"$(dirname "$tool")/OmbrelKastavel\" --extract-to %F" "$service_menu"
check "uninstall lines" test "$("$tool" --uninstall)" = "[OmbrelKastavel] Context menu and .szip icon removed.
$thunar_note"
check "status after uninstall" test "$("$tool" --status)" = "Not installed"

for args in "" "--install --status" "--bogus"; do
    # shellcheck disable=SC2086
    "$tool" $args >/dev/null 2>"$work/err"
    check "usage error for '$args' ends 2" test $? -eq 2
    check "usage line for '$args'" grep -q '^usage: OmbrelKastavel-context-menu' "$work/err"
done
"$tool" --help >"$work/help"
check "--help ends 0" test $? -eq 0
check "--help describes the tool" grep -q "OmbrelKastavel context-menu manager" "$work/help"

mkdir -p "$(dirname "$uca_xml")"
printf '<actions><action>\n' >"$uca_xml"
"$tool" --install >"$work/out" 2>"$work/err"
check "a uca.xml that is not XML fails the install" test $? -eq 1
check "the reason is reported" grep -q "is not well-formed XML" "$work/err"
check "nothing printed on failure" test ! -s "$work/out"
check "the user's uca.xml is kept" test "$(cat "$uca_xml")" = "<actions><action>"
check "nothing else was written" test ! -e "$service_menu"

finish "manager tool"
