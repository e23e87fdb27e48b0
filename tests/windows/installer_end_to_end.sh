#!/usr/bin/env bash
# The installer and the portable .zip under Wine: a silent install puts the
# program in the user's local programs folder with a Start-menu shortcut,
# an "Apps & features" entry and the right-click verbs; the installed
# program extracts; installing again upgrades in place; a silent uninstall
# leaves no file and no key of ours. The portable .zip runs where it is unpacked.
#   installer_end_to_end.sh SETUP.EXE PORTABLE.ZIP   (WINEPREFIX and DISPLAY as scripts/wine-session.sh sets them)
set -uo pipefail
setup=$(realpath "$1")
portable=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/wine-session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
unix_path() { wine64 winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { wine64 cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
value() { wine_reg_query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OmbrelKastavel'
ours_in_registry() {
    { wine_reg_query 'HKCU\Software\Classes' /s /f OmbrelKastavel; wine_reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /f OmbrelKastavel; } |
        grep -c '^HKEY'
}

local_appdata=$(unix_path "$(windows_variable LOCALAPPDATA)")
programs=$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start\ Menu/Programs
installed="$local_appdata/Programs/OmbrelKastavel"
printf 'SZIP\x01\x00\x00\x00\x05\x00\x00\x00a.txt\x03\x00\x00\x00\x00\x00\x00\x00abc' >"$work/sample.szip"

for round in install upgrade; do
    timeout 300 wine64 "$setup" /S >/dev/null 2>&1
    check "$round: the installer ends 0" test $? -eq 0
    check "$round: the program is in the local programs folder" test -f "$installed/OmbrelKastavel.exe"
    check "$round: Qt and its plugins beside it" test -f "$installed/Qt6Widgets.dll" -a -f "$installed/platforms/qwindows.dll"
    check "$round: UnRAR's licence beside it" grep -q "UnRAR source code may be used" "$installed/UnRAR-license.txt"
    check "$round: Start-menu shortcut" test -f "$programs/OmbrelKastavel.lnk"
    check "$round: Apps & features entry" test "$(value "$uninstall_key" DisplayName)" = OmbrelKastavel
    check "$round: its version" test "$(value "$uninstall_key" DisplayVersion)" = 1.0.0
    check "$round: its uninstaller" bash -c "[[ '$(value "$uninstall_key" UninstallString)' == *'uninstall.exe\"' ]]"
    check "$round: its icon, publisher and size" test -n "$(value "$uninstall_key" DisplayIcon)" \
        -a -n "$(value "$uninstall_key" Publisher)" -a -n "$(value "$uninstall_key" EstimatedSize)"
    check "$round: the right-click verbs, starting the installed program" bash -c \
        "[[ '$(wine_reg_query 'HKCU\Software\Classes\SystemFileAssociations\.zip\shell\OmbrelKastavel.extract_to\command' /ve)' == *'Programs\\OmbrelKastavel\\OmbrelKastavel.exe\" --extract-to \"%1\"'* ]]"
    check "$round: the verbs of the new formats too" bash -c \
        "[[ '$(wine_reg_query 'HKCU\Software\Classes\SystemFileAssociations\.tgz\shell\OmbrelKastavel.extract_here\command' /ve)' == *'--extract-here'* ]]"
    check "$round: Show contents, for one archive alone" bash -c \
        "[[ '$(wine_reg_query 'HKCU\Software\Classes\SystemFileAssociations\.iso\shell\OmbrelKastavel.contents\command' /ve)' == *'OmbrelKastavel.exe\" --contents \"%1\"'* ]]"
    rm -rf "$work/sample"
    timeout 120 wine64 "$installed/OmbrelKastavel.exe" --extract-to "$(windows_path "$work/sample.szip")" >/dev/null 2>&1
    check "$round: the installed program extracts" test "$(cat "$work/sample/a.txt" 2>/dev/null)" = abc
done
check "one Apps & features entry after the upgrade" test "$(wine_reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' | grep -c 'OmbrelKastavel$')" -eq 1

# The uninstaller runs from a copy of itself and returns at once: wait for it.
timeout 120 wine64 "$installed/uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 120); do [ ! -e "$installed" ] && break; sleep 0.5; done
check "uninstall removes every file and the folder" test ! -e "$installed"
check "uninstall removes the shortcut" test ! -e "$programs/OmbrelKastavel.lnk"
check "uninstall leaves no key of ours" test "$(ours_in_registry)" -eq 0
for extension in .tgz .gz .iso .001; do
    check "uninstall removes the keys made for $extension" bash -c \
        "! wine64 reg query 'HKCU\\Software\\Classes\\SystemFileAssociations\\$extension' >/dev/null 2>&1"
done

mkdir -p "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$portable")
rm -rf "$work/sample"
timeout 120 wine64 "$work/unpacked/OmbrelKastavel/OmbrelKastavel.exe" --extract-to "$(windows_path "$work/sample.szip")" >/dev/null 2>&1
check "the portable program extracts" test "$(cat "$work/sample/a.txt" 2>/dev/null)" = abc

finish "Windows installer under Wine"
