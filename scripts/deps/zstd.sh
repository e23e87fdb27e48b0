# libzstd, for Zstandard members of ZIP and 7z archives.
DEP_SOURCE=libzstd=1.5.4+dfsg2-5

dep_build_windows() {
    local src=$1 prefix=$2
    cd "$src/lib"
    make -s -j "$JOBS" CC=$MINGW_CC AR=$MINGW_HOST-ar libzstd.a ZSTD_NO_ASM=1 \
        ZSTD_LEGACY_SUPPORT=0 HAVE_THREAD=0 >/dev/null
    cp libzstd.a "$prefix/lib/"
    cp zstd.h zstd_errors.h zdict.h "$prefix/include/"
}
