# liblz4, for libarchive's LZ4 filter (.tar.lz4, .lz4).
DEP_SOURCE=lz4=1.9.4-1

dep_build_windows() {
    local src=$1 prefix=$2
    cd "$src/lib"
    make -s -j "$JOBS" CC=$MINGW_CC AR=$MINGW_HOST-ar liblz4.a >/dev/null
    cp liblz4.a "$prefix/lib/"
    cp lz4.h lz4hc.h lz4frame.h "$prefix/include/"
}
