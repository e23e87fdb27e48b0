# ISA-L (Intel's storage acceleration library), whose inflater streams the
# large members of the fast ZIP path, as Debian's libisal does on Linux:
# the same version, its assembly built for win64 (its configure wants yasm there).
DEP_SOURCE=libisal=2.30.0-5

dep_build_windows() {
    local src=$1 prefix=$2
    cd "$src"
    ./autogen.sh >/dev/null 2>&1
    ./configure -q --host=$MINGW_HOST --prefix="$prefix" CC=$MINGW_CC --disable-shared --enable-static >/dev/null
    make -s -j "$JOBS" >/dev/null
    make -s install >/dev/null
}
