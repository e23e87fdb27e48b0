# Shared by the recipes in this folder: where sources and builds go, how a
# Debian source package is fetched, and the MinGW-w64 tool names.
#
# Sources come from Debian's own source packages through a private apt
# configuration in the cache: the machine's apt sources are never changed,
# and apt checks every download against the Debian archive's signed index.

DEPS_CACHE=${OK_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ombrelkastavel/deps}
MINGW_HOST=x86_64-w64-mingw32
MINGW_CC=$MINGW_HOST-gcc-posix
MINGW_CXX=$MINGW_HOST-g++-posix
JOBS=$(nproc)

_apt_dir=$DEPS_CACHE/apt
_apt_options() {
    echo -o "Dir::Etc::SourceList=$_apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
        -o "Dir::State::Lists=$_apt_dir/lists" -o "Dir::Cache=$_apt_dir/cache" \
        -o APT::Sandbox::User=root
}

# The source indexes of Debian 12, 13 and 14, fetched once per day at most.
_refresh_source_lists() {
    mkdir -p "$_apt_dir/lists/partial" "$_apt_dir/cache/archives/partial"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    local suite
    local stamp=$_apt_dir/lists/.fetched
    {
        for suite in bookworm bookworm-updates trixie trixie-updates forky; do
            echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $suite main"
        done
        for suite in bookworm-security trixie-security; do
            echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $suite main"
        done
    } >"$_apt_dir/sources.list.new"
    # Other suites than last time: fetch their indexes now.
    cmp -s "$_apt_dir/sources.list.new" "$_apt_dir/sources.list" || rm -f "$stamp"
    mv "$_apt_dir/sources.list.new" "$_apt_dir/sources.list"
    if [ -z "$(find "$stamp" -mmin -1440 2>/dev/null)" ]; then
        # shellcheck disable=SC2046
        apt-get $(_apt_options) -qq update >&2 && touch "$stamp"
    fi
}

# The newest version of PACKAGE in the source lists whose upstream part is
# UPSTREAM: a pinned Debian revision leaves the mirror once a stable or
# security update replaces it.
_newest_revision() {
    local package=$1 upstream=$2
    # shellcheck disable=SC2046
    apt-cache $(_apt_options) showsrc "$package" 2>/dev/null | sed -n 's/^Version: //p' |
        grep -F "$upstream-" | sort -V | tail -n 1
}

# fetch_source PACKAGE=VERSION DIR: unpacks that version of a Debian source
# package (or a later Debian revision of the same upstream version), Debian's
# patches applied, into DIR/PACKAGE (printed).
fetch_source() {
    local wanted=$1 into=$2
    local package=${wanted%%=*} version=${wanted#*=}
    _refresh_source_lists
    mkdir -p "$into"
    # shellcheck disable=SC2046
    if ! (cd "$into" && apt-get $(_apt_options) -qq source "$wanted" >/dev/null 2>"$into/apt-source.log"); then
        local newer
        newer=$(_newest_revision "$package" "${version%-*}")
        # shellcheck disable=SC2046
        if [ -z "$newer" ] || [ "$newer" = "$version" ] ||
            ! (cd "$into" && apt-get $(_apt_options) -qq source "$package=$newer" >/dev/null 2>>"$into/apt-source.log"); then
            echo "apt-get source $wanted failed:" >&2
            cat "$into/apt-source.log" >&2
            return 1
        fi
        echo "$wanted is gone from the mirror: built $newer instead" >&2
    fi
    local dir
    dir=$(find "$into" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
    [ -n "$dir" ] || { echo "no source folder for $wanted" >&2; return 1; }
    mv "$dir" "$into/$package"
    echo "$into/$package"
}
