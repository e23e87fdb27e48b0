# libdeflate, for the fast ZIP path (the Linux build uses Debian's package).
DEP_SOURCE=libdeflate=1.14-1

dep_build_windows() {
    local src=$1 prefix=$2
    cd "$src"
    make -s -j "$JOBS" CC=$MINGW_CC AR=$MINGW_HOST-ar libdeflatestatic.lib >/dev/null
    cp libdeflatestatic.lib "$prefix/lib/libdeflate.a"
    cp libdeflate.h "$prefix/include/"
}
