# Shared by the scripts: installing Debian packages when they are missing,
# and configuring and building a preset.

OK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages every build needs.
OK_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-l10n-tools qt6-translations-l10n libdeflate-dev libisal-dev zlib1g-dev liblzma-dev libbz2-dev libzstd-dev liblz4-dev liblzo2-dev libexpat1-dev
    nettle-dev libuchardet-dev libxml2-dev
    libcli11-dev libgtest-dev libgmock-dev fonts-open-sans
    dpkg-dev  # apt-get source, for the libraries scripts/build-deps makes
)

# Installs whichever of the named Debian packages are not installed yet;
# quick when all of them are.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# build_preset NAME [CMAKE-ARGUMENT…]: builds the libraries the preset
# needs (scripts/build-deps; quick when they are there), then configures and
# builds the CMake preset NAME; without arguments it configures only the
# first time. OK_BUILD_TARGETS, when set, names the only targets to build.
build_preset() {
    local preset=$1
    shift
    local target=linux
    [ "$preset" = windows ] && target=windows
    local deps
    deps=$("$OK_ROOT/scripts/build-deps" "$target" | tail -n 1) || return 1
    local own=()
    # (The fuzz targets see inside UnRAR and chmlib too: theirs are instrumented.)
    if [ "$preset" = fuzz ]; then
        local fuzz_deps
        fuzz_deps=$("$OK_ROOT/scripts/build-deps" fuzz | tail -n 1) || return 1
        own=(-DOK_UNRAR_PREFIX="$fuzz_deps" -DOK_CHMLIB_PREFIX="$fuzz_deps")
    fi
    cd "$OK_ROOT" || return 1
    if [ ! -f "build/$preset/build.ninja" ] || [ $# -gt 0 ] || [ ${#own[@]} -gt 0 ]; then
        cmake --preset "$preset" -DOK_DEPS_PREFIX="$deps" "${own[@]}" "$@" >/dev/null || return 1
    fi
    local targets=()
    # shellcheck disable=SC2206
    [ -n "${OK_BUILD_TARGETS:-}" ] && targets=(--target ${OK_BUILD_TARGETS})
    cmake --build --preset "$preset" "${targets[@]}"
}
