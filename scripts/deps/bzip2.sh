# libbz2, for BZip2 members of ZIP and 7z archives.
DEP_SOURCE=bzip2=1.0.8-5

dep_build_windows() {
    local src=$1 prefix=$2
    cd "$src"
    make -s -j "$JOBS" CC=$MINGW_CC AR=$MINGW_HOST-ar RANLIB=$MINGW_HOST-ranlib libbz2.a >/dev/null
    cp libbz2.a "$prefix/lib/"
    cp bzlib.h "$prefix/include/"
}
