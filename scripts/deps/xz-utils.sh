# liblzma, for libarchive's LZMA and XZ members (7z, ZIP, RAR5 has none)
# and our own .xz decoder, which decodes the blocks of "xz -T" on threads.
DEP_SOURCE=xz-utils=5.4.1-1+deb12u1

dep_build_windows() {
    local src=$1 prefix=$2
    cd "$src"
    # memcmplen.h uses an MSVC intrinsic that MinGW declares in <intrin.h>.
    ./configure -q --host=$MINGW_HOST --prefix="$prefix" CC=$MINGW_CC CFLAGS="-O2 -include intrin.h" \
        --disable-shared --enable-static --enable-threads=vista --disable-nls --disable-doc \
        --disable-xz --disable-xzdec --disable-lzmadec --disable-lzmainfo --disable-lzma-links --disable-scripts \
        >/dev/null
    make -s -j "$JOBS" -C src/liblzma >/dev/null
    make -s -C src/liblzma install >/dev/null
}
