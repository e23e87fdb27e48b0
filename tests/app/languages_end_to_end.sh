#!/usr/bin/env bash
# The real program in each language it speaks, chosen by LANG alone: its
# texts change, and what scripts read (--list's lines, --test's OK and
# FAILED, the exit statuses) stays as it is.
#   languages_end_to_end.sh PATH/TO/OmbrelKastavel
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

printf 'SZIP\x01\x00\x00\x00\x05\x00\x00\x00a.txt\x03\x00\x00\x00\x00\x00\x00\x00abc' >"$work/good.szip"
printf 'SZIP\x01\x00\x00\x00\x05\x00\x00\x00a.txt\x09\x00\x00\x00\x00\x00\x00\x00abc' >"$work/cut.szip"

run() { LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$1 timeout 60 "$program" "${@:2}" 2>&1; }
english_help=$(run en_US.UTF-8 --help)
english_list=$(run en_US.UTF-8 --list "$work/good.szip")
english_cut=$(run en_US.UTF-8 --test "$work/cut.szip")
check "English --help starts as it always did" test "${english_help%%:*}" = usage

for locale in de_DE fr_FR es_ES pt_BR it_IT ru_RU pl_PL tr_TR zh_CN ja_JP ko_KR ar_EG; do
    help=$(run "$locale.UTF-8" --help)
    check "$locale: --help is translated" test "$help" != "$english_help"
    check "$locale: --list's lines stay" test "$(run "$locale.UTF-8" --list "$work/good.szip")" = "$english_list"
    check "$locale: --test says OK" test "$(run "$locale.UTF-8" --test "$work/good.szip")" = "OK  good.szip"
    cut=$(run "$locale.UTF-8" --test "$work/cut.szip")
    status=$?
    check "$locale: a damaged archive is FAILED, status 3" test "${cut%%  *}" = FAILED -a $status -eq 3
    check "$locale: its reason is translated" test "$cut" != "$english_cut"
done
finish "languages"
