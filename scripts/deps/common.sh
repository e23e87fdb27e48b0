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
# (Testing's signed index carries an end date that a mirror serving a frozen
# snapshot passes; every source we fetch is pinned to its exact version and
# checked against that signed index all the same, so an index past its date
# is taken.)
_apt_options() {
    echo -o "Dir::Etc::SourceList=$_apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
        -o "Dir::State::Lists=$_apt_dir/lists" -o "Dir::Cache=$_apt_dir/cache" \
        -o APT::Sandbox::User=root -o Acquire::Check-Valid-Until=false
}

# The machine's own Debian mirrors, as apt reads them from
# /etc/apt/sources.list and /etc/apt/sources.list.d (one-line .list files and
# deb822 .sources files; entries switched off with "Enabled: no" skipped),
# one line each: "archive|security URI [KEYRING]". An entry is Debian's
# archive when a suite of its is a Debian release (by code name or by
# class), its security archive when a suite ends in "-security".
_machine_debian_mirrors() {
    local root=${OK_APT_ROOT:-}
    local files=()
    [ -f "$root/etc/apt/sources.list" ] && files+=("$root/etc/apt/sources.list")
    local file
    for file in "$root"/etc/apt/sources.list.d/*.list "$root"/etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    [ ${#files[@]} -gt 0 ] || return 0
    awk '
        function kind_of(suite) {
            if (suite ~ /-security$/ || suite ~ /\/updates$/) return "security"
            sub(/-(updates|backports|proposed-updates)$/, "", suite)
            if (suite ~ /^(buster|bullseye|bookworm|trixie|forky|duke|sid|oldoldstable|oldstable|stable|testing|unstable)$/)
                return "archive"
            return ""
        }
        function emit(types, uris, suites, keyring,    t, u, s, nt, nu, ns, tl, ul, sl, kind) {
            nt = split(types, tl, /[ \t]+/); nu = split(uris, ul, /[ \t]+/); ns = split(suites, sl, /[ \t]+/)
            for (t = 1; t <= nt; t++) {
                if (tl[t] != "deb" && tl[t] != "deb-src") continue
                for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) {
                    kind = kind_of(sl[s])
                    if (kind != "" && ul[u] != "") print kind " " ul[u] (keyring != "" ? " " keyring : "")
                }
            }
        }
        function flush() {
            if (enabled != "no" && types != "") emit(types, uris, suites, keyring)
            types = uris = suites = keyring = enabled = ""
        }
        FNR == 1 { flush(); deb822 = FILENAME ~ /\.sources$/ }
        /^[ \t]*#/ { next }
        deb822 && /^[ \t]*$/ { flush(); next }
        deb822 && /^[^ \t]/ {
            field = tolower($0); sub(/:.*/, "", field)
            value = $0; sub(/^[^:]*:[ \t]*/, "", value)
            if (field == "types") types = value
            else if (field == "uris") uris = value
            else if (field == "suites") suites = value
            else if (field == "enabled") enabled = tolower(value)
            # (a key given inline, not as a file, is left to apt'"'"'s own keys)
            else if (field == "signed-by" && value ~ /^\//) keyring = value
            next
        }
        !deb822 && ($1 == "deb" || $1 == "deb-src") {
            line = $0; key = ""
            if (match(line, /\[[^]]*\]/)) {
                options = substr(line, RSTART + 1, RLENGTH - 2)
                line = substr(line, 1, RSTART - 1) substr(line, RSTART + RLENGTH)
                if (match(options, /signed-by=[^ \t]+/)) key = substr(options, RSTART + 10, RLENGTH - 10)
            }
            n = split(line, word, /[ \t]+/)
            if (n >= 3) emit(word[1], word[2], word[3], key)
        }
        END { flush() }
    ' "${files[@]}" | sort -u
}

# The source indexes of Debian 12, 13 and 14 from the machine's own mirrors
# (and Debian 12's non-free binary index)
# (the security suites from its security mirror, when it names one), fetched
# once per day at most.
_refresh_source_lists() {
    mkdir -p "$_apt_dir/lists/partial" "$_apt_dir/cache/archives/partial"
    local stamp=$_apt_dir/lists/.fetched
    local mirrors
    mirrors=$(_machine_debian_mirrors)
    if ! grep -q '^archive ' <<<"$mirrors"; then
        cat >&2 <<'MESSAGE'
This machine's apt sources name no Debian mirror, which the libraries are
built from (their Debian source packages). Add one to
/etc/apt/sources.list.d/debian.sources, for example:

    Types: deb
    URIs: <your Debian mirror>/debian
    Suites: bookworm bookworm-updates
    Components: main
    Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
MESSAGE
        return 1
    fi
    local kind uri keyring suite option
    while read -r kind uri keyring; do
        option=${keyring:+ [signed-by=$keyring]}
        if [ "$kind" = archive ]; then
            # (non-free: RARLAB's UnRAR, whose licence allows its use in any
            # program that reads RAR archives)
            for suite in bookworm bookworm-updates trixie trixie-updates forky; do
                echo "deb-src$option $uri $suite main non-free"
            done
            # (and Debian 12's non-free programs: RARLAB's rar, which the
            # bench compares with)
            for suite in bookworm bookworm-updates; do
                echo "deb$option $uri $suite non-free"
            done
        else
            for suite in bookworm-security trixie-security; do
                echo "deb-src$option $uri $suite main"
            done
        fi
    done <<<"$mirrors" >"$_apt_dir/sources.list.new"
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
    _refresh_source_lists || return 1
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

# fetch_binary_package PACKAGE DIR: Debian 12's binary package PACKAGE for
# this machine (from non-free), unpacked into DIR/PACKAGE (printed).
fetch_binary_package() {
    local package=$1 into=$2
    _refresh_source_lists || return 1
    mkdir -p "$into"
    # shellcheck disable=SC2046
    if ! (cd "$into" && apt-get $(_apt_options) -qq download "$package" >/dev/null 2>"$into/apt-download.log"); then
        echo "apt-get download $package failed:" >&2
        cat "$into/apt-download.log" >&2
        return 1
    fi
    dpkg-deb -x "$(find "$into" -maxdepth 1 -name "${package}_*.deb" | head -n 1)" "$into/$package"
    echo "$into/$package"
}
