#!/usr/bin/env bash
# The mirrors the dependency scripts take from the machine's apt sources, on
# made-up machines: deb822 and one-line sources, switched-off entries, other
# projects' repositories, inline keys, and a machine with no Debian mirror.
#   apt_mirrors_test.sh PROJECT_DIR
set -uo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$project/tests/support/checks.sh"
source "$project/scripts/deps/common.sh"

machine() {  # machine NAME: a fresh apt root; files follow on stdin as "== path" headers
    local root=$work/$1 path=""
    mkdir -p "$root/etc/apt/sources.list.d"
    while IFS= read -r line; do
        if [[ $line == "== "* ]]; then path=$root/${line#== }; : >"$path"; else printf '%s\n' "$line" >>"$path"; fi
    done
    echo "$root"
}
mirrors_of() { OK_APT_ROOT=$1 _machine_debian_mirrors; }

root=$(machine deb822 <<'APT'
== etc/apt/sources.list.d/debian.sources
Types: deb
# a comment
URIs: http://mirror.one/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.one/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://switched.off/debian
Suites: trixie
Components: main
Enabled: no
== etc/apt/sources.list.d/node.sources
Types: deb
URIs: https://other.project/node_20.x
Suites: nodistro
Components: main
Signed-By: /usr/share/keyrings/nodesource.gpg
== etc/apt/sources.list.d/disabled.sources.off
Types: deb
URIs: http://not.read/debian
Suites: bookworm
APT
)
check "deb822: the archive and its security mirror, keys kept, nothing else" test "$(mirrors_of "$root")" = \
"archive http://mirror.one/debian /usr/share/keyrings/debian-archive-keyring.gpg
security http://mirror.one/debian-security /usr/share/keyrings/debian-archive-keyring.gpg"

root=$(machine one-line <<'APT'
== etc/apt/sources.list
# deb http://commented.out/debian bookworm main
deb [arch=amd64 signed-by=/etc/apt/keys/debian.gpg] http://mirror.two/debian/ stable main contrib
deb-src http://mirror.two/debian/ stable main
deb http://security.mirror.two/ bookworm-security/updates main
deb http://archive.ubuntu.like/ubuntu jammy main
== etc/apt/sources.list.d/inline.sources
Types: deb
URIs: http://mirror.three/debian
Suites: trixie
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD3K87ZM18gzyQZJD+w
 -----END PGP PUBLIC KEY BLOCK-----
APT
)
check "one-line sources, options and a key inline" test "$(mirrors_of "$root")" = \
"archive http://mirror.three/debian
archive http://mirror.two/debian/
archive http://mirror.two/debian/ /etc/apt/keys/debian.gpg
security http://security.mirror.two/"

# What the scripts make of them: deb-src lines for the suites they build
# from, on the machine's mirrors only.
export OK_DEPS_CACHE=$work/cache
_apt_dir=$OK_DEPS_CACHE/apt
apt-get() { :; }  # (no network here: the lists alone are checked)
OK_APT_ROOT=$work/deb822 _refresh_source_lists
check "deb-src for Debian 12, 13 and 14 (main and non-free) from the machine's mirror" \
    grep -qxF "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.one/debian forky main non-free" \
    "$_apt_dir/sources.list"
check "security suites from its security mirror" \
    grep -qxF "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.one/debian-security trixie-security main" \
    "$_apt_dir/sources.list"
check "seven source suites in all" test "$(grep -c '^deb-src ' "$_apt_dir/sources.list")" -eq 7
check "and Debian 12's non-free binaries (RARLAB's rar, for the bench)" test \
    "$(grep -c '^deb \[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg\] http://mirror.one/debian bookworm\(-updates\)\? non-free$' "$_apt_dir/sources.list")" -eq 2
check "nothing else" test "$(wc -l <"$_apt_dir/sources.list")" -eq 9

root=$(machine no-debian <<'APT'
== etc/apt/sources.list.d/node.sources
Types: deb
URIs: https://other.project/node_20.x
Suites: nodistro
APT
)
message=$(OK_APT_ROOT=$root _refresh_source_lists 2>&1)
check "no Debian mirror: refused" test $? -ne 0
check "...saying what to add" grep -q "name no Debian mirror" <<<"$message"
check "...and where" grep -q "/etc/apt/sources.list.d/debian.sources" <<<"$message"

# (git where there is one; a machine without it, a fresh one, is searched
# file by file)
hosts='deb\.debian\.org|ftp\.[a-z.]*debian|security\.debian'
if command -v git >/dev/null; then
    named=$(git -C "$project" grep -n -E "$hosts" -- . ':!tests/scripts')
else
    named=$(grep -rnE "$hosts" "$project" --exclude-dir=.git --exclude-dir=build | grep -v "^$project/tests/scripts/")
fi
check "no mirror host is named in the project's files" test -z "$named"
finish "apt mirrors"
