#!/usr/bin/env bash
# Windows programs under Wine cannot make links, but Wine shows a Unix link
# to a folder as a reparse point. This prepares a destination holding such a
# link to a folder outside, runs the test that extracts through it, and
# checks that nothing arrived outside.
#   with_folder_link.sh EXTRACT_TESTS_EXE
set -euo pipefail
tests=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/outside" "$work/dest"
ln -s "$work/outside" "$work/dest/via"
OK_DESTINATION_WITH_FOLDER_LINK="Z:$work/dest" \
    /usr/lib/wine/wine64 "$tests" --gtest_filter='WindowsLinks.*'
if [ -n "$(ls -A "$work/outside")" ]; then
    echo "FAILED: written through the link: $(ls -A "$work/outside")" >&2
    exit 1
fi
